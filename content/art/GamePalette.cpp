/*
 * Turns a shop number into its colours or its title. Both switches follow one rule: 2, 3 and 4
 * have their own case, and any other number, 1 included, takes the default.
 */
#include "content/art/GamePalette.h"

using eng::Color;

namespace GamePalette {

// The values are given by position as main, light, dark and accent, so reordering the fields of
// ShopColors would silently mix them up.
ShopColors shop(int number) {
    switch (number) {
        case 2:
            return {Color::rgba(178, 128, 232), Color::rgba(236, 224, 255), Color::rgba(104, 66, 160),
                    Color::rgba(255, 138, 188)};
        case 3:
            return {Color::rgba(240, 178, 52), Color::rgba(255, 240, 200), Color::rgba(150, 96, 20),
                    Color::rgba(64, 196, 186)};
        case 4:
            return {Color::rgba(48, 184, 176), Color::rgba(206, 242, 238), Color::rgba(18, 110, 110),
                    Color::rgba(255, 140, 116)};
        default:
            return {Color::rgba(255, 112, 166), Color::rgba(255, 226, 238), Color::rgba(176, 48, 110),
                    Color::rgba(255, 200, 80)};
    }
}

const char* shopTitle(int number) {
    switch (number) {
        case 2:
            return "MAKE-UP SHOP";
        case 3:
            return "JEWELLERY SHOP";
        case 4:
            return "ACCESSORIES SHOP";
        default:
            return "FASHION STORE";
    }
}

}  // namespace GamePalette
