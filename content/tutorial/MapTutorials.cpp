// The map's lesson in two parts, and the decor room's. Part one, on a new player's first visit, leads
// from the street into the first level; part two, back from that level, shows the workshop and leads
// into the next level. Steps are pressed through the highlight: each names the real button it presses.
#include "content/tutorial/TutorialScript.h"

namespace {

using Use = TutorialStep::Use;

// The popups the lessons work in, as they lie under the canvas.
const std::string kWorkshop = "KitchenUpgrades/";
const std::string kDecorPopup = "InteriorUpgradePopup/";
// The sentence over the workshop: on the map's top bar, clear of everything the workshop shows.
constexpr eng::Vec2 kOverWorkshop{0, 4.35f};

TutorialStep press(int n, int next, std::vector<std::string> buttons, std::string say, eng::Vec2 card,
                   int backTo = -1) {
    TutorialStep s;
    s.backTo = backTo;
    s.number = n;
    s.next = next;
    s.use = Use::press;
    s.focus = std::move(buttons);
    s.say = std::move(say);
    s.card = card;
    return s;
}

}  // namespace

const TutorialScript& mapTutorial() {
    static const TutorialScript script{
        // Part one: the first visit.
        press(0, 1, {"Restaurant1"}, "Welcome to Glimmora! Tap your FASHION STORE to open it.", {2.6f, 3.5f}),
        // Closing a popup on the way (the back key) goes back to the street.
        press(1, 2, {"PrePlay/Card/PlayBtn"}, "Tap PLAY to pick a level.", {0, -1.9f}, 0),
        press(2, -1, {"Levels/Card/LevelsView/Content/Level1"}, "Tap level 1 and open the doors!", {0, 3.9f},
              0),
        // Part two, back from level 1: the workshop opens at step 3 (again at 5 after its purchase). A
        // closed workshop opens again; once bought, closing it any way leads on to the pre-play popup.
        press(3, 4, {kWorkshop + "BG/Items/Restaurant1/BurgerDish"},
              "This is your WORKSHOP. Tap the DRESS STANDS.", kOverWorkshop, 3),
        [] {
            TutorialStep s =
                press(4, 5,
                      // The next step's panel: level 2 for a new player, level 3 if the stand was bought.
                      {kWorkshop + "BG/UpgradeArea/Restaurant1/BurgerDish/level2/mainItems/Button",
                       kWorkshop + "BG/UpgradeArea/Restaurant1/BurgerDish/level3/mainItems/Button"},
                      "Tap UPGRADE: a second stand lets you make two dresses at once.", kOverWorkshop, 3);
            s.resumeHere = true;  // bought: a later visit goes on from closing the workshop
            return s;
        }(),
        press(5, 6, {kWorkshop + "BG/btnContinue"}, "Well done! Tap DONE to go back to your shop.",
              kOverWorkshop, 6),
        press(6, 7, {"PrePlay/Card/PlayBtn"}, "Tap PLAY for your next level.", {0, -1.9f}, 6),
        press(7, -1, {"Levels/Card/LevelsView/Content/Level2"}, "Tap level 2!", {0, 3.9f}, 6),
    };
    return script;
}

// The decor room of the shop just played: one decor item bought, then back to the map. A closed decor
// popup takes the lesson back to choosing the item.
const TutorialScript& interiorTutorial() {
    static const TutorialScript script = [] {
        std::vector<std::string> plants, buy;
        for (int shop = 1; shop <= 4; ++shop) {
            const std::string group = "Restaurant" + std::to_string(shop);
            plants.push_back("RestaurantBG/" + group + "/Plants");
            // The panel of the plants' next level: level 0's for a new player.
            for (int level = 0; level < 3; ++level)
                buy.push_back(kDecorPopup + "Card/UpgradeArea/" + group + "/Plants/level" +
                              std::to_string(level) + "/btnUpgrade");
        }
        TutorialStep bought =
            press(1, 2, buy, "Tap UPGRADE: customers wait longer in a lovelier shop.", {0, 4.2f}, 0);
        bought.resumeHere = true;  // bought: a later visit goes on from the way back
        return TutorialScript{
            press(0, 1, plants, "Make your shop lovelier! Tap the {title}.", {0, -2.6f}),
            bought,
            press(2, -1, {"btnBack"}, "Lovely! Tap BACK TO MAP to carry on.", {0, -2.6f}),
        };
    }();
    return script;
}
