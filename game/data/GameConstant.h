/*
 * Gathers the tuning values that the rest of the game reads by name. The numbers and tables are
 * constexpr, so they can serve in constant expressions such as array sizes, and a change reaches
 * other code only when it is compiled again. The address functions work differently: they look
 * into the installed content at run time. RestaurantsNumber sizes the per-shop arrays, while the
 * unlock prices have one row fewer, since they start at shop 2.
 */
#pragma once
// The fixed numbers of the game under their names, and the small read-only tables. The four addresses
// the game opens are deployment settings (content/settings.json), so they are read from the installed
// links rather than compiled in.

#include <array>
#include <string>
#include <string_view>

class GameConstant {
  public:
    // --- addresses (settings; empty until content is installed) ---
    static const std::string& EMAIL_LINK();
    // The reference points into the installed links, so it must not be kept beyond
    // GameContent::uninstall.
    static const std::string& RATING_LINK();
    static const std::string& FB_LINK();
    static const std::string& FB_GAME_SHARE_LINK();
    static const std::string& PRIVACY_LINK();
    static const std::string& ADS_PRIVACY_LINK();

    // --- wallet, experience and social rewards ---
    static constexpr int STARTING_COINS = 3000;
    // The starting amounts and the coin and gem pairs below, down to the XP level bonus, all stand
    // at 100 coins to one gem: 3000 to 30, 200 to 2, 100 to 1. The values aren't linked, so
    // changing one side alone breaks that ratio.
    static constexpr int STARTING_GEMS = 30;
    static constexpr int REWARDED_COINS = 200;
    static constexpr int REWARDED_GEMS = 2;
    static constexpr int FB_CONNECT_COINS = 100;
    static constexpr int FB_CONNECT_GEMS = 1;
    static constexpr int FB_LIKE_COINS = 200;
    static constexpr int FB_LIKE_GEMS = 2;
    static constexpr int FB_SHARE_COINS = 200;
    static constexpr int FB_SHARE_GEMS = 2;
    static constexpr int FB_INVITE_COINS = 200;
    static constexpr int FB_INVITE_GEMS = 2;
    static constexpr int maxXPLevel = 40;
    // A double, so a product with a whole number is a double too and needs rounding where whole
    // points are wanted. 1.3 has no exact binary form, so cutting off the fraction can come out
    // one too low.
    static constexpr double XPGrowthModifier = 1.3;
    static constexpr int XPCoinsLevelBonus = 200;
    static constexpr int XPGemsLevelBonus = 2;

    // --- level play ---
    static constexpr float CUSTOMER_SPEED = 1.0f;
    static constexpr int customerInvokeTime = 6;
    static constexpr int TIME_SMALL_BANNER = 4;
    // A fraction of 1, not a percentage: 0.8 stands for 80 in 100.
    static constexpr double RollingBandChance = 0.8;
    static constexpr int standardTipBonus = 1;
    static constexpr int profitBoostMultiplier = 2;
    static constexpr int comboDishesCoins = 2;
    // A float like GameSetting::countComboTimer, so the two can be compared without conversion.
    static constexpr float comboMaxTime = 3.0f;
    static constexpr int comboMaxMultiplier = 6;
    // Equal to comboMaxMultiplier at present but a separate value; changing one leaves the other
    // as it is.
    static constexpr int comboMaxMultiplierGold = 6;
    static constexpr int BURN_FOOD_VALUE = 2;
    static constexpr float BAND_ITEM_SPEED = 0.4f;
    static constexpr int bandItemsInvokeTime = 6;

    // --- boosters and the continue offer ---
    static constexpr int noBurnBoostLevelShow = 5;
    // The three booster levels are consecutive, 5, 6 and 7, but each is set on its own.
    static constexpr int profitBoostLevelShow = 6;
    static constexpr int fastCookBoostLevelShow = 7;
    static constexpr int noBurnBoostGemCost = 20;
    static constexpr int profitBoostGemCost = 30;
    static constexpr int fastCookBoostGemCost = 25;
    static constexpr int noBurnBoostValueOnPurchase = 3;
    static constexpr int profitBoostValueOnPurchase = 3;
    static constexpr int fastCookBoostValueOnPurchase = 3;
    // This and the next two values make up one offer: 10 gems against 30 of time and 2 customers.
    // GameSetting::customerBuyTimeActivated is the flag that goes with it, and level load clears
    // it.
    static constexpr int customerBuyTimeGems = 10;
    static constexpr int customerBuyTimeRecieve = 30;
    static constexpr int customerBuyTimeCustomers = 2;

    // --- shops and upgrades ---
    static constexpr int RestaurantsNumber = 4;
    // Matches the interior catalogue, where an item has levels 0 to 3 and level 0 is the state
    // before buying. That leaves three purchases per item.
    static constexpr int maxInteriorUpgradeLevelPerItem = 3;

