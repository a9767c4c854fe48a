/*
 * Handles the presses of the settings popup. Each button handler goes through press first, which
 * refuses once closePopup has set closing_. The mail and privacy handlers then pass an address and
 * a failure text to open, which reports the outcome in txtNotice.
 */
#include "game/meta/Settings.h"

#include "engine/core/SceneObject.h"
#include "engine/os/AddressOpener.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameConstant.h"
#include "game/progress/GlobalFunctions.h"

void Settings::start() {
    showMusicSwitch();
}

bool Settings::press() {
    if (closing_) return false;
    SoundManager::instance()->SoundButtonClick();
    return true;
}

std::string Settings::MyEscapeURL(std::string_view url) {
    return GlobalFunctions::MyEscapeURL(url);
}

void Settings::open(const std::string& address, const std::string& failure) {
    const bool opened = eng::AddressOpener::instance().open(address);
    // Success clears the line, so a message from an earlier failed press does not linger.
    if (eng::Text* t = txtNotice.get()) t->text = opened ? "" : failure;
}

void Settings::SendEmail() {
    if (!press()) return;
    open(GlobalFunctions::supportMail(MailSubject, MailBody),
         "No mail app opened. Write to us at " + GameConstant::EMAIL_LINK());
}

void Settings::openMyPrivacy() {
    if (!press()) return;
    open(GameConstant::PRIVACY_LINK(), "The page did not open: " + GameConstant::PRIVACY_LINK());
}

void Settings::openAdsPrivacy() {
    if (!press()) return;
    open(GameConstant::ADS_PRIVACY_LINK(), "The page did not open: " + GameConstant::ADS_PRIVACY_LINK());
}

void Settings::switchMusic() {
    if (!press()) return;
    BackgroundMusic::ClickSound();
    // Has to follow ClickSound, because the caption is read back from BackgroundMusic and no copy
    // of the state is kept here.
    showMusicSwitch();
}

void Settings::showMusicSwitch() {
    if (eng::Text* t = txtMusicSwitch.get()) t->text = BackgroundMusic::musicOn() ? "ON" : "OFF";
}

void Settings::closePopup() {
    if (!press()) return;
    // Set only after press has accepted this call; set earlier, it would make press refuse the
    // close itself.
    closing_ = true;
    eng::destroy(&object());
}
