#pragma once
// What a sprite looks like: a stack of layers drawn from first to last inside the object's rect.
// A layer is either a shape the renderer draws or a glyph of the emoji font. Content builds these
// in its art table; the engine knows nothing of what they mean.
//
//   SpriteArt coin = SpriteArt::glyph("🪙");
//   SpriteArt dial = SpriteArt::shape({.kind = ShapeKind::Circle}, Color::rgba(120, 220, 160))
//                        .then(SpriteLayer::ofGlyph("⏱️", 0.2f));

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace eng {

struct SpriteLayer {
    std::string glyph;  // UTF-8 text of one emoji; empty: the layer is `shape`
    ShapeStyle shape;
    Color color = Color::white();
    float inset = 0;  // fraction of the rect's smaller side left free at every edge
    Vec2 offset{};    // fraction of the rect's size, x right, y up
    // Whether an image's fill amount cuts this layer (a dial's frame usually stays whole).
    bool filled = true;

    static SpriteLayer ofGlyph(std::string utf8, float inset = 0, Vec2 offset = {}) {
        SpriteLayer l;
        l.glyph = std::move(utf8);
        l.inset = inset;
        l.offset = offset;
        return l;
    }
    static SpriteLayer ofShape(ShapeStyle style, Color color, float inset = 0) {
        SpriteLayer l;
        l.shape = style;
        l.color = color;
        l.inset = inset;
        return l;
    }
};

struct SpriteArt {
    std::vector<SpriteLayer> layers;

    static SpriteArt glyph(std::string utf8, float inset = 0) {
        return SpriteArt{{SpriteLayer::ofGlyph(std::move(utf8), inset)}};
    }
    static SpriteArt shape(ShapeStyle style, Color color) {
        return SpriteArt{{SpriteLayer::ofShape(style, color)}};
    }
    SpriteArt then(SpriteLayer layer) && {
        layers.push_back(std::move(layer));
        return std::move(*this);
    }
};

}  // namespace eng
