// The road of one level from a fresh store, played by taps as a player would, with the game's real
// content: the map, shop 1, the pre-play popup, the level list, level 1 behind the loading screen, the
// booster popup, every customer served from the kitchen, the win screen's next button, and back on the
// map with the record stored, the coins paid and level 2 open. And the map's reward screens, each
// opened by its button, used once and closed: the wheel, the achievements, the daily calendar, the
// free-coins video and the social rewards, remembered after a restart. And the upgrade road through
// levels 1 to 5: the workshop after level 3, the decor room after level 4, both purchases in the level
// after. The level's lesson guides its first customers, followed as a new player follows it, and back
// on the map the map's second lesson buys a second dress stand in the workshop and leads on to level 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/BackButton.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapCooldown.h"
#include "engine/ui/Text.h"
#include "game/contract/RewardPaths.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameContent.h"
#include "game/data/GameLevelsDB.h"
#include "game/data/GameSetting.h"
#include "game/level/PlayerController.h"
#include "game/level/RestaurantManager.h"
#include "game/meta/TopMenuMap.h"
#include "game/meta/spinner.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/IntArrayPrefs.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredProgress.h"
#include "game/tutorial/TutorialController.h"
#include "support/FreshPreferences.h"
#include "support/TempFolder.h"
#include "tools/autoplay/ScriptedPlayer.h"
#include "tools/autoplay/TutorialPlayer.h"

namespace {

class EndToEnd : public FreshPreferences {
  protected:
    void SetUp() override {
        FreshPreferences::SetUp();
        GameSetting::resetToStart();
        GameContent::uninstall();
        ContentLoadResult result = ContentLoader::loadAll(defaultContentDir(), &kitchenInventories());
        ASSERT_TRUE(result.content) << "the shipped content loads";
        GameContent::install(std::move(result.content));
        driver = std::make_unique<eng::HeadlessDriver>();
        registerContent(driver->engine());
    }
    void TearDown() override {
        driver.reset();
        GameContent::uninstall();
        GameSetting::resetToStart();
        FreshPreferences::TearDown();
    }

    bool tap(const std::string& path) { return driver->tap(path); }
    eng::SceneObject* find(const std::string& path) { return driver->engine().find(path); }
    bool shown(const std::string& path) {
        eng::SceneObject* o = find(path);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& path) {
        eng::SceneObject* o = find(path);
        auto* t = o ? o->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "";
    }
    bool runUntilScene(const std::string& name, double seconds = 10) {
        return driver->runUntil([&] { return driver->engine().scenes().activeSceneName() == name; }, seconds);
    }

    // From an open pre-play popup: the level list, level `level`, the booster popup, every customer
    // served, the win screen's next button.
    void winLevel(int level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
        driver->stepFrames(2);
        ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level" + std::to_string(level)));
        ASSERT_TRUE(runUntilScene("Restaurant1"));
        driver->step();
        ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
        ScriptedPlayer player(*driver);
        ASSERT_GE(player.playToTheEnd(300), 0) << player.error();
        ASSERT_TRUE(shown("Canvas/GameWin"));
        // The stars pop in one after another; next answers once they are all in.
        ASSERT_TRUE(driver->runUntil([&] { return driver->tap("Canvas/GameWin/Card/btnNext"); }, 10));
    }
    bool backOnTheMap() {
        if (!runUntilScene("Map")) return false;
        driver->stepFrames(2);
        return true;
    }
    int pansShown(const char* pans) {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += shown("Canvas/Kitchen/" + std::string(pans) + std::to_string(i));
        return n;
    }

