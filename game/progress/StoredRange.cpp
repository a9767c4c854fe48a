/*
 * Reads stored ints clamped into a caller's range and logs values that fell outside. The stored
 * value itself is left unchanged, so the clamp is applied again at each read.
 */
#include "game/progress/StoredRange.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/progress/PreferenceKeys.h"

namespace {

// Said once per key and value, not once per frame that reads it.
void reportOutOfRange(std::string_view key, int stored, int used, int lowest, int highest) {
    // Lives as long as the program runs; a different bad value under the same key is logged again.
    static std::set<std::pair<std::string, int>, std::less<>> reported;
    if (!reported.emplace(std::string(key), stored).second) return;
    eng::log::warning("Stored \"" + std::string(key) + "\" = " + std::to_string(stored) + " is outside " +
                      std::to_string(lowest) + ".." + std::to_string(highest) + "; read as " +
                      std::to_string(used));
}

}  // namespace

int StoredRange::read(std::string_view key, int lowest, int highest) {
    const int stored = eng::PreferenceStore::instance().getInt(key);
    // A stored 7 with range 0 to 3 is used as 3. lowest must not exceed highest, or std::clamp is
    // undefined.
    const int used = std::clamp(stored, lowest, highest);
    if (used != stored) reportOutOfRange(key, stored, used, lowest, highest);
    return used;
}

int StoredRange::readOneWhenUnset(std::string_view key, int highest) {
    // Tested before read(), which would also turn 0 into 1 but log it as out of range.
    if (eng::PreferenceStore::instance().getInt(key) == 0) return 1;
    return read(key, 1, highest);
}

int StoredRange::decorLevel(InteriorType item, int restaurant) {
    return read(PreferenceKeys::decorKey(item, restaurant), 0, 3);
}

int StoredRange::kitchenLevel(std::string_view key) {
    return read(key, 0, 3);
}
