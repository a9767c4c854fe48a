#pragma once
// Where the fonts live: Quicksand for text, Noto Color Emoji for pictures. Looked up in a fixed list
// of the places Debian and other systems install them (GLIMMORA_FONT_DIR first, when set), so no
// other program is ever run to find them.

#include <string>

namespace eng {

class FontFiles {
  public:
    // Empty when the font is not installed.
    static std::string quicksand(bool bold);
    static std::string emoji();
};

}  // namespace eng
