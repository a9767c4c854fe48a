#pragma once
// The settings popup, opened by the gear on the map and on the pause popup: a support mail, the two
// privacy pages, the sound and music volumes with the music switch (their own behaviours on the same
// popup), and a close button. Every press plays the button click first; a press on a popup that is
// already closing does nothing, however fast the taps.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/contract/TemplatePaths.h"

class Settings : public eng::Behaviour {
  public:
    static constexpr const char* Template = TemplatePaths::Settings;
    static constexpr const char* MailSubject = "Support for Glimmora";
    static constexpr const char* MailBody = "Could you tell us why you didn't Like the Game?";

    // The caption of the music switch, redrawn after every press ("ON" / "OFF").
    eng::Ref<eng::Text> txtMusicSwitch;
    // A line under the buttons that says when the system could not open an address.
    eng::Ref<eng::Text> txtNotice;

    void SendEmail();
    static std::string MyEscapeURL(std::string_view url);
    void openMyPrivacy();
    void openAdsPrivacy();
    void closePopup();
    // The music switch: flips music on or off everywhere, and keeps the choice.
    void switchMusic();

  protected:
    void start() override;

  private:
    // Plays the click and says whether the popup still takes presses.
    bool press();
    void showMusicSwitch();
    void open(const std::string& address, const std::string& failure);

    bool closing_ = false;
};