    std::unique_ptr<eng::HeadlessDriver> driver;
};

TEST_F(EndToEnd, AFreshGamePlaysTheFirstLevelAndComesBackToTheMap) {
    // A fresh store opens the map with the starting wallet, shop 1 open and level 1 playable.
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(TopMenuMap::instance);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000);
    EXPECT_EQ(GlobalFunctions::GetGems(), 30);
    EXPECT_EQ(GlobalFunctions::getUnlockedRestaurant(), 1);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 1));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(1, 2));

    // Map, shop 1, its pre-play popup, the level list, level 1: the map's first lesson lights each in
    // turn, and the taps go through its highlights.
    EXPECT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 0);
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level1"));
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap1)) << "the first part of the map's lesson is done";
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();

    // The booster popup holds the level until play is pressed.
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
    const int customers = GameSetting::CUS_NUM;
    ASSERT_GT(customers, 0);

    // The lesson guides the first customers; then serve every customer as they come until the level ends.
    driver->step();
    ASSERT_TRUE(TutorialController::isTutorial) << "a new player's first level is guided";
    TutorialPlayer guided(*driver);
    ASSERT_TRUE(guided.follow()) << guided.error();
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::tutorialLevelDone(1, 1)));
    ScriptedPlayer player(*driver);
    const int served = player.playToTheEnd(300);
    ASSERT_GE(served, 0) << player.error();
    ASSERT_TRUE(shown("Canvas/GameWin")) << "every customer was served, so the level is won";
    EXPECT_EQ(GameSetting::customersServed, customers);
    EXPECT_GE(served, 1) << "the customers after the lesson are served by the player";
    EXPECT_GE(GameSetting::Current_Coins, GameSetting::STAR1);
    const int earned = GameSetting::Current_Coins;
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000) << "nothing is paid before next";

    // Let the stars pop in, then next: the record, the pay and the way back to the map.
    driver->runFor(3);
    ASSERT_TRUE(tap("Canvas/GameWin/Card/btnNext"));
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    std::vector<int32_t> record = LevelsSet::getCurrentLevelRestaurantArray();
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[0], 1);
    EXPECT_GE(record[1], 1);
    EXPECT_EQ(record[2], earned);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000 + earned);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 2));
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), std::to_string(3000 + earned));

    // Back from the first level, the map's second lesson opens the workshop and leads on to level 2.
    EXPECT_TRUE(TutorialController::isTutorial);
    EXPECT_EQ(TutorialController::CurrentStep, 3);
    EXPECT_TRUE(shown("Canvas/KitchenUpgrades"));
    TutorialPlayer secondPart(*driver);
    ASSERT_TRUE(secondPart.follow()) << secondPart.error();
    EXPECT_TRUE(prefs().hasKey(PreferenceKeys::TutMap2));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3000 + earned - 200) << "a second dress stand was bought";
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 2);
}

TEST_F(EndToEnd, EveryRewardScreenOpensFromTheMapByTapsPaysAndCloses) {
    TutorialPlayer::skipAllLessons();  // a new player's map shows its lesson first; these screens come after
    driver->loadScene("Map");
    driver->stepFrames(2);
    auto purse = [] { return std::pair{GlobalFunctions::GetCoins(), GlobalFunctions::GetGems()}; };
    auto back = [&] {
        eng::BackButton::press(driver->engine());
        driver->stepFrames(2);
    };
    auto tapped = [&](const std::string& path) {
        const bool ok = tap(path);
        driver->stepFrames(2);
        return ok;
    };
    const std::string goalsSign =
        std::string(RewardPaths::MapAchievementsButton) + "/" + RewardPaths::WarningSign;
    const std::string dailySign = std::string(RewardPaths::MapDailyButton) + "/" + RewardPaths::WarningSign;
    EXPECT_TRUE(shown(goalsSign)) << "a fresh game has reached its first goal";
    EXPECT_TRUE(shown(dailySign)) << "and may claim its first day";

    // The wheel: the opening spin runs down, a spin pays, the panel and the popup close.
    ASSERT_TRUE(tapped(RewardPaths::MapWheelButton));
    const std::string wheel = RewardPaths::WheelOnCanvas;
    auto* spin = find(wheel + "/Card/WheelHolder/Wheel")->getComponent<spinner>();
    ASSERT_TRUE(driver->runUntil([&] { return spin->multiplier <= 0; }, 60));
    auto before = purse();
    ASSERT_TRUE(tapped(wheel + "/Card/btnSpin"));
    ASSERT_TRUE(driver->runUntil([&] { return shown(wheel + "/Card/CongratsPopup"); }, 60));
    const int paidBoosters = eng::PreferenceStore::instance().getInt("fastCookBoost") - 3;
    EXPECT_TRUE(purse() != before || paidBoosters > 0) << "the prize is paid as the wheel rests";
    ASSERT_TRUE(tapped(wheel + "/Card/CongratsPopup/btnOk"));
    ASSERT_TRUE(tapped(wheel + "/Card/btnClose"));
    EXPECT_FALSE(shown(wheel));

    // Achievements: the first goal is claimed; the back key closes the screen.
    ASSERT_TRUE(tapped(RewardPaths::MapAchievementsButton));
    before = purse();
    ASSERT_TRUE(tapped(std::string(RewardPaths::AchievementsOnCanvas) +
                       "/Card/List/Content/Achievement_0/btn-claim"));
    EXPECT_EQ(purse(), std::pair(before.first + 100, before.second + 2));
    back();
    EXPECT_FALSE(shown(RewardPaths::AchievementsOnCanvas));
    EXPECT_FALSE(shown(goalsSign));

    // The daily calendar: day 1 of the shipped list is claimed and collected.
    ASSERT_TRUE(tapped(RewardPaths::MapDailyButton));
    const std::string daily = RewardPaths::DailyOnCanvas;
    before = purse();
    ASSERT_TRUE(tapped(daily + "/Card/buttonClaim"));
    EXPECT_EQ(purse().first, before.first + GameContent::installed()->dailyRewards.rewards[0].reward);
    ASSERT_TRUE(tapped(daily + "/Card/panelReward/buttonCloseReward"));
    EXPECT_NE(text(daily + "/Card/textTimeDue").find("Come back in"), std::string::npos);
    ASSERT_TRUE(tapped(daily + "/Card/btnClose"));
    EXPECT_FALSE(shown(daily));
    EXPECT_FALSE(shown(dailySign));

    // Free coins: the sponsored card plays to its end and pays after the popup has gone.
    ASSERT_TRUE(tapped(RewardPaths::MapVideoButton));
    before = purse();
    ASSERT_TRUE(tapped(std::string(RewardPaths::VideoOnCanvas) + "/Card/btnWatch"));
    EXPECT_FALSE(shown(RewardPaths::VideoOnCanvas));
    ASSERT_TRUE(driver->runUntil([&] { return purse() != before; }, 10)) << "the card pays when watched";
    EXPECT_EQ(purse(), std::pair(before.first + 200, before.second + 2));
    // and says so in the reward popup, which its button closes
    ASSERT_TRUE(driver->runUntil([&] { return shown("Canvas/RewardPopup"); }, 2));
    ASSERT_TRUE(tapped("Canvas/RewardPopup/Card/btnOk"));
    EXPECT_FALSE(shown("Canvas/RewardPopup"));

    // Social rewards: the like pays once; the back key closes the reward popup, then the popup.
    ASSERT_TRUE(tapped(RewardPaths::MapSocialButton));
    before = purse();
    ASSERT_TRUE(tapped(std::string(RewardPaths::SocialOnCanvas) + "/Card/Like/btnAction"));
    EXPECT_EQ(purse(), std::pair(before.first + 200, before.second + 2));
    back();
    back();
    EXPECT_FALSE(shown(RewardPaths::SocialOnCanvas));

    // A new start of the game remembers every claim.
    const auto kept = purse();
    driver.reset();
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
    driver->loadScene("Map");
    driver->stepFrames(2);
    EXPECT_EQ(purse(), kept);
    EXPECT_FALSE(shown(goalsSign));
    EXPECT_FALSE(shown(dailySign));
    ASSERT_TRUE(tapped(RewardPaths::MapSocialButton));
    EXPECT_EQ(text(std::string(RewardPaths::SocialOnCanvas) + "/Card/Like/btnAction/Label"), "Liked");
}

