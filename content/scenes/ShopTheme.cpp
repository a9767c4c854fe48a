/*
 * Keeps the fixed look of the four shops in one table and hands out entries by shop number,
 * counted from 1. The table is built on first use and then lives until the program ends, so a
 * returned reference stays valid.
 */
#include "content/scenes/ShopTheme.h"

#include <algorithm>

namespace {
// Rows fill ShopTheme by position, and the five colours share one type, so two swapped colours
// still compile. Rows must stay in shop order, because the lookup goes by place, not by the stored
// number.
const std::array<ShopTheme, 4>& themes() {
    static const std::array<ShopTheme, 4> all = {{
        {1,
         "FASHION STORE",
         eng::Color::rgba(250, 214, 230),
         eng::Color::rgba(226, 150, 190),
         eng::Color::rgba(214, 170, 200),
         eng::Color::rgba(176, 108, 160),
         eng::Color::rgba(240, 98, 146),
         {"👗", "👠", "👜", "🧣", "👒"},
         {"👩", "👧", "👱", "🧑"}},
        {2,
         "MAKE-UP SHOP",
         eng::Color::rgba(255, 224, 214),
         eng::Color::rgba(245, 160, 150),
         eng::Color::rgba(232, 186, 176),
         eng::Color::rgba(196, 110, 120),
         eng::Color::rgba(236, 84, 118),
         {"💄", "💅", "🪞", "🌸", "🧴"},
         {"👩", "👵", "👧", "🧑"}},
        {3,
         "JEWELLERY SHOP",
         eng::Color::rgba(210, 236, 240),
         eng::Color::rgba(120, 190, 204),
         eng::Color::rgba(170, 200, 214),
         eng::Color::rgba(76, 110, 150),
         eng::Color::rgba(54, 196, 182),
         {"💍", "💎", "📿", "👑", "⌚"},
         {"👩", "👨", "👵", "👱"}},
        {4,
         "ACCESSORIES SHOP",
         eng::Color::rgba(236, 240, 204),
         eng::Color::rgba(196, 206, 120),
         eng::Color::rgba(214, 206, 170),
         eng::Color::rgba(150, 126, 80),
         eng::Color::rgba(255, 176, 46),
         {"👓", "🎀", "🧢", "🕶", "🧤"},
         {"👧", "👩", "👴", "🧑"}},
    }};
    return all;
}
}  // namespace

// Out-of-range numbers are clamped: 0 gives shop 1 and 9 gives shop 4.
const ShopTheme& ShopTheme::of(int shop) {
    return themes()[std::clamp(shop, 1, 4) - 1];
}

// Nothing is clamped here: shop 9 gives "Customers/Restaurant9/...".
std::string ShopTheme::customerTemplatePath(int shop, int index) {
    return "Customers/Restaurant" + std::to_string(shop) + "/Customer" + std::to_string(index);
}
