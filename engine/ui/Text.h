#pragma once
// A text label. Sizes are in scene units (the height of a line). Lines break at "\n"; the block is
// centred vertically on the object and aligned horizontally within its width.

#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string s, float size = 0.4f) : text(std::move(s)), fontSize(size) {}

    std::string text;
    float fontSize = 0.4f;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    // A dark rim for text over pictures.
    bool outline = false;
    Color outlineColor = Color::rgba(60, 30, 60, 220);
    // A soft drop shadow, offset in local units (x right, y up).
    bool shadow = false;
    Color shadowColor = Color::rgba(40, 20, 50, 140);
    Vec2 shadowOffset{0.03f, -0.04f};
    // A label with a width narrower than its text is drawn smaller so that it fits.
    bool shrinkToFit = true;
};

}  // namespace eng