TEST_F(EndToEnd, SoundSettingsChosenOnTheMapAndOverThePauseHoldInPlayAndAfterARestart) {
    auto silent = std::make_unique<eng::SilentAudioSystem>();
    eng::SilentAudioSystem* audio = silent.get();
    eng::AudioSystem::install(std::move(silent));
    auto tunes = [&] {
        std::vector<std::string> playing;
        for (const std::string& c : audio->playingClips())
            if (c.find("music") != std::string::npos) playing.push_back(c);
        return playing;
    };
    const std::vector<std::string> menu{"Sound/menu_music"}, level{"Sound/gameplay_music_1"}, none;
    TutorialPlayer::skipAllLessons();  // the settings button is covered while the map's first lesson shows
    driver->loadScene("Map");
    driver->stepFrames(2);
    EXPECT_EQ(tunes(), menu) << "a new player hears the map's tune";

    // On the map: effects down to a third, music off, the back key closes the popup.
    ASSERT_TRUE(tap("Canvas/TopBar/btnSettings"));
    driver->step();
    eng::SceneObject* sound = find("Canvas/Settings/Card/SoundRow/Slider");
    ASSERT_NE(sound, nullptr);
    const float width = sound->size().x * sound->lossyScale().x;
    driver->runFor(eng::TapCooldown::kPopInSeconds + 0.05);  // the popup takes taps once it is in
    driver->tapAt({sound->position().x - width / 2 + width / 3, sound->position().y});
    ASSERT_TRUE(tap("Canvas/Settings/Card/btnMusicSwitch"));
    EXPECT_EQ(tunes(), none);
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown("Canvas/Settings"));

    // Level 1 by taps: silent, also behind the pause popup.
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level1"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
    driver->runFor(1);
    EXPECT_EQ(tunes(), none);
    audio->clearRecords();
    ASSERT_TRUE(tap("Canvas/TopBar/btnPause"));
    ASSERT_FALSE(audio->plays().empty());
    EXPECT_NEAR(audio->plays().back().volume, 1.0f / 3, 0.01f)
        << "the pause button's click at the chosen volume";

    // Over the pause popup: music back on, heard at once; the back key closes the settings, then plays on.
    driver->step();
    ASSERT_TRUE(tap("Canvas/PausePopup/Card/btnSettings"));
    driver->step();
    EXPECT_EQ(find("Canvas/Settings/Card/btnMusicSwitch/Label")->getComponent<eng::Text>()->text, "OFF");
    ASSERT_TRUE(tap("Canvas/Settings/Card/btnMusicSwitch"));
    EXPECT_EQ(tunes(), level);
    eng::BackButton::press(driver->engine());
    driver->step();
    eng::BackButton::press(driver->engine());
    driver->runFor(1);
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
    EXPECT_EQ(tunes(), level);

    // A new run of the program on the same store keeps both choices.
    driver.reset();
    GlobalFunctions::instance.reset();
    GameSetting::resetToStart();
    driver = std::make_unique<eng::HeadlessDriver>();
    registerContent(driver->engine());
    driver->loadScene("Map");
    driver->stepFrames(2);
    EXPECT_EQ(tunes(), menu);
    ASSERT_TRUE(tap("Canvas/TopBar/btnSettings"));
    driver->stepFrames(2);
    EXPECT_NEAR(find("Canvas/Settings/Card/SoundRow/Slider")->getComponent<eng::Slider>()->value(), 1.0f / 3,
                0.01f);
    EXPECT_EQ(text("Canvas/Settings/Card/SoundRow/Value"), "33%");
    EXPECT_EQ(text("Canvas/Settings/Card/btnMusicSwitch/Label"), "ON");
    eng::AudioSystem::install(nullptr);
}

}  // namespace

