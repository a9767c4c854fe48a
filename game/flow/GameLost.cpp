/*
 * Shows the figures of a lost run and leads out of it. Enabling prepares the shared coins and the
 * volume; start marks the game as over, fills the labels, plays the jingle and sets a timer for
 * the default ad. Both exits go through leaveTo, whose destination_ also serves as the lock
 * against a second press.
 */
#include "game/flow/GameLost.h"

#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundManager.h"
#include "game/data/GameSetting.h"
#include "game/flow/VideoAds.h"
#include "game/progress/GlobalFunctions.h"

void GameLost::onEnable() {
    instance = this;
    // The coin labels read this shared value, so a run that ended in debt shows 0.
    if (GameSetting::Current_Coins < 0) GameSetting::Current_Coins = 0;
    if (audio) audio->setVolume(SettingSoundMusic::volumSound);
    if (LevelType) GlobalFunctions::ShowLevelTypes(LevelType.get());
}

void GameLost::start() {
    GameSetting::_gameState = GameState::isGameover;
    showPopupInfo();
    // Loaded here rather than when the scene is built: the clips may be made after the scenes.
    if (audio && !jingle.empty()) {
        audio->setClip(eng::ClipLibrary::load(jingle));
        audio->play();
    }
    invoke(kDefaultAdTimer, kDefaultAdDelay, [this] { ShowDefaultAd(); });
}

void GameLost::showPopupInfo() {
    // Labels are optional: one that is not wired up is skipped.
    auto set = [](eng::Text* label, int value) {
        if (label) label->text = std::to_string(value);
    };
    set(txtCoins.get(), GameSetting::Current_Coins);
    set(coinsLevel.get(), GameSetting::Current_Coins);
    if (txtGems) txtGems->text = "0";
    set(txtXP.get(), GameSetting::Current_XP);
    set(clientServed.get(), GameSetting::customersServed);
    set(coinTips.get(), GameSetting::Current_Bonus);
    // The wallet as it stands, with nothing from this run added.
    if (coinsGlobal) coinsGlobal->text = GlobalFunctions::FormatAmount(GlobalFunctions::GetCoins());
}

void GameLost::ShowDefaultAd() {
    VideoAds::ShowDefaultAd();
}

void GameLost::BackMap() {
    if (!destination_.empty()) return;
    SoundManager::instance()->SoundButtonClick();
    leaveTo("Map");
    // The time scale is global, so a slowed or stopped clock would otherwise carry over into the
    // next scene.
    eng::Time::setTimeScale(1);
}

void GameLost::Replay() {
    if (!destination_.empty()) return;
    SoundManager::instance()->SoundButtonClick();
    leaveTo(eng::Engine::current().scenes().activeSceneName());
    eng::Time::setTimeScale(1);
}

void GameLost::leaveTo(const std::string& scene) {
    // Set before loading starts, so from here on both buttons do nothing.
    destination_ = scene;
    startRoutine(GlobalFunctions::LoadNewScene(scene));
}
