#pragma once
// The booster popup that opens every level: it names the level and its coin goal, keeps the level
// paused until play is pressed, and lets the player switch on boosters from their stocks or buy more.

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class MissionPopup : public eng::Behaviour {
  public:
    eng::Ref<eng::Text> coinsGoal;
    eng::Ref<eng::Text> LevelTitle;
    eng::Ref<eng::SceneObject> LevelTypeContainer;
    eng::Ref<eng::SceneObject> noBurnBoost, profitBoost, fastCooking;
    int noBurnBoostValue = 0, profitBoostValue = 0, fastCookingValue = 0;

    void ShowBoosters();
    // On the level where each booster is first offered, its lesson shows over this popup.
    static void checkForBoosterTutorial();
    void UseBooster(std::string_view boosterType);
    void BuyBooster(std::string_view boosterType);
    void hideMissionPopup();
    // The way back to the map (close button, back key): no level starts, and a booster switched on
    // here goes back into its stock, so leaving costs nothing.
    void backToMap();

    // Whether the booster with this stock key is offered on the running level.
    static bool isOffered(std::string_view boosterType);

  protected:
    // The level stands still from the moment the popup is created, so that no clock of the level
    // (the top bar's first tick included) runs before the player presses play.
    void awake() override;
    void start() override;

  private:
    // One booster as this popup sees it: its rules, its panel and the stock read at opening.
    struct Booster {
        const char* key;
        int firstLevel;  // in shop 1; every level of the later shops offers all three
        int gemPrice;
        int packSize;
        bool* flag;
        eng::SceneObject* panel;
        int* opened;
    };
    bool booster(std::string_view key, Booster& out);
    static eng::Text* label(eng::SceneObject* panel, const char* path);
    static void show(eng::SceneObject* panel, const char* path, bool visible);

    bool leaving_ = false;
};
