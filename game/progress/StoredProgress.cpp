/*
 * Scores a set of stored values by counting the keys shaped like level records and checking for
 * the first-run wallet key. Only key names are examined, not the values under them.
 */
#include "game/progress/StoredProgress.h"

#include <cctype>
#include <string_view>

#include "game/progress/PreferenceKeys.h"

namespace {

bool allDigits(std::string_view text) {
    // Refuses a key with a number left out, such as "Restaurant_level_3".
    if (text.empty()) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// "Restaurant" + r + "_level_" + n.
bool isLevelRecord(std::string_view key) {
    constexpr std::string_view head = "Restaurant";
    constexpr std::string_view middle = "_level_";
    if (!key.starts_with(head)) return false;
    key.remove_prefix(head.size());
    // "Restaurant2_Stars_3" shares the head but lacks the middle, so it is not counted.
    const size_t at = key.find(middle);
    return at != std::string_view::npos && allDigits(key.substr(0, at)) &&
           allDigits(key.substr(at + middle.size()));
}

}  // namespace

int64_t StoredProgress::measure(const eng::PreferenceValues& values) {
    int64_t records = 0;
    // The records sort together after "Restaurant"; a walk from there is enough.
    for (auto it = values.lower_bound(std::string_view("Restaurant")); it != values.end(); ++it) {
        if (!it->first.starts_with("Restaurant")) break;
        records += isLevelRecord(it->first);
    }
    // Doubling makes one more record outweigh the wallet: four without it score 8, three with it
    // 7.
    return records * 2 + (values.count(PreferenceKeys::SetInitialCoinsGems) ? 1 : 0);
}
