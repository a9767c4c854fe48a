// The map: a first start, the chime, the flagged popups, the shop buttons and the level-up reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MapFixture.h"
#include "content/sound/SoundPaths.h"
#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "game/data/GameConstant.h"
#include "game/flow/PrePlayPopup.h"
#include "game/meta/TopMenuMap.h"
#include "game/meta/UnlockRestaurantComplete.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "support/TempFolder.h"

namespace {

// Adds a view of the open popups to the map fixture, so that one comparison covers both which
// popups are there and how they are stacked.
class MapTest : public MapFixture {
  protected:
    // The canvas children that are popups, in drawing order (later ones lie above).
    std::vector<std::string> popupsOnCanvas() {
        std::vector<std::string> names;
        eng::SceneObject* canvas = find("Canvas");
        for (size_t i = 0; canvas && i < canvas->childCount(); ++i) {
            const std::string& n = canvas->child(i)->name();
            // Other canvas children, such as the top bar and the shop buttons, are passed over. A
            // new kind of popup has to be named here, or the comparisons below won't notice it.
            if (n == "KitchenUpgrades" || n == "PrePlay" || n == "UnlockRestaurantComplete" || n == "LevelUp")
                names.push_back(n);
        }
        return names;
    }
};

TEST_F(MapTest, AFreshStoreOpensTheMapWithTheStartingPurseAndTheFirstShop) {
    openMap();
    EXPECT_EQ(sceneName(), "Map");
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), "3000");
    EXPECT_EQ(text("Canvas/TopBar/GemsContainer/txtGems"), "30");
    EXPECT_EQ(text("Canvas/TopBar/XpContainer/txtXp"), "0/52");
    EXPECT_EQ(text("Canvas/TopBar/LevelContainer/txtLvl"), "1");
    EXPECT_FALSE(shown("Canvas/Restaurant1/Locker"));
    for (int shop : {2, 3, 4})
        EXPECT_TRUE(shown("Canvas/Restaurant" + std::to_string(shop) + "/Locker")) << shop;
    EXPECT_EQ(text("Canvas/Restaurant2/Locker/Price/priceCoins"), "5000");
    EXPECT_EQ(text("Canvas/Restaurant4/Locker/Price/priceGems"), "1200");
    EXPECT_TRUE(LevelsSet::isLevelPlayable(1, 1));
    EXPECT_FALSE(LevelsSet::isLevelPlayable(1, 2));
    EXPECT_TRUE(popupsOnCanvas().empty());
    // The service object came with the map and survives it.
    ASSERT_TRUE(GlobalFunctions::instance);
    EXPECT_EQ(GlobalFunctions::instance->object().scene(), &driver->engine().persistentScene());
}

TEST_F(MapTest, TheMapPlaysItsMusicAndChimesOnceHoweverOftenThePurseChanges) {
    openMap();
    // The chime has already sounded within openMap's two frames, so the same count after the purse
    // changes shows that none of them rang it again.
    EXPECT_EQ(clipsPlayed(SoundPaths::CashRegister), 1);
    GlobalFunctions::AddCoins(50);
    GlobalFunctions::AddGems(3);
    GlobalFunctions::SubtractCoins(20);
    // A second of play gives a delayed chime time to show up. The labels must then read 3000 + 50
    // - 20 = 3030 coins and 30 + 3 = 33 gems.
    driver->runFor(1);
    EXPECT_EQ(clipsPlayed(SoundPaths::CashRegister), 1);
    EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), "3030");
    EXPECT_EQ(text("Canvas/TopBar/GemsContainer/txtGems"), "33");
    EXPECT_EQ(TopMenuMap::instance->countInit, 1);
    ASSERT_EQ(audio->playsOf(SoundPaths::MenuMusic).size(), 1u);
    EXPECT_TRUE(audio->playsOf(SoundPaths::MenuMusic)[0].loop);
}

