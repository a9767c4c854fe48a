#include "game/contract/ContractTable.h"

#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"

namespace {

ContractOwner scene(std::string name) { return {ContractOwner::Kind::Scene, std::move(name)}; }
ContractOwner customers() { return {ContractOwner::Kind::Customers, {}}; }
ContractOwner popup(std::string path) { return {ContractOwner::Kind::Template, std::move(path)}; }

std::vector<ContractOwner> shops() {
    std::vector<ContractOwner> out;
    for (int r = 1; r <= 4; ++r) out.push_back(scene("Restaurant" + std::to_string(r)));
    return out;
}

}  // namespace

std::string ContractOwner::describe() const {
    switch (kind) {
        case Kind::Scene:
            return "scene " + name;
        case Kind::Template:
            return "template " + name;
        case Kind::Customers:
            return "every customer template";
    }
    return name;
}

std::vector<ContractPath> ContractTable::paths() {
    std::vector<ContractPath> out;
    // Sparks fly to the counters of the top bars.
    out.push_back({scene("Map"), names::coinsImgPath(), ObjectKind::Image});
    out.push_back({scene("Map"), names::gemsImgPath(), ObjectKind::Image});
    for (const ContractOwner& shop : shops()) {
        out.push_back({shop, names::coinsImgPath(), ObjectKind::Image});
        out.push_back({shop, names::xpImgPath(), ObjectKind::Image});
    }
    for (const ContractOwner& shop : shops()) {
        // Stations: every cooking item's clock, the pans' no-burn marker, the plates in two halves.
        out.push_back({shop, names::Clock, ObjectKind::Object});
        out.push_back({shop, names::NoBurnMarker, ObjectKind::Image});
        out.push_back({shop, names::DishesRightPath, ObjectKind::Object});
        out.push_back({shop, names::DishesLeftPath, ObjectKind::Object});
        // The combo display, and the continue offer's price.
        out.push_back({shop, names::ComboCount, ObjectKind::Text});
        out.push_back({shop, names::ComboRing, ObjectKind::Image});
        out.push_back({shop, names::ComboStars, ObjectKind::Object});
        out.push_back({shop, names::CustomerCostGems, ObjectKind::Text});
    }
    // The order bubble shows up to three groups of dishes; the reaction and its tip above the head.
    for (int group = 1; group <= 3; ++group) out.push_back({customers(), names::orderDishPath(group, 1), ObjectKind::Image});
    out.push_back({customers(), names::Reaction, ObjectKind::Image});
    out.push_back({customers(), names::GoldBonusPath, ObjectKind::Text});
    // Popups.
    out.push_back({popup(TemplatePaths::Loading), names::LoadingText, ObjectKind::Text});
    out.push_back({popup(TemplatePaths::Loading), names::LoadingSlider, ObjectKind::Object});
    out.push_back({popup(TemplatePaths::Levels), names::LevelLocker, ObjectKind::Image});
    out.push_back({popup(TemplatePaths::PrePlay), names::RowNumber, ObjectKind::Text});
    out.push_back({popup(TemplatePaths::PrePlay), names::RowFill, ObjectKind::Image});
    out.push_back({popup(TemplatePaths::LevelUp), names::RewardCoinsPath, ObjectKind::Text});
    out.push_back({popup(TemplatePaths::LevelUp), names::RewardGemsPath, ObjectKind::Text});
    return out;
}

std::vector<ContractTag> ContractTable::tags() {
    std::vector<ContractTag> out{{scene("Map"), Tags::Canvas}, {scene("InteriorUpgrade"), Tags::Canvas},
                                 {customers(), Tags::Player}};
    for (const ContractOwner& shop : shops()) {
        out.push_back({shop, Tags::Canvas});
        out.push_back({shop, Tags::CookedItem});
    }
    return out;
}

std::vector<std::string> ContractTable::templates() { return {TemplatePaths::all.begin(), TemplatePaths::all.end()}; }
