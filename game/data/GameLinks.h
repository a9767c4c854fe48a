#pragma once
// The addresses the game opens: store page, social page, support mail, privacy pages. They are
// deployment settings read from content/settings.json at start; GameConstant hands them out.

#include <string>

#include "game/data/ContentHolder.h"

class GameLinks : public ContentHolder<GameLinks> {
  public:
    std::string EMAIL_LINK;          // support e-mail address, without "mailto:"
    std::string RATING_LINK;         // the game's store page
    std::string FB_LINK;             // the game's social page (like button)
    std::string FB_GAME_SHARE_LINK;  // the link that sharing posts
    std::string PRIVACY_LINK;        // the game's privacy-policy page
    std::string ADS_PRIVACY_LINK;    // the advertising service's terms page
};