namespace {

// A saved game whose file was emptied (a phone that lost it halfway): the start restores the backup,
// the map says so once, OK closes it and the player goes on where the backup left off.
TEST_F(EndToEnd, ARestoredSaveIsToldOnTheMapAndPlayGoesOn) {
    // A new game after a loss of progress: the first lesson dims the map, the notice lies above it.
    {
        TempFolder lost;
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(lost.file("prefs.sqlite")));
        std::ofstream(lost.file("prefs.sqlite.backup")) << "not a store";
        eng::PreferenceStore::install(nullptr);
        std::ofstream(lost.file("prefs.sqlite"), std::ios::trunc) << "S";
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(lost.file("prefs.sqlite")));
        driver->loadScene("Map");
        driver->stepFrames(3);
        ASSERT_TRUE(shown("ProgressNotice"));
        EXPECT_NE(text("ProgressNotice/Card/txtMessage").find("a new game has begun"), std::string::npos);
        ASSERT_TRUE(tap("ProgressNotice/Card/btnOk")) << "the notice's button is not covered";
        driver->step();
        EXPECT_FALSE(shown("ProgressNotice"));
        eng::PreferenceStore::install(nullptr);
        GlobalFunctions::instance.reset();
    }

    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        auto store = eng::SqlitePreferenceStore::open(path, StoredProgress::measure);
        store->setInt("setInitialCoinsGems", 1);
        store->setInt("UnlockedRestaurant", 1);
        store->setInt("GlobalCoins", 3456);
        store->setString("Restaurant1_level_1", IntArrayPrefs::encode({1, 2, 300, 50, 2, 5, 7}));
    }
    eng::SqlitePreferenceStore::open(path, StoredProgress::measure);  // a healthy start takes the backup
    std::ofstream(path, std::ios::trunc).close();
    std::filesystem::remove(path + "-wal");
    eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path, StoredProgress::measure));
    TutorialPlayer::skipAllLessons();  // a returning player: the lessons are behind them

    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(shown("ProgressNotice"));
    EXPECT_NE(text("ProgressNotice/Card/txtMessage").find("restored from the last backup"),
              std::string::npos);
    ASSERT_TRUE(tap("ProgressNotice/Card/btnOk"));
    driver->step();
    EXPECT_FALSE(shown("ProgressNotice"));
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), "3456");
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 2)) << "the won level came back with the backup";
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level2"));
    driver->step();
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    EXPECT_EQ(LevelsSet::getCurrentLevelRestaurant(), 2);
}

