#pragma once
// Where the kitchens put things: below the counter (y from -0.4 down to -5), full width. The belt and a
// ready-made stand on the left, two stations of plates, pans and targets in the middle, the toppings
// on the right. Every touch target is at least 1 unit across.

#include "engine/core/Math.h"
#include "game/level/KitchenTable.h"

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

// A counter at a named place: its centre and its size. The jewellery shop splits the topping counter
// into its stones (top) and its watch bench (bottom).
struct CounterBox {
    eng::Vec2 at, size;
};
inline CounterBox counterAt(KitchenPlace place) {
    switch (place) {
        case KitchenPlace::StationA:
            return {kStationA, kStationSize};
        case KitchenPlace::StationB:
            return {kStationB, kStationSize};
        case KitchenPlace::ToppingsTop:
            return {{kToppings.x, -2.12f}, {kToppingsSize.x, 3.25f}};
        case KitchenPlace::ToppingsBottom:
            return {{kToppings.x, -4.3f}, {kToppingsSize.x, 1.15f}};
        case KitchenPlace::Ready:
            return {kReady, kReadySize};
        default:
            return {kToppings, kToppingsSize};
    }
}
inline eng::Vec2 stationAt(KitchenPlace place) {
    return place == KitchenPlace::StationB ? kStationB : kStationA;
}
// Pans in a row: under a station's plates, or along the watch bench.
inline eng::Vec2 panRowAt(KitchenPlace place) {
    return place == KitchenPlace::ToppingsBottom ? eng::Vec2{kToppings.x - 0.6f, -4.35f}
                                                 : panRow(stationAt(place));
}
// A reveal target or machine: under its station, on the watch bench, or by the ready-made stand.
inline eng::Vec2 targetAt(KitchenPlace place, int spot) {
    if (place == KitchenPlace::ToppingsBottom) return {kToppings.x - 1.78f, -4.3f};
    if (place == KitchenPlace::Ready) return readyTap();
    return tapSpot(stationAt(place), spot);
}
// The one display of a ready-made item stands in the middle of its counter.
inline eng::Vec2 displayAt() {
    return {-6.45f, -3.62f};
}

}  // namespace kitchenLayout
