#pragma once
// Runs one level in a shop scene: loads the level, opens the booster popup, brings customers in one at
// a time to free order places, counts the combo window down, and decides when the level is won or lost.
// It sits on the scene's canvas (the object tagged "Canvas").

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/contract/TemplatePaths.h"

struct InteriorUpgradeInfo;
class OrderPlace;

class RestaurantManager : public eng::Behaviour {
  public:
    static inline eng::Ref<RestaurantManager> instance;
    // Tutorial gate: while set, no customer comes.
    static inline bool firstCusHasMoved = false;

    // --- scene references ---
    std::vector<eng::Ref<eng::SceneObject>> OrderPlace;   // exactly four
    std::vector<eng::Ref<eng::SceneObject>> Spawnpoints;  // at least two; their local positions count
    std::vector<std::string> Customers;                   // customer template paths
    eng::Ref<eng::SceneObject> CustomerParent;
    eng::Ref<eng::SceneObject> closed;
    eng::Ref<eng::SceneObject> _gameWin;
    eng::Ref<eng::SceneObject> _gameLose;
    eng::Ref<eng::SceneObject> _CusBuyTime;
    eng::Ref<eng::SceneObject> _gameMission;
    eng::Ref<eng::SceneObject> popupPause;  // the open pause popup, made from kPausePopupTemplate
    eng::Ref<eng::SceneObject> ComboTimerContainer;

    // --- run-time state ---
    eng::Ref<eng::SceneObject> MissionPopup;
    int randomCustomerNbr = 0;
    int idSpawnpoint = 0;
    int idOrderPlace = 0;
    int CountCus = 0;
    int CustomersLeftTableNbr = 0;
    bool _checkInitCus = false;
    bool customerReadyForTutorial = false;
    const InteriorUpgradeInfo* customerWaitTimeInfo = nullptr;  // a catalogue record, not owned
    std::vector<eng::Ref<eng::SceneObject>> Coins;

    void showMissionPopup();
    void AddWaitingTimeBonus();
    void InitChar();
    void checkGameWinGameLose();
    void showGameLosePopup();
    void showGameWinPopup();
    void destroyCustomers();
    void PauseGame();
    // A plain advertisement of the default placement; nothing is paid for it.
    void showAds();
    // The completed combo's bonus ("+6") under the combo display, for a moment.
    void showComboGold(int coins);
    void hideComboGold();
    bool checkCustomerReadyForTutorial() const;
    void comboCounter();
    // Taken while its flag is set or while a customer still stands on it.
    static bool placeTaken(const ::OrderPlace& place);

    static constexpr const char* kSpawnTimer = "InitChar";
    static constexpr const char* kComboGoldTimer = "HideComboGold";
    static constexpr double kComboGoldSeconds = 1.5;
    static constexpr const char* kPausePopupTemplate = TemplatePaths::PausePopup;

  protected:
    void awake() override;
    void start() override;
    void update() override { comboCounter(); }

  private:
    static bool shown(const eng::Ref<eng::SceneObject>& o) { return o && o->activeSelf(); }
    void scheduleSpawn(double seconds);
    void spawnCustomer();
    void collectPiles(bool shownOnly);
    void resetComboDisplay();
    void refreshTopBarCustomers();
    void openPausePopup();
};