TEST_F(MapTest, ASecondMapLoadKeepsOneServiceObjectAndGrantsNothingAgain) {
    openMap();
    // Spending the whole starting purse makes a repeated grant visible: the balance would no
    // longer be 0 after the second load.
    GlobalFunctions::SubtractCoins(3000);
    driver->loadScene("Map");
    driver->stepFrames(2);
    EXPECT_EQ(GlobalFunctions::GetCoins(), 0);
    int services = 0;
    driver->engine().forEachObject([&](eng::SceneObject& o) {
        if (o.getComponent<GlobalFunctions>()) ++services;
    });
    EXPECT_EQ(services, 1);
}

struct FlagCase {
    const char* name;
    bool kitchen, prePlay, newShop, tutorial;
    std::vector<std::string> expected;  // bottom to top
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const FlagCase& c, std::ostream* os) {
    *os << c.name;
}

class MapFlags : public MapTest, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(MapFlags, OpenTheirPopupsInOrderAndAreCleared) {
    const FlagCase& c = GetParam();
    // What a won level leaves behind.
    prefs().setInt("showKitchenUpgrade", c.kitchen ? 1 : 0);
    prefs().setInt("showPrePlay", c.prePlay ? 1 : 0);
    if (c.newShop) {
        prefs().setInt("UnlockedRestaurant", 2);
        prefs().setInt("NewRestaurantUnlockedPopup", 1);
    }
    // SetUp marked the lessons finished, so taking this key away is what brings the lesson back
    // for this case.
    if (c.tutorial) prefs().deleteKey(PreferenceKeys::TutMap2);  // the map's lesson has a part to show
    openMap();
    EXPECT_EQ(TutorialController::isTutorial, c.tutorial);
    EXPECT_EQ(popupsOnCanvas(), c.expected);
    EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), 0);
    // A running lesson holds the pre-play popup back and leaves its flag for later, so in the
    // tutorial row the value stays 1 and only KitchenUpgrades opens. In the other rows the flag
    // ends at 0, whether or not it was set.
    EXPECT_EQ(prefs().getInt("showPrePlay"), c.tutorial && c.prePlay ? 1 : 0);
    // This flag is removed and not set to 0, so the test asks for the key itself; reading the
    // value couldn't tell the two apart.
    EXPECT_FALSE(prefs().hasKey("NewRestaurantUnlockedPopup"));
}