// The upgrade road: levels 1 to 4 won by taps; the workshop that level 3 raises sells a second dress
// sewing table, the decor room that level 4 leads into sells the flower stands; level 5 has both.
TEST_F(EndToEnd, AWorkshopAndADecorPurchaseShowInTheNextLevel) {
    // A player past the lessons: the map's second lesson opens the workshop after level 1 by itself.
    TutorialPlayer::skipAllLessons();
    driver->loadScene("Map");
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    winLevel(1);
    ASSERT_TRUE(backOnTheMap());
    EXPECT_FALSE(find("Canvas/KitchenUpgrades")) << "no workshop after the very first level";
    ASSERT_TRUE(tap("Canvas/Restaurant1"));
    driver->step();
    winLevel(2);
    ASSERT_TRUE(runUntilScene("InteriorUpgrade")) << "an even level leads into the decor room";
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/btnBack"));
    ASSERT_TRUE(backOnTheMap());
    ASSERT_TRUE(shown("Canvas/PrePlay")) << "the room's way back opens the pre-play popup";
    winLevel(3);
    ASSERT_TRUE(backOnTheMap());

    // The workshop: a second sewing table for 350 coins and 2 gems.
    ASSERT_TRUE(shown("Canvas/KitchenUpgrades"));
    const int coins = GlobalFunctions::GetCoins(), gems = GlobalFunctions::GetGems();
    const int xpBefore = GlobalFunctions::GetGameXP();
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/Items/Restaurant1/BurgerPan"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/UpgradeArea/Restaurant1/BurgerPan/level2/mainItems/Button"));
    driver->step();
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("BurgerPanUpgrade"), 2);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xpBefore + 18) << "the step pays the experience its badge shows";
    // The experience may reach a player level, whose reward comes on top, in its own popup.
    int rewardCoins = 0, rewardGems = 0;
    driver->step();
    if (shown("Canvas/LevelUp")) {
        rewardCoins = std::stoi(text("Canvas/LevelUp/Coins/CoinsValue"));
        rewardGems = std::stoi(text("Canvas/LevelUp/Gems/GemsValue"));
        ASSERT_TRUE(tap("Canvas/LevelUp/Card/btnCollect"));
        driver->stepFrames(2);
    }
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins - 350 + rewardCoins);
    EXPECT_EQ(GlobalFunctions::GetGems(), gems - 2 + rewardGems);
    EXPECT_EQ(text("Canvas/KitchenUpgrades/BG/txtCoins"), std::to_string(coins - 350 + rewardCoins));
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnClose"));
    driver->stepFrames(2);
    ASSERT_TRUE(shown("Canvas/PrePlay")) << "the workshop closes into the pre-play popup";
    EXPECT_EQ(text("Canvas/PrePlay/Card/KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"),
              "10%");
    winLevel(4);

    // The decor room: the first flower stand, 400 coins, 2 gems and 20 experience.
    ASSERT_TRUE(runUntilScene("InteriorUpgrade"));
    driver->stepFrames(2);
    const int xp = GlobalFunctions::GetGameXP();
    const int coinsInRoom = GlobalFunctions::GetCoins();
    ASSERT_TRUE(tap("Canvas/RestaurantBG/Restaurant1/Plants"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/InteriorUpgradePopup/Card/UpgradeArea/Restaurant1/Plants/level0/btnUpgrade"));
    driver->stepFrames(2);
    EXPECT_EQ(eng::PreferenceStore::instance().getInt("Plants_1"), 1);
    EXPECT_EQ(GlobalFunctions::GetCoins(), coinsInRoom - 400);
    EXPECT_EQ(GlobalFunctions::GetGameXP(), xp + 20);
    EXPECT_TRUE(shown("Canvas/RestaurantBG/Restaurant1/Plants/level1"));
    ASSERT_TRUE(tap("Canvas/btnBack"));
    ASSERT_TRUE(backOnTheMap());

    // Level 5: two sewing tables stand ready, the flower stand is behind the counter, and customers wait
    // the stand's three seconds longer.
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->stepFrames(2);
    ASSERT_TRUE(tap("Canvas/Levels/Card/LevelsView/Content/Level5"));
    ASSERT_TRUE(runUntilScene("Restaurant1"));
    driver->step();
    EXPECT_EQ(pansShown("BurgerPan"), 2);
    EXPECT_TRUE(shown("Canvas/RestaurantBGinGame/Restaurant1/Plants/level1"));
    EXPECT_FALSE(shown("Canvas/RestaurantBGinGame/Restaurant1/Plants/level0"));
    EXPECT_TRUE(shown("Canvas/RestaurantBGinGame/Restaurant1/TV/level0"));
    const LevelDB* record = GameLevelsDB::instance->level(1, 5);
    ASSERT_TRUE(record);
    EXPECT_EQ(GameSetting::TIME_CUS, record->customerWaitingTime + 3);
}

}  // namespace
