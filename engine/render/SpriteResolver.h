#pragma once
// Turns an image's sprite string into the art to draw: the image's own shape for an empty sprite,
// one of the renderer's named shapes for "shape:NAME", a glyph for "emoji:GLYPH", and otherwise the
// art table's entry. A path the table does not know draws a magenta placeholder and is logged once.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteTable.h"

namespace eng {

class SpriteResolver {
  public:
    void setTable(const SpriteTable* table) { table_ = table; }
    const SpriteTable* table() const { return table_; }

    // Valid until the next call.
    const SpriteArt& resolve(const std::string& sprite, const ShapeStyle& ownShape);
    // Sprites asked for that nothing could draw, in order of name.
    const std::set<std::string>& missing() const { return missing_; }

    // The renderer's named shapes: "rect", "panel", "card", "button", "pill", "bar", "circle",
    // "ring", "star", "sparkle", "diamond", "heart".
    static bool namedShape(std::string_view name, ShapeStyle& out);
    static std::vector<std::string> shapeNames();
    static SpriteArt placeholder();

  private:
    const SpriteTable* table_ = nullptr;
    SpriteArt own_;
    std::unordered_map<std::string, SpriteArt> parsed_;
    std::set<std::string> missing_;
};

}  // namespace eng
