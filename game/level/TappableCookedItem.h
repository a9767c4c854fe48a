#pragma once
// A cooked item on a pan (tag "CookedItem", with its "Clock"): once done, a tap moves it onto the first
// shown plate that accepts it, which frees the pan.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TappableCookedItem : public eng::Behaviour {
  public:
    eng::Ref<eng::SceneObject> DishContainer;
    std::string initialImage;      // the raw picture, restored whenever the item is placed
    std::string dishMatchingName;  // the dish an empty plate becomes with this item; empty: none

    // True when a plate took the item.
    bool ProcessFood();

    bool receivesTaps() const override { return true; }
    void onTap(const eng::TapEvent&) override { ProcessFood(); }
};
