#pragma once
// The art table the renderer asks for pictures: sprite resource paths and object names to SpriteArt.
// Content fills a SpriteCatalog and hands it to the SceneRenderer (or to renderScreenshot):
//
//   eng::SpriteCatalog art;
//   art.add("Images/done_order", eng::SpriteArt::glyph("✅"));
//   eng::SceneRenderer renderer(sdlRenderer, &art);

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteArt.h"

namespace eng {

class SpriteTable {
  public:
    virtual ~SpriteTable() = default;
    // The art of a sprite path, or null when the table has none.
    virtual const SpriteArt* find(std::string_view path) const = 0;
    // Every emoji glyph the table's art is drawn with, so that a renderer can draw them ahead of
    // need in idle time; empty when the table cannot say.
    virtual std::vector<std::string> glyphs() const { return {}; }
};

// A table kept in a map. A path that is not listed is also tried by its last segment, so
// "Graphics/Icons/coinsIcon" finds an entry added as "coinsIcon".
class SpriteCatalog : public SpriteTable {
  public:
    void add(std::string path, SpriteArt art) { entries_[std::move(path)] = std::move(art); }
    const SpriteArt* find(std::string_view path) const override;
    std::vector<std::string> paths() const;
    std::vector<std::string> glyphs() const override;
    size_t size() const { return entries_.size(); }

  private:
    std::map<std::string, SpriteArt, std::less<>> entries_;
};

}  // namespace eng
