#include "game/contract/ContractTable.h"

#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"

namespace {

ContractOwner scene(std::string name) { return {ContractOwner::Kind::Scene, std::move(name)}; }
ContractOwner customers() { return {ContractOwner::Kind::Customers, {}}; }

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
    // The order bubble shows up to three groups of dishes.
    for (int group = 1; group <= 3; ++group) out.push_back({customers(), names::orderDishPath(group, 1), ObjectKind::Image});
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
