#pragma once
// The pieces every shop's kitchen is built of, laid out the way a scene editor would: plate slots with
// their lock signs, pans with their cooked item and clock, reveal targets, toppings, ready-made plates,
// machines and the conveyor belt. buildKitchen places them row by row from the shop's kitchen table and
// wires its DishesStates fields.

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/level/DishesStates.h"
#include "game/level/FoodOption.h"
#include "game/level/TappableItems.h"

struct ShopTheme;

class KitchenBuilder {
  public:
    using Objects = DishesStates::Objects;

    KitchenBuilder(eng::SceneObject* canvas, int shop);

    int shop() const { return shop_; }
    DishesStates& states() { return *states_; }
    eng::SceneObject* root() { return root_; }
    // "Canvas/DishesContainer/DishesLeft": the plates built step by step (the toppings' container).
    eng::SceneObject* stepPlates() { return left_; }
    // "Canvas/DishesContainer/DishesRight": the ready-made plates.
    eng::SceneObject* readyPlates() { return right_; }

    // A work-top strip behind a group of stations, with its title.
    void counter(const std::string& name, eng::Vec2 at, eng::Vec2 size, const std::string& title);
    // `count` plates of a dish built step by step, each on a mat with a lock sign.
    void plates(const std::string& name, const std::string& foodID, eng::Vec2 first, float dx, int count,
                Objects& plates, Objects& lockers);
    // `count` pans, each with its cooked item (hidden: the pan is free), clock, no-burn and minus-coin marks.
    void pans(const std::string& name, const std::string& cookedItem, const std::string& dishMatchingName,
              eng::Vec2 first, float dx, int count, float cookSeconds, Objects& pans, Objects& lockers);
    // A reveal target: a crate with a picture and a word.
    TappableItems* revealTarget(const std::string& name, const std::string& sprite,
                                const std::string& caption, eng::Vec2 at, TappableItems::TapAction action,
                                Objects items);
    // A topping target named like its kitchen object.
    eng::SceneObject* ingredient(const std::string& name, eng::Vec2 at);
    // Ready-made plates of `foodID`, hidden until a target reveals them; with a clock when `clockSeconds` >
    // 0.
    Objects readyMade(const std::string& name, const std::string& foodID, eng::Vec2 first, float dx,
                      int count, float clockSeconds, bool unlocked);
    // A machine: its clock reveals `items` when done (`option`), started by a tap bound to `action`.
    TappableItems* machine(const std::string& name, const std::string& sprite, const std::string& caption,
                           eng::Vec2 at, float seconds, FoodOption option, TappableItems::TapAction action,
                           Objects items);
    // The conveyor belt from `start` to the right with three slots, and its items in the pool at its left
    // end.
    Objects belt(eng::Vec2 start, const std::vector<std::string>& items);

    static constexpr float kPlate = 1.0f;
    static constexpr float kPan = 1.1f;
    static constexpr float kTarget = 1.1f;

  private:
    eng::SceneObject* lockSign(const std::string& name, eng::Vec2 at);
    eng::SceneObject* clock(eng::SceneObject* parent, eng::Vec2 at, float seconds, FoodOption option,
                            eng::SceneObject* food);
    eng::SceneObject* readyPlate(const std::string& name, const std::string& foodID, eng::Vec2 at);

    int shop_;
    const ShopTheme& theme_;
    eng::SceneObject* canvas_;
    eng::SceneObject* root_;
    eng::SceneObject* bins_ = nullptr;  // the discard bins, drawn over the plates
    eng::SceneObject* back_;            // mats and lock signs, drawn under everything else
    eng::SceneObject* left_;
    eng::SceneObject* right_;
    DishesStates* states_;
};

// A shop's kitchen from its kitchen table (game/level/KitchenTable.h), under the canvas below the counter.
void buildKitchen(eng::SceneObject* canvas, int shop);