// The "all" row fixes the stacking, with the kitchen popup lowest and the new shop's on top. A
// lesson is tried only with the kitchen and pre-play flags, not with a new shop.
INSTANTIATE_TEST_SUITE_P(
    Table, MapFlags,
    ::testing::Values(
        FlagCase{"none", false, false, false, false, {}},
        FlagCase{"kitchen", true, false, false, false, {"KitchenUpgrades"}},
        FlagCase{"preplay", false, true, false, false, {"PrePlay"}},
        FlagCase{"newshop", false, false, true, false, {"UnlockRestaurantComplete"}},
        FlagCase{"all", true, true, true, false, {"KitchenUpgrades", "PrePlay", "UnlockRestaurantComplete"}},
        FlagCase{"tutorial", true, true, false, true, {"KitchenUpgrades"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Exactly one of play, unlock and note is true in each row. With unlocked as the highest open
// shop, play holds up to that number, unlock for the next one and note beyond it: shop 3 with 1
// open gives note, since 3 is above 1 + 1.
struct ShopCase {
    int shop;
    int unlocked;
    bool play, unlock, note;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << "shop " << c.shop << " with shops up to " << c.unlocked << " open";
}

class MapShopButtons : public MapTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(MapShopButtons, SelectTheShopAndOpenItsPrePlayPopup) {
    const ShopCase& c = GetParam();
    prefs().setInt("UnlockedRestaurant", c.unlocked);
    openMap();
    // A closed shop's button works too: it selects the shop and opens the popup, and only the
    // popup's contents depend on whether the shop is open.
    ASSERT_TRUE(tap("Canvas/Restaurant" + std::to_string(c.shop)));
    driver->step();
    EXPECT_EQ(prefs().getInt("currentRestaurant"), c.shop);
    ASSERT_TRUE(PrePlayPopup::instance);
    EXPECT_EQ(PrePlayPopup::instance->CurrentRestaurant, c.shop);
    const std::string card = "Canvas/PrePlay/Card/";
    EXPECT_EQ(text(card + "preplayShopTitle"),
              GameConstant::RESTAURANT_NAME[static_cast<size_t>(c.shop - 1)]);
    EXPECT_EQ(shown(card + "PlayBtn"), c.play);
    EXPECT_EQ(shown(card + "upgradeKitchenBtn"), c.play);
    EXPECT_EQ(shown(card + "upgradeInteriorBtn"), c.play);
    EXPECT_EQ(shown(card + "upgradeKitchenBtnShine"), c.play);
    EXPECT_EQ(shown(card + "upgradeInteriorBtnShine"), c.play);
    EXPECT_EQ(shown(card + "UnlockBtn"), c.unlock);
    EXPECT_EQ(shown(card + "UnlockPreviousRestLevels"), c.unlock);
    EXPECT_EQ(shown(card + "UnlockPreviousRestTxt"), c.note);
}

INSTANTIATE_TEST_SUITE_P(Table, MapShopButtons,
                         ::testing::Values(ShopCase{1, 1, true, false, false},  // open
                                           ShopCase{2, 1, false, true, false},  // next to open
                                           ShopCase{3, 1, false, false, true},  // closed, earlier first
                                           ShopCase{4, 2, false, false, true},
                                           ShopCase{3, 3, true, false, false}));

TEST_F(MapTest, TheShopsFollowTheHighestOpenShop) {
    prefs().setInt("UnlockedRestaurant", 3);
    prefs().setInt("Restaurant2_NbrLevelsCompleted", 7);
    openMap();
    for (int shop = 1; shop <= 4; ++shop)
        EXPECT_EQ(shown("Canvas/Restaurant" + std::to_string(shop) + "/Locker"), shop == 4) << shop;
    // The plate follows shop 2's own counter of completed levels, so the 7 appears though no level
    // record was stored.
    EXPECT_EQ(text("Canvas/Restaurant2/ProgressPlate/progress"), "7/50");
}

TEST_F(MapTest, ALevelUpWhileTheMapIsOpenShowsThePopupPaysOnceAndSendsSparksToTheTopBar) {
    openMap();
    // The 600 experience takes the top bar from level 1 to level 4 in one call, but the reward is
    // paid a single time: 3000 + 400 coins and 30 + 4 gems. No frame runs before the checks, so
    // popup, payment and cleared flag must be done when the call returns.
    GlobalFunctions::AddGameXP(600);
    const std::string popup = "Canvas/LevelUp/";
    EXPECT_EQ(text(popup + "Level/LevelNbr"), "2");
    EXPECT_EQ(text(popup + "Coins/CoinsValue"), "400");
    EXPECT_EQ(text(popup + "Gems/GemsValue"), "4");
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3400);
    EXPECT_EQ(GlobalFunctions::GetGems(), 34);
    EXPECT_EQ(text("Canvas/TopBar/LevelContainer/txtLvl"), "4");
    EXPECT_EQ(text("Canvas/TopBar/XpContainer/txtXp"), "600/832");
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 0);
    ASSERT_TRUE(shown("Canvas/CoinEffect"));
    ASSERT_TRUE(shown("Canvas/GemsEffect"));
    EXPECT_EQ(find("Canvas/CoinEffect")->position().z, -100);
    const eng::Vec3 gemsTarget = find("Canvas/TopBar/GemsContainer/GemsImg")->position();
    driver->runFor(0.5);
    eng::Vec3 halfway = find("Canvas/GemsEffect")->position();
    // Compares horizontal distances only: after half a second the gem effect must be nearer to the
    // top bar's icon than the value on the popup is.
    EXPECT_LT(std::abs(halfway.x - gemsTarget.x),
              std::abs(find(popup + "Gems/GemsValue")->position().x - gemsTarget.x));
    driver->runFor(1.0);
    EXPECT_FALSE(shown("Canvas/CoinEffect"));  // arrived
    EXPECT_FALSE(shown("Canvas/GemsEffect"));
    ASSERT_TRUE(tap(popup + "Card/btnCollect"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/LevelUp"));
    EXPECT_EQ(GlobalFunctions::GetCoins(), 3400);  // the popup only shows what was paid
}

TEST_F(MapTest, ExperienceEarnedInALevelWaitsForTheNextGainOnTheMap) {
    // 60 is past the 52 shown as the first goal on a fresh top bar, so the flag is set. Opening
    // the map doesn't act on it; the gain of 1 afterwards does, at a total of 61.
    GlobalFunctions::AddGameXP(60);  // during a level: no map
    EXPECT_EQ(prefs().getInt("ShowLevelUp"), 1);
    openMap();
    EXPECT_FALSE(shown("Canvas/LevelUp"));
    GlobalFunctions::AddGameXP(1);
    EXPECT_TRUE(shown("Canvas/LevelUp"));
    EXPECT_EQ(text("Canvas/LevelUp/Level/LevelNbr"), "2");
}

}  // namespace

namespace {

// A store repaired at start (here: its file emptied, the backup restored) tells the player so on the
// first map, once; the notice closes by its button or the back key and the progress is the backup's.
TEST_F(MapFixture, ARepairedStoreShowsItsNoticeOnTheFirstMapOnly) {
    TempFolder folder;
    const std::string path = folder.file("prefs.sqlite");
    {
        auto store = eng::SqlitePreferenceStore::open(path);
        store->setInt("GlobalCoins", 777);
        store->setInt("setInitialCoinsGems", 1);
    }
    eng::SqlitePreferenceStore::open(path);  // a healthy start: the backup holds the coins
    std::ofstream(path, std::ios::trunc).close();
    // SQLite can hold recent writes in the -wal file beside the database, so it is removed too and
    // the coins can only come from the backup.
    std::filesystem::remove(path + "-wal");
    // Each round opens the emptied file and so gets a repair of its own, which is why the notice
    // comes back in the second round although the first one closed it.
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "button");
        eng::PreferenceStore::install(eng::SqlitePreferenceStore::open(path));
        // The marks that SetUp made went to the store installed at that time, so this one needs
        // its own.
        markTutorialsFinished();  // the notice alone, with no lesson over it
        openMap();
        ASSERT_TRUE(shown("ProgressNotice"));
        EXPECT_NE(text("ProgressNotice/Card/txtMessage").find("restored from the last backup"),
                  std::string::npos);
        EXPECT_EQ(text("Canvas/TopBar/CoinsContainer/txtCoins"), "777");
        if (byBackKey)
            eng::BackButton::press(driver->engine());
        else
            ASSERT_TRUE(tap("ProgressNotice/Card/btnOk"));
        driver->step();
        EXPECT_FALSE(shown("ProgressNotice"));
        openMap();  // the map again in the same session: nothing more to say
        EXPECT_FALSE(shown("ProgressNotice"));
        // Takes the store out of use before its file is emptied again, so the next round starts
        // from the same damage as the first.
        eng::PreferenceStore::install(nullptr);
        std::ofstream(path, std::ios::trunc).close();
        std::filesystem::remove(path + "-wal");
    }
}

// Guards against a notice that comes up at any start, which the repair test above would not catch.
TEST_F(MapFixture, AHealthyStoreShowsNoNotice) {
    openMap();
    EXPECT_FALSE(shown("ProgressNotice"));
}

}  // namespace
