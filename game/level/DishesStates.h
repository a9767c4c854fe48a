#pragma once
// The kitchen layout of a shop: before the first frame it decides which of the kitchen's plates, pans,
// belt items and portions are in play (the stored kitchen upgrade counts) and which ingredient and raw
// item targets exist (the level being played). Every shop's fields exist here; each scene fills its own.
// What each field holds, its stored count and its level come from the shop's kitchen table
// (KitchenTable.h).

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class DishesStates : public eng::Behaviour {
  public:
    using Objects = std::vector<eng::Ref<eng::SceneObject>>;
    using Object = eng::Ref<eng::SceneObject>;

    // shop 1
    Objects RollingBandItems;
    Objects BurgerDishes, BurgerDishLockers, BurgerPans, BurgerPanLockers;
    Object BurgerBunTap, BurgerTap, HotDogBunTap, HotDogSausageTap;
    Objects HotDogDishes, HotDogDishLockers, HotDogPans, HotDogPanLockers;
    Object Tomato, Ketchup, Mustard, Salad;
    // shop 2
    Objects RollingBandItems1;
    Objects PastaDishes, PastaDishLockers, PastaPans, PastaPanLockers;
    Object SalmonMeatTap;
    Objects SalmonDishes, SalmonDishLockers, SalmonPans, SalmonPanLockers;
    Object SoupTap;
    Objects SmallSoup;
    Object Cheese, Chilli, Herbs, Lemon, Mayo;
    // shop 3
    Objects RollingBandItems2;
    Objects SpringRollsDishes, SpringRollsDishLockers, SpringRollsPans, SpringRollsPanLockers;
    Object ChickenWingsTap, PinkBoxTap;
    Objects ChickenWingsDishes, ChickenWingsDishLockers, ChickenWingsPans, ChickenWingsPanLockers;
    Object ShrimpsTap;
    Objects ShrimpsPans, ShrimpsPanLockers;
    Object ChineseSoupTap;
    Objects SmallChineseSoup;
    Object Rice, Broccoli, SoySauce, TomatoSauce, ChineseMayo;
    // shop 4
    Objects RollingBandItems3;
    Objects RectangledWafflesDishes, RectangledWafflesDishLockers, RectangledWafflesPans,
        RectangledWafflesPanLockers;
    Object RoundWafflesTap, RoundDishesTap;
    Objects RoundWafflesDishes, RoundWafflesDishLockers, RoundWafflesPans, RoundWafflesPanLockers;
    Object Accessories, Honey, TubeCream, Raspberry, Blueberry, Strawberry, Cream;

    int currentLevel = 0;

    // The set-up; runs once before the first frame.
    void setUpKitchen();

  protected:
    void start() override { setUpKitchen(); }
};
