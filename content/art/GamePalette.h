#pragma once
// The game's colours: a warm, friendly set around the four shops' titles (pink for the fashion
// store, lilac for make-up, gold for jewellery, teal for accessories) and the shared panel colours.

#include "engine/core/Math.h"

struct ShopColors {
    eng::Color main;    // buttons, bars, titles
    eng::Color light;   // panels and cards
    eng::Color dark;    // text on light panels, rims
    eng::Color accent;  // highlights
};

namespace GamePalette {

inline const eng::Color cream = eng::Color::rgba(255, 248, 240);
inline const eng::Color plum = eng::Color::rgba(92, 48, 88);
inline const eng::Color night = eng::Color::rgba(48, 28, 58);
inline const eng::Color mint = eng::Color::rgba(120, 214, 150);
inline const eng::Color coral = eng::Color::rgba(240, 96, 104);
inline const eng::Color sun = eng::Color::rgba(255, 200, 70);
inline const eng::Color sky = eng::Color::rgba(110, 175, 240);
inline const eng::Color mist = eng::Color::rgba(222, 212, 232);
// The names the screens' builders use.
inline const eng::Color ink = eng::Color::rgba(74, 44, 82);
inline const eng::Color rose = eng::Color::rgba(240, 98, 146);
inline const eng::Color lilac = eng::Color::rgba(171, 134, 219);
inline const eng::Color gold = eng::Color::rgba(255, 196, 58);
inline const eng::Color teal = eng::Color::rgba(54, 196, 182);
inline const eng::Color shade = eng::Color::rgba(30, 12, 40, 150);
inline const eng::Color white = eng::Color::white();

// Shops 1 to 4; other numbers get the first shop's colours.
ShopColors shop(int number);
const char* shopTitle(int number);

}  // namespace GamePalette
