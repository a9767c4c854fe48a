/*
 * Fills one GameContent from the content folder, file by file, while a single problem list gathers
 * what goes wrong. A file that fails does not stop the others; the checks between files run last
 * because they compare levels and dishes that must both be loaded by then. Installing and mere
 * checking share this load and differ only in what they do with its result.
 */
#include "game/data/ContentLoader.h"

#include "game/data/ContentCrossCheck.h"
#include "game/data/ContentFile.h"
#include "game/data/DailyRewardsFile.h"
#include "game/data/DishCatalogueFile.h"
#include "game/data/GameConstant.h"
#include "game/data/InteriorUpgradesFile.h"
#include "game/data/KitchenCheck.h"
#include "game/data/KitchenUpgradesFile.h"
#include "game/data/LevelsFile.h"
#include "game/data/SettingsFile.h"

namespace {

// When the file cannot be parsed, the target keeps the state it had and the reader is not run. The
// document lives until the read ends, as the cursor is built on it.
template <class Reader, class Target>
void readFile(const std::string& dir, const char* relative, Target& target, ContentProblems& problems) {
    if (auto doc = ContentFile::parse(dir, relative, problems))
        Reader::read(JsonCursor(*doc, relative, problems), target);
}

// Each shop's catalogue comes with its kitchen; a shop without one yet is reported but does not stop
// the rest of the content from loading. Its entry keeps the name plates look it up by.
std::vector<bool> readDishCatalogues(const std::string& dir, FoodStages& dishes, ContentProblems& problems) {
    // Parallel to dishes.Restaurants: entry r - 1 tells whether the catalogue of shop r was
    // parsed.
    std::vector<bool> present;
    for (int r = 1; r <= GameConstant::RestaurantsNumber; ++r) {
        const std::string relative = DishCatalogueFile::path(r);
        Restaurant shop;
        shop.RestaurantName = FoodStages::restaurantName(r);
        bool found = false;
        if (!ContentFile::exists(dir, relative)) {
            problems.warning(
                relative, "/",
                "no dish catalogue for shop " + std::to_string(r) + " yet; its levels cannot be played");
        } else if (auto doc = ContentFile::parse(dir, relative, problems)) {
            // The whole shop is replaced, including the name set above. The flag means the JSON
            // parsed, not that its contents had no errors.
            shop = DishCatalogueFile::read(JsonCursor(*doc, relative, problems), r);
            found = true;
        }
        // A shop is added even without a catalogue, otherwise later shops would slide down: with
        // shop 2 missing, shop 3 must still sit at index 2.
        dishes.Restaurants.push_back(std::move(shop));
        present.push_back(found);
    }
    return present;
}

}  // namespace

ContentLoadResult ContentLoader::loadAll(const std::string& contentDir, const Kitchens* kitchens) {
    ContentLoadResult result;
    result.content = std::make_unique<GameContent>();
    GameContent& c = *result.content;
    ContentProblems& problems = result.problems;
    readFile<SettingsFile>(contentDir, SettingsFile::path, c.links, problems);
    readFile<LevelsFile>(contentDir, LevelsFile::path, c.levels, problems);
    readFile<KitchenUpgradesFile>(contentDir, KitchenUpgradesFile::path, c.kitchenUpgrades, problems);
    readFile<InteriorUpgradesFile>(contentDir, InteriorUpgradesFile::path, c.interiorUpgrades, problems);
    readFile<DailyRewardsFile>(contentDir, DailyRewardsFile::path, c.dailyRewards, problems);
    const std::vector<bool> catalogues = readDishCatalogues(contentDir, c.dishes, problems);
    // The flags keep shops without a catalogue out of this check, so an absent file does not also
    // raise an error for each dish it lacks.
    ContentCrossCheck::check(c.levels, c.dishes, catalogues, problems);
    if (kitchens) KitchenCheck::check(c.levels, c.dishes, catalogues, *kitchens, problems);
    return result;
}

ContentProblems ContentLoader::loadAndInstall(const std::string& contentDir, const Kitchens* kitchens) {
    ContentLoadResult result = loadAll(contentDir, kitchens);
    // Warnings alone do not block the install. With an error nothing is installed, and the partly
    // filled content is dropped when the result goes out of scope.
    if (result.ok()) GameContent::install(std::move(result.content));
    return std::move(result.problems);
}

ContentProblems ContentLoader::checkContent(const std::string& contentDir, const Kitchens* kitchens) {
    // The problems are moved into the return value before the temporary result, with the content
    // it owns, is destroyed.
    return std::move(loadAll(contentDir, kitchens).problems);
}
