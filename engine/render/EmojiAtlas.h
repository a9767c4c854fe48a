#pragma once
// Emoji pictures for sprites: each glyph is drawn once with the colour emoji font into a shared
// atlas texture, with three smaller copies beside it (so small icons stay smooth), and reused.

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct AtlasGlyph {
    SDL_Texture* page = nullptr;
    SDL_Rect levels[4]{};  // full size, then halves
    float aspect() const { return levels[0].h > 0 ? static_cast<float>(levels[0].w) / levels[0].h : 1; }
    // The copy to draw at a height of about `pixels`.
    const SDL_Rect& levelFor(float pixels) const;
};

class EmojiAtlas {
  public:
    static constexpr int kCellW = 136, kCellH = 128;  // the font's bitmap size at 109 points
    static constexpr int kPageSize = 2048;

    EmojiAtlas(SDL_Renderer* renderer, const std::string& fontPath);
    ~EmojiAtlas();
    EmojiAtlas(const EmojiAtlas&) = delete;
    EmojiAtlas& operator=(const EmojiAtlas&) = delete;

    bool ready() const { return font_ != nullptr; }
    // The glyph, drawn into the atlas on first use; null when the font cannot draw it.
    const AtlasGlyph* glyph(const std::string& utf8);
    size_t glyphCount() const { return glyphs_.size(); }
    size_t pageCount() const { return pages_.size(); }

  private:
    bool place(SDL_Surface* cell, AtlasGlyph& out);
    SDL_Texture* newPage();

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    std::vector<SDL_Texture*> pages_;
    int slotsUsed_ = 0;
    std::unordered_map<std::string, std::unique_ptr<AtlasGlyph>> glyphs_;  // null entries: failed glyphs
};

}  // namespace eng
