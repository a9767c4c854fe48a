#pragma once
// A plate: it holds a dish of the catalogue at some composition stage. Tapping a finished plate serves
// it to the customer who ordered it; a quick double tap throws its contents away.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

struct Dish;
struct ItemStage;

class TappableDish : public eng::Behaviour {
public:
    eng::Ref<eng::SceneObject> HoveredCustomer;
    std::string foodID;
    int levelNumber = 0;
    int levelCoins = 0;
    std::vector<std::string> lastLevelComboName{""};
    const Dish* dish = nullptr;            // catalogue records, never copied
    const ItemStage* foodStage = nullptr;
    bool customerFound = false;
    eng::Ref<eng::SceneObject> ProfitBioImage;  // the profit booster's marker on the plate
};
