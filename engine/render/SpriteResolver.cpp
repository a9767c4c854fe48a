/*
 * Finds the layers to draw for a sprite string. An empty string uses the caller's shape; other
 * strings go to the art table first, then to the art parsed on earlier calls, and only then are
 * they parsed as a prefix and a name. Whatever the parse gives, placeholder included, is kept for
 * the next call.
 */
#include "engine/render/SpriteResolver.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

struct Named {
    const char* name;
    ShapeStyle style;
};

// Searched in order by namedShape(); shapeNames() lists the names in this same order.
const Named kShapes[] = {
    {"rect", {.kind = ShapeKind::Rect}},
    {"panel", {.kind = ShapeKind::Rounded, .cornerRadius = 0.32f, .outline = 0.06f, .gloss = 0.25f}},
    {"card", {.kind = ShapeKind::Rounded, .cornerRadius = 0.18f, .outline = 0.035f}},
    {"button",
     {.kind = ShapeKind::Rounded, .cornerRadius = 0.24f, .outline = 0.04f, .gloss = 0.7f, .bevel = 0.09f}},
    {"pill", {.kind = ShapeKind::Pill, .outline = 0.035f, .gloss = 0.5f}},
    {"bar", {.kind = ShapeKind::Pill, .outline = 0.045f}},
    {"circle", {.kind = ShapeKind::Circle}},
    {"ring", {.kind = ShapeKind::Ring, .ringWidth = 0.22f}},
    {"star", {.kind = ShapeKind::Star, .outline = 0.04f, .gloss = 0.5f}},
    {"sparkle", {.kind = ShapeKind::Sparkle}},
    {"diamond", {.kind = ShapeKind::Diamond, .outline = 0.04f, .gloss = 0.6f}},
    {"heart", {.kind = ShapeKind::Heart, .outline = 0.04f, .gloss = 0.5f}},
};

constexpr std::string_view kShapePrefix = "shape:";
constexpr std::string_view kEmojiPrefix = "emoji:";

}  // namespace

// On an unknown name, out is left as it was.
bool SpriteResolver::namedShape(std::string_view name, ShapeStyle& out) {
    for (const Named& n : kShapes)
        if (name == n.name) {
            out = n.style;
            return true;
        }
    return false;
}

std::vector<std::string> SpriteResolver::shapeNames() {
    std::vector<std::string> out;
    for (const Named& n : kShapes) out.emplace_back(n.name);
    return out;
}

SpriteArt SpriteResolver::placeholder() {
    return SpriteArt::shape({.kind = ShapeKind::Rounded, .cornerRadius = 0.1f, .outline = 0.05f},
                            Color::rgba(255, 0, 200))
        .then(SpriteLayer::ofGlyph("❓", 0.18f));
}

const SpriteArt& SpriteResolver::resolve(const std::string& sprite, const ShapeStyle& ownShape) {
    if (sprite.empty()) {
        // One layer is built on first use and then reused, so later calls change only its shape
        // and the colour stays white. The next empty sprite overwrites it, which is why a result
        // must not be held across calls.
        if (own_.layers.size() != 1) own_.layers.assign(1, SpriteLayer{});
        own_.layers[0].shape = ownShape;
        return own_;
    }
    // The table comes before the parsed art, so its entry wins even for a string with a prefix or
    // one that got a placeholder earlier.
    if (table_)
        if (const SpriteArt* art = table_->find(sprite)) return *art;
    if (auto it = parsed_.find(sprite); it != parsed_.end()) return it->second;

    std::string_view s = sprite;
    SpriteArt art;
    ShapeStyle style;
    // A bare "emoji:" has no glyph to draw and falls through to the placeholder.
    if (s.starts_with(kEmojiPrefix) && s.size() > kEmojiPrefix.size()) {
        art = SpriteArt::glyph(std::string(s.substr(kEmojiPrefix.size())));
    } else if (s.starts_with(kShapePrefix) && namedShape(s.substr(kShapePrefix.size()), style)) {
        art = SpriteArt::shape(style, Color::white());
    } else {
        // Reached once per string, since the placeholder is stored below and found by the lookup
        // above.
        log::warning("no art for sprite \"" + sprite + "\": drawing a placeholder");
        missing_.insert(sprite);
        art = placeholder();
    }
    // The reference stays good as the map grows: rehashing an unordered_map does not move its
    // elements.
    return parsed_[sprite] = std::move(art);
}

}  // namespace eng
