#pragma once
// A customer: walks to its order place, orders, waits with a patience clock that restarts with every
// dish served, shows its mood, leaves served or unserved and removes itself a few seconds later.

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"

struct Dish;
struct ItemStage;
struct InteriorUpgradeInfo;
class RestaurantManager;

class PlayerController : public eng::Behaviour {
  public:
    // --- lifecycle ---
    eng::Ref<eng::SceneObject> _target;
    eng::Ref<eng::SceneObject> _OrderBanner;
    eng::Ref<eng::SceneObject> smallOrderBanner;
    bool isOrder = false;
    bool isOrderDone = false;
    float _timeLeft = 0;
    float timeLeftSmallOrderBanner = 0;
    bool hideOrderBanner = false;
    bool hideSmallOrderBanner = false;
    bool hideOrderBannerActivated = false;
    bool customerLeftTable = false;
    bool alreadyTriggeredCustomerLeave = false;
    bool alreadyCheckedcustomerReadyForTutorial = false;
    bool isSound_hello = false;
    bool isSound_angry = false;
    eng::Ref<eng::Animator> animations;
    eng::Ref<eng::AudioSource> characterSound;
    eng::AudioClip sound_move, sound_hello1, sound_angry1;
    eng::AudioClip sound_eatFood, sound_drink;

    // --- order ---
    std::vector<const Dish*> randomDish;
    std::vector<const ItemStage*> randomFoodStage;
    int dishesNbr = 0;
    int maxDishesPerCustomer = 0;
    int dishesTotalCoins = 0;
    const Dish* smallDish = nullptr;
    const ItemStage* smallFoodStage = nullptr;
    int smallOrderCoins = 0;

    // --- payment ---
    int completedDishesNbr = 0;
    int BoostCoins = 0;
    int AquariumLvl = 0;
    int TVLvl = 0;
    const InteriorUpgradeInfo* bonusInfo = nullptr;
    const InteriorUpgradeInfo* dishPriceInfo = nullptr;
    eng::Ref<eng::SceneObject> Expressions;
    eng::Ref<eng::SceneObject> Combo;

    RestaurantManager* Manage();

    void calculateDishes();
    void ShowOrder() { calculateDishes(); }
    void getRandomDish(int dishLevel);
    void getSingleDish(int dishLevel, const std::string& dishName, int FoodStageNbr);
    // The order of a customer arriving while a tutorial step shows: the dish the step asks for, or,
    // when the step asks for none, an order of the level's usual kind.
    void ShowSingleOrder();
    // Adds the tutorial's dish for the current step (and its small order) to this customer's order.
    void checkTutorialLevel();
    void ShowSmallBannerOrder();
    void getCurrentInteriorLevels();
    void DestroyCustomer();
    void completeOrder() { isOrderDone = true; }

    // --- serving and payment ---
    // Serves one dish of the main order with the plate `theDish`; the stage and dish are the order's.
    void getDishPoints(const ItemStage* matchingfoodStage, const Dish* matchingdish,
                       eng::SceneObject& theDish);
    // Serves and pays the small order with the plate or belt item `theDish`.
    void getSmallDishPoints(const ItemStage* matchingfoodStage, const Dish* matchingdish,
                            eng::SceneObject& theDish);
    void AddCoinGameTopbarBonus();
    void DestroyCoins();
    void AddCoinGameTopbar();

    static constexpr float kHandOverSeconds = 0.2f;

    static constexpr float kArriveDistance = 0.065f;
    // Customers walking in or out pass behind those waiting, on a lane this far up the screen.
    static constexpr float kBackLane = 0.8f;
    // On that lane a customer is drawn this much smaller, as someone further back.
    static constexpr float kBackLaneScale = 0.85f;
    // A leaving customer still stands on its place until it is this far along.
    static constexpr float kClearDistance = 1.5f;

    // Whether this customer stands on `place`, or is on its way there.
    bool standsAt(const eng::SceneObject& place) const;
    static constexpr float kLeaveDelay = 6.0f;

  protected:
    void start() override;
    void update() override;

  private:
    void arrive();
    void updateMood();
    void endOrder();
    void payOrder();
    void leave();
    void showDepth();
    eng::SceneObject* slot(eng::SceneObject* banner, int group, int index) const;
    void showSlot(eng::SceneObject* banner, int group, int index, const ItemStage* stage);
    void playVoice(const eng::AudioClip& clip, bool loop);
    void raiseCombo();
    void tickOff(eng::SceneObject& slot);
    void handOver(eng::SceneObject& plate, const Dish* dish);
    void flyCopy(eng::SceneObject& plate, std::function<void()> arrived);

    eng::Ref<RestaurantManager> _manage;
    bool onBackLane_ = false;  // walking in: the lane behind the places has been reached
};
