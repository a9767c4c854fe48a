#pragma once
// A text label. Sizes are in scene units (the height of a line).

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
};

}  // namespace eng
