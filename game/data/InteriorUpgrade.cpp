/*
 * Converts decor item types to their catalogue names and back through one shared table.
 */
#include "game/data/InteriorUpgrade.h"

namespace {

// The order must follow the enum values, since these serve as indexes: TV = 1 reads entry 1.
constexpr std::array<std::string_view, 4> kNames{"Aquarium", "TV", "Tables", "Plants"};

}  // namespace

std::string_view interiorTypeName(InteriorType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

// The match is exact, including case: "tv" finds nothing.
std::optional<InteriorType> interiorTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<InteriorType>(i);
    }
    return std::nullopt;
}