    // --- the level of its shop from which a kitchen item is in play ---
    // shop 1
    static constexpr int burgersUnlockLevel = 1;
    // The level is inclusive: 2 means absent in level 1 and in play from level 2 on. The lines
    // aren't sorted by level.
    static constexpr int hotdogUnlockLevel = 2;
    static constexpr int tomatoUnlockLevel = 4;
    static constexpr int mustardAndKetchupUnlockLevel = 3;
    static constexpr int lettuceUnlockLevel = 4;
    // shop 2
    static constexpr int salmonUnlockLevel = 2;
    static constexpr int soupUnlockLevel = 2;
    static constexpr int lemonUnlockLevel = 2;
    // Each shop has exactly one item at level 1: burgers, cheese, rice and strawberry. Raising one
    // of these would leave that shop's first level without a single item from this list.
    static constexpr int cheeseUnlockLevel = 1;
    static constexpr int chilliUnlockLevel = 4;
    static constexpr int mayoUnlockLevel = 3;
    static constexpr int herbsUnlockLevel = 3;
    // shop 3
    static constexpr int chickenWingsUnlockLevel = 2;
    // Separate from soupUnlockLevel of shop 2, though both are 2 now; chineseMayoUnlockLevel and
    // mayoUnlockLevel are a pair of the same kind.
    static constexpr int chineseSoupUnlockLevel = 2;
    static constexpr int shrimpsUnlockLevel = 3;
    static constexpr int riceUnlockLevel = 1;
    static constexpr int broccoliUnlockLevel = 5;
    static constexpr int soySauceUnlockLevel = 4;
    static constexpr int tomatoSauceUnlockLevel = 2;
    static constexpr int chineseMayoUnlockLevel = 3;
    // shop 4
    static constexpr int accessoriesUnlockLevel = 2;
    static constexpr int roundWaffleUnlockLevel = 2;
    static constexpr int creamUnlockLevel = 3;
    static constexpr int honeyUnlockLevel = 2;
    static constexpr int tubeCreamUnlockLevel = 4;
    // The highest value in these lists, so from level 6 on every item listed for any of the shops
    // is in play.
    static constexpr int raspberryUnlockLevel = 6;
    static constexpr int blueberryUnlockLevel = 5;
    static constexpr int strawberryUnlockLevel = 1;

    // --- tables; per-shop arrays are indexed by shop number - 1 ---
    static constexpr std::array<std::string_view, RestaurantsNumber> RESTAURANT_NAME{
        "FASHION STORE", "MAKE-UP SHOP", "JEWELLERY SHOP", "ACCESSORIES SHOP"};

    // The size is fixed at 5: a sixth text doesn't compile until it is raised, and removing one
    // without lowering it leaves an empty text at the end.
    static constexpr std::array<std::string_view, 5> LoadingDescriptions{
        "Upgrade your Shop Tools & Table to serve more Clients!",
        "Upgrade your Shop Interior to get Bonuses & Faster Serving time!",
        "Login with Facebook & play with friends & get extra coins!",
        "Watch Videos in the Shops Area & get free coins & gems!",
        "Fashionista, are you ready for a Shopping Spree?",
    };

    // Shop 3, for example, reads entry 2, which is 14.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_KITCHEN_UPGRADES{10, 12, 14, 10};
    // 12 is four decor items times maxInteriorUpgradeLevelPerItem, 3. It is written out, so a
    // change to either factor must be carried over by hand.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_INTERIOR_UPGRADES{12, 12, 12, 12};
    // GameLevelsDB::level takes its limit from the loaded records and not from this table, so the
    // two have to be kept in step.
    static constexpr std::array<int, RestaurantsNumber> RESTAURANT_MAX_LEVELS{50, 50, 50, 50};

    // Row s - 2 is the price of unlocking shop s: {coins, gems}, both paid.
    static constexpr std::array<std::array<int, 2>, 3> RestaurantUnlockPrice{{
        {5000, 400},
        {10000, 750},
        {25000, 1200},
    }};

    // Row i is the reward of achievement i: {coins, gems, experience}.
    static constexpr std::array<std::array<int, 3>, 23> AchievementList{{
        {100, 2, 10}, {200, 3, 25},  {300, 4, 40}, {400, 5, 55}, {300, 2, 40},    {400, 3, 50},
        {500, 4, 60}, {300, 2, 40},  {400, 3, 50}, {500, 4, 60}, {1000, 15, 100}, {300, 4, 60},
        {400, 3, 70}, {600, 2, 80},  {300, 3, 50}, {400, 4, 60}, {500, 5, 70},    {300, 2, 40},
        {500, 5, 50}, {700, 10, 90}, {300, 3, 30}, {500, 5, 50}, {700, 7, 70},
    }};
};
