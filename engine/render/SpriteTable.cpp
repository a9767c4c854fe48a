/*
 * Looks up sprite art in a sorted map and lists the paths and emoji glyphs it holds.
 */
#include "engine/render/SpriteTable.h"

#include <set>

namespace eng {

// The full path wins over its last segment: "Icons/coin" is tried whole, then as "coin". The
// segment is matched against whole keys, so an entry added as "Other/coin" is not found this way.
const SpriteArt* SpriteCatalog::find(std::string_view path) const {
    if (auto it = entries_.find(path); it != entries_.end()) return &it->second;
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    auto it = entries_.find(path.substr(slash + 1));
    return it != entries_.end() ? &it->second : nullptr;
}

std::vector<std::string> SpriteCatalog::paths() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [path, art] : entries_) out.push_back(path);
    return out;
}

std::vector<std::string> SpriteCatalog::glyphs() const {
    std::vector<std::string> out;
    // Views into the map's own strings, which do not change during the loop.
    std::set<std::string_view> seen;
    for (const auto& [path, art] : entries_)
        for (const SpriteLayer& layer : art.layers)
            if (!layer.glyph.empty() && seen.insert(layer.glyph).second) out.push_back(layer.glyph);
    return out;
}

}  // namespace eng
