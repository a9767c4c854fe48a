#pragma once
// An ingredient of the kitchen (a topping): a tap adds it to the first plate that accepts it as the
// next composition step. Its name is the name of its DraggableItem, which combination names are built of.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TappableIngredient : public eng::Behaviour {
  public:
    eng::Ref<eng::SceneObject> DraggableItem;  // its name is the ingredient's name
    eng::Ref<eng::SceneObject> DishContainer;  // the plates it may go onto
    bool hideWhenUsed = false;                 // the tap is bound to ProcessIngredientFoodWithHide

    // True when a plate took the ingredient.
    bool ProcessIngredientFood();
    void ProcessIngredientFoodWithHide();

    bool receivesTaps() const override { return true; }
    void onTap(const eng::TapEvent&) override;
};
