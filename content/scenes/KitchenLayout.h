#pragma once
// Where the kitchens put things: below the counter (y from -0.4 down to -5), full width. The belt and a
// ready-made stand on the left, two stations of plates, pans and targets in the middle, the toppings
// on the right. Every touch target is at least 1 unit across.

#include "engine/core/Math.h"

namespace kitchenLayout {

inline constexpr float kSlotGap = 1.18f;
inline constexpr eng::Vec2 kBelt{-8.55f, -1.12f};
inline constexpr eng::Vec2 kReady{-6.45f, -3.5f};  // counter centres
inline constexpr eng::Vec2 kReadySize{4.7f, 2.35f};
inline constexpr eng::Vec2 kStationA{-2.2f, -2.72f};
inline constexpr eng::Vec2 kStationB{1.7f, -2.72f};
inline constexpr eng::Vec2 kStationSize{3.8f, 4.45f};
inline constexpr eng::Vec2 kToppings{6.35f, -2.72f};
inline constexpr eng::Vec2 kToppingsSize{4.5f, 4.45f};

inline eng::Vec2 plateRow(eng::Vec2 station) {
    return {station.x - kSlotGap, -1.3f};
}
inline eng::Vec2 panRow(eng::Vec2 station) {
    return {station.x - kSlotGap, -2.68f};
}
// Targets under a station: two side by side, or a third on the right.
inline eng::Vec2 tapSpot(eng::Vec2 station, int i) {
    return {station.x - 1.18f + 1.18f * static_cast<float>(i), -4.08f};
}
inline eng::Vec2 toppingSpot(int i) {
    return {kToppings.x - 1.4f + 1.4f * static_cast<float>(i % 3), -1.5f - 1.45f * static_cast<float>(i / 3)};
}
inline eng::Vec2 readyRow() {
    return {-8.2f, -3.62f};
}
inline eng::Vec2 readyTap() {
    return {-4.72f, -3.55f};
}

}  // namespace kitchenLayout
