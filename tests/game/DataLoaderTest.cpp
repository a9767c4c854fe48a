// The content loader: the real content loads, and each kind of bad record is refused with a message
// that names the file, the JSON path and the problem.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "game/data/ContentCheck.h"
#include "tests/game/DataContentFixture.h"

namespace {

using nlohmann::json;

// Reads the shipped folder in place rather than through a fixture copy, so nothing in this test
// may write to it. The counts are exact: 4 shops of 50 levels are 200 level records, and content
// that gains a shop or a level has to change the numbers here too.
TEST(DataLoader, RealContentLoadsWithoutErrors) {
    const ContentLoadResult result = ContentLoader::loadAll(DataContentFixture::realContent());
    EXPECT_TRUE(result.ok()) << errorsOf(result.problems);
    // Until the kitchens bring their dish catalogues, the only remarks are about those files.
    for (const ContentProblem& p : result.problems.all()) {
        // The loop walks errors and warnings alike, so an error that already failed the check
        // above is named here again with its own text.
        EXPECT_TRUE(p.warning) << p.text();
        // A warning about another file fails the test, which keeps new kinds of remarks from
        // slipping into the shipped content unnoticed.
        EXPECT_NE(p.file.find("data/dishes/restaurant"), std::string::npos) << p.text();
    }
    const GameContent& c = *result.content;
    ASSERT_EQ(c.levels.restaurantDB.size(), 4u);
    for (const RestaurantDB& shop : c.levels.restaurantDB) EXPECT_EQ(shop.levelDB.size(), 50u);
    EXPECT_EQ(c.kitchenUpgrades.KitchenUpgradeDB.size(), 4u);
    EXPECT_EQ(c.interiorUpgrades.InteriorUpgrade.size(), 4u);
    EXPECT_FALSE(c.links.EMAIL_LINK.empty());
}

// The fixture copies a catalogue for shop 1 alone, so this covers a mix of one filled shop and
// three without a dish file.
TEST(DataLoader, ContentWithSampleCatalogueLoadsWithoutErrors) {
    DataContentFixture content;
    const ContentLoadResult result = content.load();
    EXPECT_TRUE(result.ok()) << errorsOf(result.problems);
    // Four entries are expected although one catalogue file exists. ASSERT stops the test here on
    // a wrong size, because the lines below index entries 0 and 3.
    ASSERT_EQ(result.content->dishes.Restaurants.size(), 4u);
    // Entry 0 is shop 1: the list counts from 0, the shop numbers and file names from 1.
    EXPECT_EQ(result.content->dishes.Restaurants[0].dish.size(), 5u);
    // Shops without a catalogue file still carry the name plates look them up by.
    EXPECT_EQ(result.content->dishes.Restaurants[3].RestaurantName, "Restaurant4");
}

// One row of the tables below: a single change to otherwise good content and the message it must
// cause. The rows are filled by position, so a new or moved field here shifts the meaning of the
// values in the rows. The text pointers refer to string literals, which live as long as the
// program.
struct BadRecord {
    // Becomes the last part of the test's name, so within one table it must be unique and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    // Relative to the content folder, and the same spelling that the loader puts in front of its
    // messages.
    const char* file;
    // Indexes in the pointer count from 0, so /restaurantDB/0/levelDB/4 is level 5 of shop 1. A
    // last key that does not exist yet is added to its object, which is how the misspelt-field
    // rows work.
    const char* pointer;
    // An optional that holds a JSON null would write null into the field; std::nullopt is what
    // takes the entry out.
    std::optional<json> value;  // empty: remove the entry
    // Matched as plain text anywhere in the report, so a row may leave out the file name or the
    // end of the message, but punctuation and numbers must agree exactly.
    const char* expected;       // a fragment of one reported problem
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const BadRecord& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing of its own; it carries the row and gives the tables a common suite name, so that
// each of them runs the one test body below.
class DataLoaderRefuses : public ::testing::TestWithParam<BadRecord> {};

// Each row gets its own temporary copy of the content, so the change of one row cannot reach the
// next and the rows may run in any order or alone.
TEST_P(DataLoaderRefuses, NamingFilePathAndProblem) {
    const BadRecord& bad = GetParam();
    DataContentFixture content;
    // Removing an array element moves the later ones up. A row that takes out an entry before the
    // end can therefore cause further problems besides the one it names.
    content.patch(bad.file, bad.pointer, bad.value);
    const ContentLoadResult result = content.load();
    // Refusal and wording are checked apart: a change that yields the right text merely as a
    // warning fails here.
    EXPECT_FALSE(result.ok());
    // Looks for one fragment and ignores other problems in the report, since one change may break
    // several rules. How many are reported is checked by the tests on error counts further down.
    EXPECT_NE(result.problems.report().find(bad.expected), std::string::npos)
        << "expected a problem containing\n  " << bad.expected << "\ngot\n"
        << result.problems.report();
}

// Level 5 of shop 1 has star1 at 16, so star2 set to 5 reports 5 <= 16; the 18 <= 18 row shows
// that equal thresholds are refused too. In timerWithoutTime the change is to levelType, yet the
// message names levelTime, because type 2 turns that level's existing time into a bad one.
// levelMissing takes index 49, the last of 50, so 49 remain and no other level's LevelNumber falls
// out of place. labelOutOfPlace puts 6 at index 4, where 5 belongs.
INSTANTIATE_TEST_SUITE_P(
    Levels, DataLoaderRefuses,
    ::testing::Values(
        BadRecord{"star2NotAboveStar1", "data/levels.json", "/restaurantDB/0/levelDB/4/star2", 5,
                  "data/levels.json: /restaurantDB/0/levelDB/4/star2: must be above star1 (5 <= 16)"},
        BadRecord{"star3NotAboveStar2", "data/levels.json", "/restaurantDB/1/levelDB/0/star3", 18,
                  "data/levels.json: /restaurantDB/1/levelDB/0/star3: must be above star2 (18 <= 18)"},
        BadRecord{"star1Zero", "data/levels.json", "/restaurantDB/0/levelDB/4/star1", 0,
                  "/restaurantDB/0/levelDB/4/star1: must be above 0"},
        BadRecord{"fourDishes", "data/levels.json", "/restaurantDB/2/levelDB/9/maxDishesPerCustomer", 4,
                  "/restaurantDB/2/levelDB/9/maxDishesPerCustomer: must be 1, 2 or 3 (4)"},
        BadRecord{"noDishes", "data/levels.json", "/restaurantDB/2/levelDB/9/maxDishesPerCustomer", 0,
                  "/restaurantDB/2/levelDB/9/maxDishesPerCustomer: must be 1, 2 or 3 (0)"},
        BadRecord{"maxFoodIdZero", "data/levels.json", "/restaurantDB/3/levelDB/0/maxFoodId", 0,
                  "/restaurantDB/3/levelDB/0/maxFoodId: must be at least 1"},
        BadRecord{"timerWithoutTime", "data/levels.json", "/restaurantDB/0/levelDB/0/levelType", 2,
                  "/restaurantDB/0/levelDB/0/levelTime: must be above 0 on a timer level"},
        BadRecord{"unknownType", "data/levels.json", "/restaurantDB/0/levelDB/4/levelType", 5,
                  "/restaurantDB/0/levelDB/4/levelType: must be 1, 2, 3 or 4 (5)"},
        BadRecord{"noPatience", "data/levels.json", "/restaurantDB/0/levelDB/4/customerWaitingTime", 0,
                  "/restaurantDB/0/levelDB/4/customerWaitingTime: must be above 0"},
        BadRecord{"negativeTime", "data/levels.json", "/restaurantDB/0/levelDB/4/levelTime", -10,
                  "/restaurantDB/0/levelDB/4/levelTime: must be 0 (customer-count level) or above"},
        BadRecord{"noCustomers", "data/levels.json", "/restaurantDB/0/levelDB/4/customerNbr", 0,
                  "/restaurantDB/0/levelDB/4/customerNbr: must be at least 1"},
        BadRecord{"oneGem", "data/levels.json", "/restaurantDB/0/levelDB/4/gems", 1,
                  "/restaurantDB/0/levelDB/4/gems: must be at least 2"},
        BadRecord{"labelOutOfPlace", "data/levels.json", "/restaurantDB/0/levelDB/4/LevelNumber", 6,
                  "/restaurantDB/0/levelDB/4/LevelNumber: must be 5, its place in levelDB"},
        BadRecord{"textForNumber", "data/levels.json", "/restaurantDB/0/levelDB/4/star2", "ten",
                  "/restaurantDB/0/levelDB/4/star2: must be a whole number"},
        BadRecord{"fractionForNumber", "data/levels.json", "/restaurantDB/0/levelDB/4/star2", 12.5,
                  "/restaurantDB/0/levelDB/4/star2: must be a whole number"},
        BadRecord{"missingField", "data/levels.json", "/restaurantDB/0/levelDB/4/star3", std::nullopt,
                  "/restaurantDB/0/levelDB/4/star3: is missing"},
        BadRecord{"misspeltField", "data/levels.json", "/restaurantDB/0/levelDB/4/stars3", 20,
                  "/restaurantDB/0/levelDB/4/stars3: is not a known field"},
        BadRecord{"levelMissing", "data/levels.json", "/restaurantDB/0/levelDB/49", std::nullopt,
                  "data/levels.json: /restaurantDB/0/levelDB: must hold 50 levels (49)"},
        BadRecord{"shopMissing", "data/levels.json", "/restaurantDB/3", std::nullopt,
                  "data/levels.json: /restaurantDB: must hold 4 shops (3)"},
        BadRecord{"ruleWithoutDish", "data/levels.json", "/restaurantDB/0/levelDB/0/ExcludedFood/0/DishName",
                  "", "/restaurantDB/0/levelDB/0/ExcludedFood/0/DishName: must name a dish"},
        BadRecord{"negativeCap", "data/levels.json",
                  "/restaurantDB/0/levelDB/0/ExcludedFood/0/maxLevelNumber", -1,
                  "/restaurantDB/0/levelDB/0/ExcludedFood/0/maxLevelNumber: must be 0 (no cap) or above"},
        BadRecord{"rulesNotArray", "data/levels.json", "/restaurantDB/0/levelDB/4/ExcludedFood",
                  json::object(), "/restaurantDB/0/levelDB/4/ExcludedFood: must be an array"}),
    [](const auto& info) { return std::string(info.param.name); });

// The slot minimum depends on the shop: without index 6 shop 3 keeps 6 slots and needs 7, without
// index 5 shop 1 keeps 5 and needs 6. The value 1e39 fits a double, so the JSON parses, but it
// exceeds the largest 32-bit float, about 3.4e38, and is refused by the field's range check.
// kitchenShopMissing removes the first shop, so the other three move up one place; the row asks
// just for the count message. LevelNumber at index 2 must be 3, as item levels count from 1.
INSTANTIATE_TEST_SUITE_P(
    Upgrades, DataLoaderRefuses,
    ::testing::Values(
        BadRecord{
            "shop3WithoutShrimpSlot", "data/kitchen_upgrades.json",
            "/KitchenUpgradeDB/2/levelDB/0/KitchenDishUpgradeDB/6", std::nullopt,
            "data/kitchen_upgrades.json: /KitchenUpgradeDB/2/levelDB/0/KitchenDishUpgradeDB: must hold at "
            "least 7 item slots in shop 3 (6)"},
        BadRecord{"shop1FiveSlots", "data/kitchen_upgrades.json",
                  "/KitchenUpgradeDB/0/levelDB/2/KitchenDishUpgradeDB/5", std::nullopt,
                  "/KitchenUpgradeDB/0/levelDB/2/KitchenDishUpgradeDB: must hold at least 6 item slots in "
                  "shop 1 (5)"},
        BadRecord{"twoItemLevels", "data/kitchen_upgrades.json", "/KitchenUpgradeDB/1/levelDB/2",
                  std::nullopt, "/KitchenUpgradeDB/1/levelDB: must hold 3 item levels (2)"},
        BadRecord{"negativePrice", "data/kitchen_upgrades.json",
                  "/KitchenUpgradeDB/0/levelDB/0/KitchenDishUpgradeDB/2/coins", -5,
                  "/KitchenUpgradeDB/0/levelDB/0/KitchenDishUpgradeDB/2/coins: must not be negative (-5)"},
        BadRecord{"kitchenLevelNegative", "data/kitchen_upgrades.json",
                  "/KitchenUpgradeDB/1/levelDB/0/LevelNumber", -3,
                  "/KitchenUpgradeDB/1/levelDB/0/LevelNumber: must be 1, the item level it prices (-3)"},
        BadRecord{"kitchenLevelOutOfPlace", "data/kitchen_upgrades.json",
                  "/KitchenUpgradeDB/3/levelDB/2/LevelNumber", 2,
                  "/KitchenUpgradeDB/3/levelDB/2/LevelNumber: must be 3, the item level it prices (2)"},
        BadRecord{
            "cookingBonusBeyondFloat", "data/interior_upgrades.json",
            "/InteriorUpgrade/0/levelDB/2/levelNumber/1/extratime", 1e39,
            "/InteriorUpgrade/0/levelDB/2/levelNumber/1/extratime: is outside the range of a 32-bit float"},
        BadRecord{"kitchenShopMissing", "data/kitchen_upgrades.json", "/KitchenUpgradeDB/0", std::nullopt,
                  "data/kitchen_upgrades.json: /KitchenUpgradeDB: must hold 4 shops (3)"},
        BadRecord{
            "unknownDecor", "data/interior_upgrades.json", "/InteriorUpgrade/0/levelDB/3/InteriorName",
            "Fountain",
            "data/interior_upgrades.json: /InteriorUpgrade/0/levelDB/3/InteriorName: must be Aquarium, TV, "
            "Tables or Plants (\"Fountain\")"},
        BadRecord{"decorItemMissing", "data/interior_upgrades.json", "/InteriorUpgrade/2/levelDB/3",
                  std::nullopt,
                  "data/interior_upgrades.json: /InteriorUpgrade/2/levelDB: has no \"Plants\" item"},
        BadRecord{"decorTwice", "data/interior_upgrades.json", "/InteriorUpgrade/1/levelDB/3/InteriorName",
                  "TV",
                  "/InteriorUpgrade/1/levelDB/3/InteriorName: \"TV\" appears again; only its first entry is "
                  "ever read"},
        BadRecord{"threeDecorLevels", "data/interior_upgrades.json",
                  "/InteriorUpgrade/3/levelDB/0/levelNumber/3", std::nullopt,
                  "/InteriorUpgrade/3/levelDB/0/levelNumber: must hold the levels 0 to 3, 4 entries (3)"},
        BadRecord{"negativeCookingBonus", "data/interior_upgrades.json",
                  "/InteriorUpgrade/0/levelDB/2/levelNumber/1/extratime", -0.5,
                  "/InteriorUpgrade/0/levelDB/2/levelNumber/1/extratime: must not be negative"},
        BadRecord{"effectAsText", "data/interior_upgrades.json",
                  "/InteriorUpgrade/0/levelDB/3/levelNumber/1/waitingtime", "long",
                  "/InteriorUpgrade/0/levelDB/3/levelNumber/1/waitingtime: must be a whole number"},
        BadRecord{"effectMissing", "data/interior_upgrades.json",
                  "/InteriorUpgrade/0/levelDB/0/levelNumber/2/xp", std::nullopt,
                  "/InteriorUpgrade/0/levelDB/0/levelNumber/2/xp: is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two mail rows reach different rules: the first value contains an @ and is refused for its
// scheme, the second has no scheme and is refused for the missing @.
INSTANTIATE_TEST_SUITE_P(
    Settings, DataLoaderRefuses,
    ::testing::Values(
        BadRecord{"mailWithScheme", "settings.json", "/links/EMAIL_LINK", "mailto:help@glimmora.example",
                  "settings.json: /links/EMAIL_LINK: must be the bare address"},
        BadRecord{"mailWithoutAt", "settings.json", "/links/EMAIL_LINK", "glimmora.example",
                  "settings.json: /links/EMAIL_LINK: must be an e-mail address"},
        BadRecord{"pageWithoutScheme", "settings.json", "/links/RATING_LINK", "glimmora.example/store",
                  "settings.json: /links/RATING_LINK: must be a web address starting with https://"},
        BadRecord{"linkMissing", "settings.json", "/links/FB_LINK", std::nullopt,
                  "settings.json: /links/FB_LINK: is missing"}),
    [](const auto& info) { return std::string(info.param.name); });

// The last two rows change the catalogue but expect the problem under data/levels.json, because
// the fault is reported where the dish is asked for. Renaming dish 1 to hotDog leaves the
// ExcludedFood rule of level 1 pointing at hotdogDish. Removing index 2 from dish 0 takes away its
// composition level 3, and then no dish within maxFoodId 3 can be ordered that way at index 11,
// which is level 12. The tutorial row removes index 1, composition level 2, from the dish that the
// tutorial orders.
INSTANTIATE_TEST_SUITE_P(
    Dishes, DataLoaderRefuses,
    ::testing::Values(
        BadRecord{"shopNamedOtherwise", "data/dishes/restaurant1.json", "/RestaurantName", "Restaurant2",
                  "data/dishes/restaurant1.json: /RestaurantName: must be \"Restaurant1\" (\"Restaurant2\")"},
        BadRecord{"unknownKind", "data/dishes/restaurant1.json", "/dish/1/foodType", "Snack",
                  "data/dishes/restaurant1.json: /dish/1/foodType: must be Food, Drink, CompletedFood, "
                  "RollingBandType or UnmovableComplete (\"Snack\")"},
        BadRecord{"freeDish", "data/dishes/restaurant1.json", "/dish/0/LevelsNumber/1/levelCoins", 0,
                  "/dish/0/LevelsNumber/1/levelCoins: must be above 0 (0)"},
        BadRecord{"levelWithoutStages", "data/dishes/restaurant1.json", "/dish/0/LevelsNumber/2/FoodStages",
                  json::array(), "/dish/0/LevelsNumber/2/FoodStages: must hold at least one stage"},
        BadRecord{"levelOutOfPlace", "data/dishes/restaurant1.json", "/dish/0/LevelsNumber/1/levelNumber", 3,
                  "/dish/0/LevelsNumber/1/levelNumber: must be 2, its place in LevelsNumber"},
        BadRecord{"stageWithoutPicture", "data/dishes/restaurant1.json",
                  "/dish/0/LevelsNumber/0/FoodStages/0/stageImage", "",
                  "/dish/0/LevelsNumber/0/FoodStages/0/stageImage: must name a sprite"},
        BadRecord{"tutorialDishTooPlain", "data/dishes/restaurant1.json", "/dish/1/LevelsNumber/1",
                  std::nullopt,
                  "data/dishes/restaurant1.json: /dish: needs a dish \"hotdogDish\" with composition level 2 "
                  "holding stage 0, which the tutorial orders"},
        BadRecord{
            "excludedDishUnknown", "data/dishes/restaurant1.json", "/dish/1/DishName", "hotDog",
            "data/levels.json: /restaurantDB/0/levelDB/0/ExcludedFood/0/DishName: no dish \"hotdogDish\" in "
            "data/dishes/restaurant1.json"},
        BadRecord{
            "nothingToOrderRichly", "data/dishes/restaurant1.json", "/dish/0/LevelsNumber/2", std::nullopt,
            "data/levels.json: /restaurantDB/0/levelDB/11/maxFoodId: no dish of shop 1 can be ordered at "
            "composition level 3 (maxFoodId 3)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A number too large for a double makes the JSON library throw out of its parser; every file of the
// content refuses it by name instead of stopping the game.
TEST(DataLoader, ANumberBeyondADoubleIsARefusalInEveryFile) {
    // The files are broken one at a time, each in its own copy, so a refusal can come from no
    // other file.
    for (const char* file : {"data/levels.json", "data/kitchen_upgrades.json", "data/interior_upgrades.json",
                             "data/dishes/restaurant1.json", "settings.json"}) {
        // Adds the file's name to a failure inside the loop, which would otherwise not tell the
        // rounds apart.
        SCOPED_TRACE(file);
        DataContentFixture content;
        // The change is made on text because a JSON value cannot carry 1e400: as a double it would
        // be infinite, and the library writes that as null. Dumping first also gives a known
        // layout, with one space after each colon, which the pattern below relies on.
        std::string text = content.read(file).dump(1);
        // The first number of the file, or a new first field where the file holds none.
        std::smatch number;
        // Group 1 is the number without its colon, so "day": 1 becomes "day": 1e400. The pattern
        // takes whole digits only: a first number such as 0.5 would turn into 1e400.5, a syntax
        // error with another message. The match points into text and is stale after the
        // replacement. In the other branch position 1 is just behind the opening brace, and the
        // inserted comma needs a field to follow it.
        if (std::regex_search(text, number, std::regex(": (-?[0-9]+)")))
            text.replace(static_cast<size_t>(number.position(1)), static_cast<size_t>(number.length(1)),
                         "1e400");
        else
            text.insert(1, "\"n\": 1e400,");
        // Written raw, since write() takes a parsed document and this text cannot be parsed.
        content.writeText(file, text);
        const ContentLoadResult result = content.load();
        EXPECT_FALSE(result.ok());
        // The path is the bare root because parsing stops before any field can be named. The
        // wording differs from "is not valid JSON", which the cut-off file further down gets.
        EXPECT_NE(result.problems.report().find(std::string(file) + ": /: cannot be read as JSON"),
                  std::string::npos)
            << result.problems.report();
    }
}

// Four independent faults in three files, so the loader has to go on after an error both within a
// file and from one file to the next.
TEST(DataLoader, ListsEveryProblemNotJustTheFirst) {
    DataContentFixture content;
    content.patch("data/levels.json", "/restaurantDB/0/levelDB/4/star2", 5);
    // The last level of the last shop, far from the first fault in the same file; 9 lies outside
    // the allowed 1 to 3.
    content.patch("data/levels.json", "/restaurantDB/3/levelDB/49/maxDishesPerCustomer", 9);
    // Leaves shop 3 with 6 of its 7 slots at item level 2.
    content.patch("data/kitchen_upgrades.json", "/KitchenUpgradeDB/2/levelDB/1/KitchenDishUpgradeDB/6",
                  std::nullopt);
    // A number where text belongs must count once, without a second error about the form of the
    // address.
    content.patch("settings.json", "/links/PRIVACY_LINK", 7);
    const ContentLoadResult result = content.load();
    // An exact count catches lost and doubled errors alike. The missing catalogues of shops 2 to 4
    // are warnings and do not add to it.
    EXPECT_EQ(result.problems.errorCount(), 4) << errorsOf(result.problems);
}

TEST(DataLoader, AFieldThatCannotBeReadHidesItsKnockOnRuleFailures) {
    DataContentFixture content;
    content.patch("data/levels.json", "/restaurantDB/0/levelDB/4/star1", std::nullopt);
    const ContentLoadResult result = content.load();
    // Only "star1 is missing", not also "star2 must be above star1 (… <= 0)".
    EXPECT_EQ(result.problems.errorCount(), 1) << errorsOf(result.problems);
}

// Both faults sit in one folder, so the test also shows that a file that cannot be parsed does not
// keep the loader from reporting another.
TEST(DataLoader, ReportsUnreadableAndMissingFiles) {
    DataContentFixture content;
    // The text ends inside an open array, as in a file cut off halfway.
    content.writeText("data/levels.json", "{ \"restaurantDB\": [ ");
    content.removeFile("data/interior_upgrades.json");
    // The result of load() is gone at the end of this statement, so the report is kept as a string
    // of its own.
    const std::string report = content.load().problems.report();
    EXPECT_NE(report.find("data/levels.json: /: is not valid JSON"), std::string::npos) << report;
    // A file that is absent has its own wording, so a maintainer can tell it from one with broken
    // contents.
    EXPECT_NE(report.find("data/interior_upgrades.json: /: cannot be read"), std::string::npos) << report;
}

// The level rules of shop 1 still name hotdogDish here. With a catalogue that lacks the dish this
// is an error, as in excludedDishUnknown; with no catalogue at all the load must still succeed.
TEST(DataLoader, MissingDishCatalogueIsAWarningOnly) {
    DataContentFixture content;
    content.removeFile("data/dishes/restaurant1.json");
    const ContentLoadResult result = content.load();
    EXPECT_TRUE(result.ok()) << errorsOf(result.problems);
    // Searches report(), which includes warnings; errorsOf() leaves them out and would not show
    // this line.
    EXPECT_NE(result.problems.report().find(
                  "data/dishes/restaurant1.json: /: warning: no dish catalogue for shop 1"),
              std::string::npos);
}

// Covers the command's contract with a calling script: 0 for content without errors, 1 when there
// is at least one.
TEST(DataLoader, CheckContentPrintsProblemsAndAnswersWithExitCode) {
    DataContentFixture content;
    std::ostringstream good;
    EXPECT_EQ(runCheckContent(content.dir(), good), 0) << good.str();

    // Breaks the same folder after the first run, so the second call must read the files afresh.
    content.patch("data/levels.json", "/restaurantDB/0/levelDB/4/star2", 5);
    // A separate stream keeps the output of the first run out of the search below.
    std::ostringstream bad;
    EXPECT_EQ(runCheckContent(content.dir(), bad), 1);
    EXPECT_NE(bad.str().find("data/levels.json: /restaurantDB/0/levelDB/4/star2: must be above star1"),
              std::string::npos)
        << bad.str();
}

// The installed content and GameLevelsDB::instance are shared by the whole process. The test
// therefore expects that nothing is installed when it begins, and has to leave it that way.
TEST(DataLoader, LoadAndInstallInstallsOnlyContentWithoutErrors) {
    DataContentFixture content;
    content.patch("data/levels.json", "/restaurantDB/0/levelDB/4/star2", 5);
    EXPECT_TRUE(ContentLoader::loadAndInstall(content.dir()).hasErrors());
    // A refused load must leave both pointers null, so no half-valid content becomes visible to
    // the game.
    EXPECT_EQ(GameContent::installed(), nullptr);
    EXPECT_EQ(GameLevelsDB::instance, nullptr);

    EXPECT_FALSE(ContentLoader::loadAndInstall(DataContentFixture::realContent()).hasErrors());
    // ASSERT, because the next line dereferences the pointer. Leaving early here skips no cleanup,
    // as nothing is installed in that case.
    ASSERT_NE(GameContent::installed(), nullptr);
    // Compares addresses: the instance points into the installed content and is not a copy, so it
    // is valid just as long as that content stays installed.
    EXPECT_EQ(GameLevelsDB::instance, &GameContent::installed()->levels);
    // Must also clear the level pointer, which would otherwise refer to content that is no longer
    // installed. Without this call, later tests in the same process would start with content in
    // place.
    GameContent::uninstall();
    EXPECT_EQ(GameLevelsDB::instance, nullptr);
}

}  // namespace

// Runs the same test body although it stands outside the unnamed namespace, whose names stay
// visible in this file. Removing index 6 leaves 6 days where 7 are needed, and index 3 must carry
// day 4. In dayGivesNothing a reward of 0 passes as a number, so the message names the whole day
// and not the field. gemsAsText checks the path alone and leaves the wording open. The name
// misspeltField may repeat one from the Levels table, since the table's own name is part of the
// test name.
INSTANTIATE_TEST_SUITE_P(
    DailyRewards, DataLoaderRefuses,
    ::testing::Values(
        BadRecord{"negativeCoins", "data/daily_rewards.json", "/days/2/reward", -5,
                  "data/daily_rewards.json: /days/2/reward: must not be negative (-5)"},
        BadRecord{"dayOutOfPlace", "data/daily_rewards.json", "/days/3/day", 3,
                  "data/daily_rewards.json: /days/3/day: must be 4, its place in the list"},
        BadRecord{"noPicture", "data/daily_rewards.json", "/days/0/sprite", "",
                  "data/daily_rewards.json: /days/0/sprite: must name the day's picture"},
        BadRecord{"dayGivesNothing", "data/daily_rewards.json", "/days/0/reward", 0,
                  "data/daily_rewards.json: /days/0: gives nothing; every day must reward the player"},
        BadRecord{"shorterThanAWeek", "data/daily_rewards.json", "/days/6", std::nullopt,
                  "data/daily_rewards.json: /days: must hold at least 7 days (6)"},
        BadRecord{"misspeltField", "data/daily_rewards.json", "/days/1/gemsReward", 3,
                  "data/daily_rewards.json: /days/1/gemsReward: is not a known field"},
        BadRecord{"gemsAsText", "data/daily_rewards.json", "/days/1/gemReward", "two", "/days/1/gemReward"}),
    [](const auto& info) { return std::string(info.param.name); });
