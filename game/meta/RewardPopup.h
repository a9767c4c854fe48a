#pragma once
// The plain reward popup: says what the player has just been given and only closes. `open` builds
// one from its template under the canvas with the amounts filled in; a press on a popup that is
// already closing does nothing.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/contract/TemplatePaths.h"

class RewardPopup : public eng::Behaviour {
  public:
    static constexpr const char* Template = TemplatePaths::RewardPopup;

    eng::Ref<eng::Text> txtCaption;
    eng::Ref<eng::Text> txtCoins;
    eng::Ref<eng::Text> txtGems;

    // Null when the scene has no canvas or the template is missing (logged).
    static RewardPopup* open(const std::string& caption, int coins, int gems);

    void closePopup();

  private:
    bool closing_ = false;
};
