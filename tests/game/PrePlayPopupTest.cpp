// The pre-play popup: its figures for a fresh game and a game in progress, the animation of its rings
// and sliders, and its ways on (level list, workshop, interior room).
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "engine/os/BackButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/flow/PrePlayPopup.h"
#include "game/meta/TopMenuMap.h"

namespace {

// Drives the real map scene by taps and saved preferences and reads the pre-play popup back
// through its texts, fills and public fields. A test writes its preferences first, then opens the
// map, then taps a shop, because the popup shows what was stored when it opened. Rings and sliders
// grow over time, so their final values are read only after the driver has run for a while. The
// later tests follow the ways out of the popup: level list, workshop, interior room and back key.
class PrePlayPopupTest : public MapFixture {
  protected:
    // The map open and shop 1's popup up.
    PrePlayPopup& openShop(int shop = 1) {
        openMap();
        EXPECT_TRUE(tap("Canvas/Restaurant" + std::to_string(shop)));
        driver->step();
        // The reference is good only while the popup is open; tests that close it ask
        // PrePlayPopup::instance again.
        return *PrePlayPopup::instance;
    }
    std::string card(const std::string& path) { return text("Canvas/PrePlay/Card/" + path); }
    float fill(const std::string& row) {
        eng::SceneObject* o = find("Canvas/PrePlay/Card/" + row + "/Fill");
        auto* image = o ? o->getComponent<eng::Image>() : nullptr;
        // A missing row or image gives -1, which no real fill amount equals, so it fails the
        // comparison and is not mistaken for an empty bar.
        return image ? image->fillAmount() : -1;
    }
};

// The fraction is dropped, not rounded: 7 of 12 is 58.33 and gives 58%, 2 of 3 is 66.67 and gives
// 66%. A negative count gives 0%. The 29 of 100 row guards the arithmetic: in double, 0.29 * 100
// falls just under 29 and would be cut to 28.
TEST(PrePlayPercentage, IsTheWholePercentCutTowardZero) {
    const struct {
        int count, maximum;
        const char* text;
    } table[] = {{0, 12, "0%"}, {-3, 12, "0%"},   {7, 12, "58%"},   {5, 50, "10%"}, {1, 3, "33%"},
                 {2, 3, "66%"}, {29, 100, "29%"}, {12, 12, "100%"}, {49, 50, "98%"}};
    for (const auto& row : table)
        EXPECT_EQ(PrePlayPopup::percentageText(row.count, row.maximum), row.text)
            << row.count << "/" << row.maximum;
}

TEST_F(PrePlayPopupTest, AFreshGameShowsNothingDoneYetAndTheWayToPlay) {
    PrePlayPopup& popup = openShop();
    // Three seconds is longer than the animations need, so a zero read afterwards means the target
    // is zero and not that the growth has yet to start.
    driver->runFor(3);
    EXPECT_EQ(card("preplayShopTitle"), "FASHION STORE");
    EXPECT_EQ(card("KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"), "0%");
    EXPECT_EQ(card("RestaurantLoaderTimerBlock/RestaurantLoaderPercentage"), "0%");
    EXPECT_EQ(card("interiorUpgradesLoaderTimerBlock/interiorUpgradesLoaderPercentage"), "0%");
    for (eng::Slider* s : {popup.BoostDishPriceSlider.get(), popup.BoostCookingTimeSlider.get(),
                           popup.TipsIncreaseSlider.get(), popup.ClientsWaitingTimeSlider.get()})
        EXPECT_EQ(s->value(), 0);
    EXPECT_EQ(popup.RestaurantLoaderTimer->fillAmount(), 0);
    EXPECT_EQ(card("nbrCompletedLevels/LvlNumber"), "0");
    EXPECT_EQ(card("Totals/totalCoins"), "0");
    EXPECT_TRUE(shown("Canvas/PrePlay/Card/PlayBtn"));
    EXPECT_TRUE(shown("Canvas/PrePlay/Card/upgradeKitchenBtn"));
    EXPECT_TRUE(shown("Canvas/PrePlay/Card/upgradeInteriorBtn"));
}

TEST_F(PrePlayPopupTest, AGameInProgressShowsItsFiguresAndTheRingsGrowToThem) {
    prefs().setInt("UnlockedRestaurant", 2);
    prefs().setInt("Restaurant2_NbrLevelsCompleted", 5);
    prefs().setInt("Restaurant2_Stars_3", 2);
    prefs().setInt("Restaurant2_Stars_2", 2);
    prefs().setInt("Restaurant2_Stars_1", 1);
    prefs().setInt("RESTAURANT_2_MAX_KITCHEN_UPGRADES", 6);   // of 12
    prefs().setInt("RESTAURANT_2_MAX_INTERIOR_UPGRADES", 7);  // of 12
    prefs().setInt("Aquarium_1", 0);  // the first-run guard of the decor levels: they are set already
    // The decor levels of shop 2 are 3, 1, 2 and, for the unset Plants_2, 0. As all four differ, a
    // figure taken from the wrong key shows up below.
    prefs().setInt("Aquarium_2", 3);
    prefs().setInt("Tables_2", 1);
    prefs().setInt("TV_2", 2);
    prefs().setInt("Plants_1", 3);  // another shop's decor
    prefs().setInt("Restaurant2_totalCoins", 1234);
    prefs().setInt("Restaurant2_totalGems", 12);
    prefs().setInt("Restaurant2_totalCustomers", 40);
    prefs().setInt("Restaurant2_totalDishes", 77);
    PrePlayPopup& popup = openShop(2);

    EXPECT_EQ(card("preplayShopTitle"), "MAKE-UP SHOP");
    // 5 completed levels of 50 make 10%, and the same share is kept as the fraction 0.1 for the
    // ring.
    EXPECT_EQ(card("RestaurantLoaderTimerBlock/RestaurantLoaderPercentage"), "10%");
    EXPECT_FLOAT_EQ(popup.RestaurantLevelsPercentage, 0.1f);
    EXPECT_EQ(card("KitchenUpgradesLoaderTimerBlock/KitchenUpgradesLoaderPercentage"), "50%");
    // 7 of 12 is cut to 58% in the text, while the ring further down must reach the uncut 7/12.
    EXPECT_EQ(card("interiorUpgradesLoaderTimerBlock/interiorUpgradesLoaderPercentage"), "58%");
    EXPECT_EQ(popup.AquariumLvl, 3);
    EXPECT_EQ(popup.PlantsLvl, 0);
    // Each decor level counts out of 3: aquarium 3 gives 1, tables 1 gives 1/3, and TV 2 gives
    // 2/3.
    EXPECT_FLOAT_EQ(popup.DishPricePercentage, 1.0f);
    EXPECT_FLOAT_EQ(popup.CookingTimePercentage, 1.0f / 3);
    EXPECT_FLOAT_EQ(popup.TipsIncreasePercentage, 2.0f / 3);
    EXPECT_EQ(card("nbrCompletedLevels/LvlNumber"), "5");
    EXPECT_FLOAT_EQ(fill("nbrCompletedLevels"), 0.1f);
    EXPECT_EQ(card("nbr3StarsLevels/LvlNumber"), "2");
    EXPECT_EQ(card("nbr1StarsLevels/LvlNumber"), "1");
    // The star rows are also measured against 50 levels: 2 / 50 = 0.04.
    EXPECT_FLOAT_EQ(fill("nbr2StarsLevels"), 0.04f);
    EXPECT_EQ(card("Totals/totalCoins"), "1234");
    EXPECT_EQ(card("Totals/totalGems"), "12");
    EXPECT_EQ(card("Totals/totalCustomerServed"), "40");
    EXPECT_EQ(card("Totals/totalDishServed"), "77");

    // Half a second in: each grows at its own speed and none passes its target.
    driver->runFor(0.5);
    // The kitchen ring grows by about 0.5 a second, so it is halfway to its target of 0.5. The
    // restaurant ring has already stopped at its 0.1.
    EXPECT_NEAR(popup.KitchenUpgradesLoaderTimer->fillAmount(), 0.25f, 0.02f);
    EXPECT_FLOAT_EQ(popup.RestaurantLoaderTimer->fillAmount(), 0.1f);
    // The dish price slider grows by about 0.7 a second and needs some 1.4 seconds to reach 1,
    // well within the 2.5 seconds run in total.
    EXPECT_NEAR(popup.BoostDishPriceSlider->value(), 0.35f, 0.02f);
    EXPECT_FLOAT_EQ(popup.BoostCookingTimeSlider->value(), 1.0f / 3);
    driver->runFor(2.0);
    EXPECT_FLOAT_EQ(popup.KitchenUpgradesLoaderTimer->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(popup.interiorUpgradesLoaderTimer->fillAmount(), 7.0f / 12);
    EXPECT_FLOAT_EQ(popup.BoostDishPriceSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(popup.TipsIncreaseSlider->value(), 2.0f / 3);
    EXPECT_EQ(popup.ClientsWaitingTimeSlider->value(), 0);
    // The slider's bar shows its value.
    EXPECT_FLOAT_EQ(popup.TipsIncreaseSlider->fillRect->fillAmount(), 2.0f / 3);
}

TEST_F(PrePlayPopupTest, OpeningByFlagClearsTheFlagSoItOpensOnce) {
    prefs().setInt("showPrePlay", 1);
    openMap();
    ASSERT_TRUE(PrePlayPopup::instance);
    // The flag lives in the preferences and would survive a scene change, so it has to be cleared
    // on opening and not on closing.
    EXPECT_EQ(prefs().getInt("showPrePlay"), 0);
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/btnClose"));
    driver->step();
    EXPECT_FALSE(PrePlayPopup::instance);
    // A second load of the map with the flag at 0 must leave the popup closed.
    driver->loadScene("Map");
    driver->stepFrames(2);
    EXPECT_FALSE(PrePlayPopup::instance);
}

TEST_F(PrePlayPopupTest, PlayOpensTheLevelListWhichCloses) {
    openShop();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->step();
    ASSERT_TRUE(shown("Canvas/Levels/Card/LevelsView/Content/Level1"));
    ASSERT_TRUE(tap("Canvas/Levels/Card/btnClose"));
    driver->step();
    // Closing the list removes only the list; the popup it was opened from is still there
    // underneath.
    EXPECT_FALSE(shown("Canvas/Levels"));
    EXPECT_TRUE(shown("Canvas/PrePlay"));
}

TEST_F(PrePlayPopupTest, TheBackKeyClosesThePopupOnTopFirst) {
    openShop();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/PlayBtn"));
    driver->step();
    // One press closes one popup: the first takes the level list, the second the pre-play popup
    // below it.
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown("Canvas/Levels"));
    EXPECT_TRUE(shown("Canvas/PrePlay"));
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown("Canvas/PrePlay"));
}

TEST_F(PrePlayPopupTest, TheWorkshopTakesItsFlagAndClosesIntoAFreshPrePlayPopup) {
    prefs().setInt("showKitchenUpgrade", 1);
    openMap();
    EXPECT_EQ(prefs().getInt("showKitchenUpgrade"), 0);
    // The workshop was opened by its flag, with no pre-play popup behind it, so leaving it has to
    // create one.
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnContinue"));
    driver->step();
    EXPECT_FALSE(shown("Canvas/KitchenUpgrades"));
    ASSERT_TRUE(PrePlayPopup::instance);

    // From the popup's own workshop button: the workshop opens over the pre-play popup, which stays,
    // and closing the workshop opens no second one.
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/upgradeKitchenBtn"));
    driver->step();
    EXPECT_TRUE(shown("Canvas/KitchenUpgrades"));
    EXPECT_TRUE(PrePlayPopup::instance);
    ASSERT_TRUE(tap("Canvas/KitchenUpgrades/BG/btnClose"));
    driver->stepFrames(2);
    // The popups are counted by name among the canvas's children, because PrePlayPopup::instance
    // refers to one popup and could not reveal a second.
    int popups = 0;
    eng::SceneObject* canvas = find("Canvas");
    for (size_t i = 0; i < canvas->childCount(); ++i) popups += canvas->child(i)->name() == "PrePlay";
    EXPECT_EQ(popups, 1);
}

TEST_F(PrePlayPopupTest, TheInteriorButtonGoesToTheRoomAndItsBackButtonToTheMap) {
    openShop();
    ASSERT_TRUE(tap("Canvas/PrePlay/Card/upgradeInteriorBtn"));
    driver->step();
    EXPECT_TRUE(shown("Canvas/Loading"));
    // The room comes only after the loading screen's hold, so the test waits for the scene and
    // does not count frames.
    ASSERT_TRUE(runUntilScene("InteriorUpgrade"));
    driver->step();
    // The shop chosen on the map must carry over into the room: shop 1 has the same title here as
    // on its popup.
    EXPECT_EQ(text("Canvas/RestaurantBG/Restaurant1/Room/Awning/ShopTitle"), "FASHION STORE");
    ASSERT_TRUE(tap("Canvas/btnBack"));
    ASSERT_TRUE(runUntilScene("Map"));
    driver->stepFrames(2);
    EXPECT_TRUE(TopMenuMap::instance);
}

}  // namespace
