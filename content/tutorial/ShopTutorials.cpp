// The lessons of the guided shop levels, step by step. Steps are numbered per shop across its levels;
// the number a level starts at, and what its customers order meanwhile, are the tutorial's rules
// (game/tutorial/TutorialLevels). A customer comes in at the start of a level's lesson and again at
// each step marked `releaseCustomer`.
#include <algorithm>

#include "content/tutorial/TutorialScript.h"

namespace {

using Use = TutorialStep::Use;

const std::string K = "Kitchen/";
const std::string Made = "DishesContainer/DishesLeft/";
const std::string Ready = "DishesContainer/DishesRight/";
const std::vector<std::string> kBelt{"Kitchen/RollingBand/BandItem1", "Kitchen/RollingBand/BandItem2",
                                     "Kitchen/RollingBand/BandItem3"};
const eng::Vec2 kOverPopup{0, 4.35f};

TutorialStep tap(int n, int next, std::string path, std::string say) {
    TutorialStep s;
    s.number = n;
    s.next = next;
    s.focus = {std::move(path)};
    s.say = std::move(say);
    return s;
}

TutorialStep handOver(int n, int next, std::string path, std::string say, bool nextCustomer) {
    TutorialStep s = tap(n, next, std::move(path), std::move(say));
    s.waitForCustomer = true;
    s.releaseCustomer = nextCustomer;
    return s;
}

TutorialStep waitingFor(TutorialStep s) {
    s.waitForCustomer = true;
    return s;
}

TutorialStep fromBelt(int n, int next, std::string say) {
    TutorialStep s;
    s.number = n;
    s.next = next;
    s.focus = kBelt;
    s.beltOrder = true;
    s.waitForCustomer = true;
    s.say = std::move(say);
    s.waitText = "Wait for it to come along the belt.";
    return s;
}

// An explanation with the thing it is about in the light; the lesson of a level that is only this
// explanation shows it once the customer has ordered, so the order it speaks of is in sight.
TutorialStep explain(int n, int next, std::string path, std::string say, bool afterTheOrder = true) {
    TutorialStep s = tap(n, next, std::move(path), std::move(say));
    s.use = Use::ok;
    s.waitForCustomer = afterTheOrder;
    return s;
}

// A booster lesson over the booster popup: the booster's card in the light, its use button (or buy
// button, with no stock left) pressed through it.
TutorialStep booster(int n, const std::string& panel, std::string say) {
    TutorialStep s;
    s.number = n;
    s.use = Use::press;
    s.focus = {"MissionPopup/Card/" + panel};
    s.press = {"MissionPopup/Card/" + panel + "/btn-use", "MissionPopup/Card/" + panel + "/btn-buy"};
    s.say = std::move(say);
    s.card = kOverPopup;
    return s;
}

TutorialScript fashionStore() {
    TutorialStep discard =
        tap(21, -1, Made + "BurgerDish1", "Nobody asked for a dress: double tap the form to clear it.");
    discard.use = Use::doubleTap;
    return {
        // Level 1: a dress, then jewels and a small order from the belt.
        tap(0, 1, K + "BurgerBunTap", "A customer wants a dress! Tap the STAND to set out a dress form."),
        tap(1, 2, K + "BurgerTap", "Tap the FABRIC to sew a dress."),
        tap(2, 3, K + "BurgerPan1/BurgerMeat",
            "When the clock is full, tap the dress to put it on the form."),
        handOver(3, 4, Made + "BurgerDish1", "Tap the dress to hand it to the customer.", true),
        tap(4, 5, K + "JewelleryTap", "The next customer wants jewels. Tap the JEWELS case."),
        handOver(5, 6, Ready + "Jewellery1", "When the jewels shine, tap them to hand them over.", false),
        fromBelt(6, 7, "This customer wants something from the belt too: tap it."),
        explain(7, -1, "TopBar/CoinsContainer/CoinBarTrack",
                "Serve everyone before they lose patience and reach the coin goal!", false),
        // Level 2: shirts, and clearing a form nobody wants.
        tap(8, 9, K + "HotDogBunTap", "This customer wants a shirt. Tap the HANGER."),
        tap(9, 10, K + "HotDogSausageTap", "Tap the YARN to knit a shirt."),
        tap(10, 11, K + "HotDogPan1/Sausage",
            "When the clock is full, tap the shirt to put it on its hanger."),
        handOver(11, 20, Made + "HotDogDish1", "Tap the shirt to hand it over.", false),
        tap(20, 21, K + "BurgerBunTap", "Tap the STAND once more."),
        discard,
        // Levels 3 and 4: trimmings.
        explain(12, -1, K + "Ketchup",
                "New trimmings: RIBBON and BROOCH. Put the shirt out, then add what the order shows."),
        explain(13, -1, K + "Tomato",
                "More trimmings: HEELS and a HAT. Dress up each piece as the order shows."),
        // Levels 5 to 7: each booster when it is first offered.
        booster(14, "noBurnBoost", "New booster: NO BURNING. Tap USE and nothing burns in this level."),
        booster(15, "profitBoost", "New booster: TRIPLE PAY. Tap USE and every order pays three times."),
        booster(16, "fastCooking", "New booster: FAST WORK. Tap USE and everything is made faster."),
        // Levels 8 to 10: the belt, the decor, a level where nothing may burn.
        explain(17, -1, K + "RollingBand",
                "The belt brings new arrivals. A small bubble asks for one: tap it on the belt."),
        explain(18, -1, "TopBar/CoinsContainer/CoinBarTrack",
                "Quick service earns tips. Decor from your shop's room adds patience, tips and coins."),
        explain(19, -1, "TopBar/LevelTypeContainer",
                "Nothing may burn here: take every piece off its machine in time."),
    };
}

TutorialScript makeUpShop() {
    return {
        // Level 1: a lipstick with glitter, then one more with a small order.
        tap(0, 1, K + "PastaPlateTap", "A customer wants a lipstick! Tap the CASE to set out a tray."),
        tap(1, 2, K + "PastaTap", "Tap the COLOUR to mix a lipstick."),
        tap(2, 3, K + "PastaPan1/Pasta", "When the clock is full, tap the lipstick to put it in the tray."),
        tap(3, 4, K + "Cheese", "Tap the GLITTER to finish the lipstick."),
        handOver(4, 5, Made + "PastaDish1", "Tap the lipstick to hand it to the customer.", true),
        fromBelt(5, 6, "The next customer wants something from the belt: tap it."),
        explain(6, -1, K + "PastaTap", "Now make the lipstick on your own: tray, colour, glitter.", false),
        // Level 2: nail art, then lotions from the machine.
        tap(7, 8, K + "SalmonMeatTap/SalmonPlateTap", "This customer wants nail art. Tap the TRAY."),
        tap(8, 9, K + "SalmonMeatTap", "Tap the VARNISH to paint the nails."),
        waitingFor(tap(9, 10, K + "SalmonPan1/Salmon",
                       "When the clock is full, tap the nail art to put it in the tray.")),
        tap(10, 11, K + "Cheese", "Tap the GLITTER to finish it."),
        handOver(11, 12, Made + "SalmonDish1", "Tap the nail art to hand it over.", true),
        tap(12, 13, K + "SoupTap", "The next customer wants a lotion. Tap the LOTION machine."),
        [] {
            TutorialStep s = handOver(13, -1, Ready + "SmallSoup1", "Tap a lotion to hand it over.", false);
            s.waitText = "The machine is filling the lotions…";
            return s;
        }(),
        // Levels 3 and 4: more finishes.
        explain(14, -1, K + "Herbs", "New finishes: MIRROR and FOAM. Add each finish the order shows."),
        explain(15, -1, K + "Chilli", "New finish: GLOSS. Look closely at every order."),
    };
}

TutorialScript jewelleryShop() {
    return {
        // Level 1: a ring with a diamond, then a small order.
        tap(0, 1, K + "SpringRollsPlateTap", "A customer wants a ring! Tap the TRAY."),
        tap(1, 2, K + "SpringRollsTap", "Tap the SILVER to shape a ring."),
        tap(2, 3, K + "SpringRollsPan1/SpringRolls",
            "When the clock is full, tap the ring to put it on the tray."),
        tap(3, 4, K + "Rice", "Tap the DIAMOND to set it in the ring."),
        handOver(4, 5, Made + "SpringRollsDish1", "Tap the ring to hand it to the customer.", true),
        fromBelt(5, -1, "The next customer wants something from the belt: tap it, then make the ring!"),
        // Level 2: a crown, then bead strings from the machine.
        tap(6, 7, K + "PinkBoxTap", "This customer wants a crown. Tap the GIFT BOX."),
        tap(7, 8, K + "ChickenWingsTap", "Tap the GOLD to shape a crown."),
        waitingFor(tap(8, 9, K + "ChickenWingsPan1/ChickenWings",
                       "When the clock is full, tap the crown to put it in the box.")),
        tap(9, 10, K + "Rice", "Tap the DIAMOND to set it in the crown."),
        handOver(10, 11, Made + "ChickenWingsDish1", "Tap the crown to hand it over.", true),
        tap(11, 12, K + "ChineseSoupTap", "The next customer wants beads. Tap the BEADS machine."),
        [] {
            TutorialStep s =
                handOver(12, -1, Ready + "SmallChineseSoup1", "Tap a bead string to hand it over.", false);
            s.waitText = "The machine is threading the beads…";
            return s;
        }(),
        // Level 3: watches, which go on any tray.
        tap(13, 14, K + "SpringRollsPlateTap", "Watches go on any tray. Tap the TRAY."),
        tap(14, 15, K + "ShrimpsTap", "Tap the GEARS to build a watch."),
        waitingFor(tap(15, 16, K + "ShrimpsPan1/Shrimps",
                       "When the clock is full, tap the watch to put it on the tray.")),
        tap(16, 17, K + "Rice", "Tap the DIAMOND to set it in the watch."),
        handOver(17, -1, Made + "SpringRollsDish1", "Tap the watch to hand it over.", false),
        // Levels 4 and 5: more stones.
        explain(18, -1, K + "SoySauce", "New stone: MOON. Set every stone the order shows."),
        explain(19, -1, K + "Broccoli", "New stone: CLOVER. Rings now take up to three stones."),
    };
}

TutorialScript accessoriesShop() {
    return {
        // Level 1: a handbag with a rose, then a small order.
        tap(0, 1, K + "RectangledDishesTap", "A customer wants a handbag! Tap the BAG stand."),
        tap(1, 2, K + "RectangledWafflesTap", "Tap the LEATHER to make a handbag."),
        tap(2, 3, K + "RectangledWafflesPan1/SquaredWaffle",
            "When the clock is full, tap the handbag to put it on the stand."),
        tap(3, 4, K + "Strawberry", "Tap the ROSE to trim the handbag."),
        handOver(4, 5, Made + "RectangledWafflesDish1", "Tap the handbag to hand it to the customer.", true),
        fromBelt(5, -1, "The next customer wants something from the belt: tap it, then make the handbag!"),
        // Level 2: a top hat, then glasses from the display.
        tap(6, 7, K + "RoundDishesTap", "This customer wants a top hat. Tap the HATBOX."),
        tap(7, 8, K + "RoundWafflesTap", "Tap the FELT to make a top hat."),
        waitingFor(tap(8, 9, K + "RoundWafflesPan1/RoundWaffle",
                       "When the clock is full, tap the hat to put it in the box.")),
        tap(9, 10, K + "Strawberry", "Tap the ROSE to trim the hat."),
        handOver(10, 11, Made + "RoundWafflesDish1", "Tap the hat to hand it over.", true),
        handOver(11, -1, Ready + "Accessories",
                 "The next customer wants glasses. Tap the GLASSES when they are ready.", false),
        // Levels 3 to 6: more trims.
        explain(12, -1, K + "WhipCream",
                "New trim: FEATHER. Pieces now take two trims: add what the order shows."),
        explain(13, -1, K + "TubeCream", "New trim: TAG. Look closely at every order."),
        explain(14, -1, K + "Blueberry", "New trim: SAPPHIRE. Pieces now take three trims."),
        explain(15, -1, K + "Raspberry", "New trim: BOW. The finest pieces take four trims."),
    };
}

}  // namespace

const TutorialScript& shopTutorial(int shop) {
    static const TutorialScript scripts[] = {fashionStore(), makeUpShop(), jewelleryShop(),
                                             accessoriesShop()};
    return scripts[std::clamp(shop, 1, 4) - 1];
}
