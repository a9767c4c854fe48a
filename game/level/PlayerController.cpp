/*
 * Runs one customer from door to exit as a small state machine driven by flags in update(): walk
 * to _target, arrive and order, wait while the mood and clocks run, then leave. Serving comes from
 * outside through getDishPoints and getSmallDishPoints, which tick slots off and set the flags
 * that update() reads later. The main order and the small belt order end separately, and the
 * customer leaves only when both hideOrderBanner and hideSmallOrderBanner are true. Coins of the
 * main order go to the place's pile, while small-order coins and combo bonuses go straight into
 * GameSetting.
 */
#include "game/level/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/FoodStages.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/data/InteriorUpgradeDB.h"
#include "game/data/TutorialLevels.h"
#include "game/level/CoinsEffect.h"
#include "game/level/CountTimeOrder.h"
#include "game/level/DishItemStage.h"
#include "game/level/GameTopBar.h"
#include "game/level/OrderPlace.h"
#include "game/level/RestaurantManager.h"
#include "game/level/RollingBand.h"
#include "game/level/RollingBandItem.h"
#include "game/level/TappableDish.h"
#include "game/level/UnlockItem.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/tutorial/TutorialController.h"

namespace {

// Only pause and game over count as stopped; any other state lets the waiting clocks and the voice
// run on.
bool levelRunning() {
    GameState s = GameSetting::_gameState;
    return s != GameState::isPause && s != GameState::isGameover;
}

// Restaurants are numbered from 1, so restaurant 1 reads shops[0]. A number outside the list gives
// null, and callers then add no dish. Orders keep pointers into this catalogue, so it must stay in
// place while customers are about.
const Restaurant* currentShopCatalogue() {
    if (!FoodStages::instance) return nullptr;
    const auto& shops = FoodStages::instance->Restaurants;
    int r = GameSetting::currentRestaurant;
    return r >= 1 && r <= static_cast<int>(shops.size()) ? &shops[r - 1] : nullptr;
}

CountTimeOrder* clockOf(const eng::Ref<eng::SceneObject>& banner) {
    return banner ? banner->getComponent<CountTimeOrder>() : nullptr;
}

}  // namespace

// The manager is looked up through the canvas tag and then cached. The search is repeated while
// nothing is cached, and the result can still be null, so callers check it.
RestaurantManager* PlayerController::Manage() {
    if (!_manage)
        if (eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas))
            _manage = canvas->getComponent<RestaurantManager>();
    return _manage.get();
}

void PlayerController::start() {
    if (!animations) animations = object().getComponentInChildren<eng::Animator>(true);
    getCurrentInteriorLevels();
    playVoice(sound_move, true);
}

// There is one audio source for all of a customer's sounds, so a new clip takes over from the one
// before: the greeting ends the looping walk sound. The volume setting is read again at each play.
void PlayerController::playVoice(const eng::AudioClip& clip, bool loop) {
    if (!characterSound || clip.empty()) return;
    characterSound->setClip(clip);
    characterSound->setLoop(loop);
    characterSound->setVolume(SettingSoundMusic::volumSound);
    characterSound->play();
}

// The TV level decides the tip and the aquarium level the extra coins per order, both used in
// payOrder. Without the database the two pointers keep their earlier values, and payOrder counts a
// null one as 0.
void PlayerController::getCurrentInteriorLevels() {
    AquariumLvl = StoredRange::decorLevel(InteriorType::Aquarium, GameSetting::currentRestaurant);
    TVLvl = StoredRange::decorLevel(InteriorType::TV, GameSetting::currentRestaurant);
    if (!InteriorUpgradeDB::instance) return;
    bonusInfo = &InteriorUpgradeDB::instance->getInteriorUpgrade(LevelsSet::getCurrentRestaurant(),
                                                                 InteriorType::TV, TVLvl);
    dishPriceInfo = &InteriorUpgradeDB::instance->getInteriorUpgrade(LevelsSet::getCurrentRestaurant(),
                                                                     InteriorType::Aquarium, AquariumLvl);
}

void PlayerController::update() {
    // Checked every frame, so the voice follows pause and game over without being told of the
    // change.
    if (characterSound) {
        if (levelRunning())
            characterSound->resume();
        else
            characterSound->pause();
    }

    // Three phases share this test. While the target is far and the order is open, the customer
    // walks; on reaching it, arrive() runs and sets isOrder; once hideOrderBanner is true, walking
    // back to the place is ruled out and leave() does the moving.
    const float dt = eng::Time::deltaTime();
    if (_target && !hideOrderBanner &&
        eng::distance(object().position(), _target->position()) > kArriveDistance) {
        // Up onto the lane behind the places (still off screen at the door), along it, then down onto
        // its own place: never through someone waiting.
        eng::Vec3 goal = _target->position();
        if (!onBackLane_) {
            const eng::Vec3 at = object().position();
            // With a place at y = 100 and a kBackLane of 40, the lane is at y = 140. The customer
            // first climbs to 140 at its own x, then moves along to the place's x, then drops to
            // 100. onBackLane_ is never cleared here, so the last drop isn't mistaken for a need
            // to climb again.
            const float laneY = goal.y + kBackLane;
            if (std::abs(at.y - laneY) > kArriveDistance)
                goal = {at.x, laneY, at.z};
            else if (std::abs(at.x - goal.x) > kArriveDistance)
                goal = {goal.x, laneY, goal.z};
            else
                onBackLane_ = true;
        }
        eng::Vec3 to = goal - object().position();
        // The step is capped at the remaining distance, so a long frame can't overshoot: with 5
        // units left and a reach of 8, it moves 5. The length test below keeps a zero distance
        // from being divided by.
        float step = std::min(to.length(), dt * GameConstant::CUSTOMER_SPEED);
        if (to.length() > 0) object().setPosition(object().position() + to * (step / to.length()));
        showDepth();
    } else if (!isOrder) {
        arrive();
    }

    if (isOrder) {
        if (!isSound_hello) {
            playVoice(sound_hello1, false);
            isSound_hello = true;
        }
        // The small order has its own timer, which stands still in the tutorial and while the
        // level is stopped. Running out only hides the bubble; it isn't counted as an unserved
        // customer.
        if (!hideSmallOrderBanner && !TutorialController::isTutorial && levelRunning()) {
            timeLeftSmallOrderBanner += dt;
            if (timeLeftSmallOrderBanner >= GameConstant::TIME_SMALL_BANNER) {
                if (smallOrderBanner) smallOrderBanner->setActive(false);
                hideSmallOrderBanner = true;
            }
        }
        if (!hideOrderBanner) {
            if (!TutorialController::isTutorial && levelRunning()) _timeLeft += dt;
            updateMood();
            // Either running out of patience or a finished order ends the main order. isOrderDone
            // tells endOrder() which of the two it was.
            if (_timeLeft >= static_cast<float>(GameSetting::TIME_CUS) || isOrderDone) endOrder();
        }
        // Called each frame from here on, since leave() also does the walking out. A customer
        // whose main order is over still waits while the small one is open.
        if (hideOrderBanner && hideSmallOrderBanner) leave();
    }

    // Once the win or lose window is showing, the customer is removed at once, wherever it is in
    // its visit.
    if (RestaurantManager* m = Manage())
        if ((m->_gameWin && m->_gameWin->activeSelf()) || (m->_gameLose && m->_gameLose->activeSelf()))
            DestroyCustomer();
}

void PlayerController::arrive() {
    if (!_target) return;
    // Snaps away the last few units, within kArriveDistance, so that the customer stands exactly
    // on its place and showDepth() gives full size.
    object().setPosition(_target->position());
    showDepth();
    if (auto* place = _target->getComponent<OrderPlace>()) place->customerInPlace = true;
    // During the guided tutorial the tutorial forces the order instead.
    if (TutorialController::isTutorial)
        ShowSingleOrder();
    else
        calculateDishes();
    if (animations) animations->play("Idle");
    // From here on update() stops calling arrive() and starts the waiting logic, so an order is
    // drawn once per customer.
    isOrder = true;
    if (_OrderBanner) _OrderBanner->setActive(true);
    if (CountTimeOrder* clock = clockOf(_OrderBanner))
        clock->_TimeWait = static_cast<float>(GameSetting::TIME_CUS);
    if (TutorialController::isTutorial && !alreadyCheckedcustomerReadyForTutorial)
        if (RestaurantManager* m = Manage()) m->customerReadyForTutorial = true;
    // A customer who drew a small order waits out its four seconds even when the belt had nothing to
    // offer; only the others are done with it at once.
    if (!TutorialController::isTutorial && eng::Random::value() < GameConstant::RollingBandChance) {
        ShowSmallBannerOrder();
        if (CountTimeOrder* clock = clockOf(smallOrderBanner))
            clock->_TimeWait = static_cast<float>(GameConstant::TIME_SMALL_BANNER);
    } else if (!smallOrderBanner || !smallOrderBanner->activeSelf()) {
        hideSmallOrderBanner = true;
    }
}

// The mood follows the fill of the order clock, not _timeLeft. The current state is compared first
// so that an animation isn't restarted every frame, and isSound_angry limits the angry voice to
// once per customer even if the mood recovers and drops again.
void PlayerController::updateMood() {
    CountTimeOrder* clock = clockOf(_OrderBanner);
    if (!clock || !animations) return;
    const float f = clock->imageFillAmount;
    if (f > 0.25f && f < 1) {
        if (animations->currentState() != "Idle") animations->play("Idle");
    } else if (f > 0 && f < 0.25f && !isOrderDone) {
        if (animations->currentState() != "Angry") animations->play("Angry");
        if (!isSound_angry) {
            playVoice(sound_angry1, false);
            isSound_angry = true;
        }
    }
}

void PlayerController::endOrder() {
    if (_OrderBanner) _OrderBanner->setActive(false);
    // Stops the waiting branch in update(), so this method runs once per customer.
    hideOrderBanner = true;
    if (isOrderDone) {
        payOrder();
        GameSetting::customersServed += 1;
        GameSetting::dishesServed += completedDishesNbr;
    } else if (_target) {
        if (auto* place = _target->getComponent<OrderPlace>()) place->customerInPlace = false;
    }
    // The manager's tutorial flag is lowered only when no small order is still showing, and the
    // checked flag makes sure that this customer does so only once.
    if ((!smallOrderBanner || !smallOrderBanner->activeSelf()) && !alreadyCheckedcustomerReadyForTutorial) {
        alreadyCheckedcustomerReadyForTutorial = true;
        if (RestaurantManager* m = Manage()) m->customerReadyForTutorial = false;
    }
    _timeLeft = 0;
    object().setAsFirstSibling();
}

void PlayerController::payOrder() {
    OrderPlace* place = _target ? _target->getComponent<OrderPlace>() : nullptr;
    eng::SceneObject* pile = place ? place->Coins.get() : nullptr;
    if (pile) pile->setActive(true);
    auto* coins = pile ? pile->getComponent<CoinsEffect>() : nullptr;

    // The boost is worked out before the tip and the aquarium coins are added, so it multiplies
    // the dish prices alone. With dishes worth 10, a multiplier of 2, a tip of 3 and 2 extra
    // coins, the pile gets 10 + 3 + 2 + 20 = 35. Moving this line down would raise the payout.
    if (GameSetting::profitBoostActive) BoostCoins = GameConstant::profitBoostMultiplier * dishesTotalCoins;
    CountTimeOrder* clock = clockOf(_OrderBanner);
    // A tip is given only while the clock's state50 is unset. It is both added to the total and
    // stored as bonusValue, so coinValue already contains it.
    if (clock && !clock->state50) {
        int tip = (bonusInfo ? bonusInfo->tipamount : 0) + GameConstant::standardTipBonus;
        if (coins) coins->bonusValue = tip;
        dishesTotalCoins += tip;
        if (Expressions) {
            if (auto* label = Expressions->find(names::GoldBonusPath))
                if (auto* t = label->getComponent<eng::Text>()) t->text = "+" + std::to_string(tip);
            static const char* reactions[] = {"Graphics/CharacterExpressions/good",
                                              "Graphics/CharacterExpressions/tasty",
                                              "Graphics/CharacterExpressions/yummy"};
            // The upper bound of range() is left out, so 0 to 3 picks one of the three reactions.
            if (auto* r = Expressions->find(names::Reaction))
                if (auto* img = r->getComponent<eng::Image>())
                    img->sprite = reactions[eng::Random::range(0, 3)];
            Expressions->setActive(true);
        }
    } else if (coins) {
        // The pile is reused by the place's next customers, so an old bonus has to be cleared when
        // there is no tip.
        coins->bonusValue = 0;
    }
    dishesTotalCoins += dishPriceInfo ? dishPriceInfo->extracoins : 0;
    if (GameSetting::profitBoostActive) dishesTotalCoins += BoostCoins;
    if (coins) coins->coinValue = dishesTotalCoins;
}

// The part up to the hideOrderBannerActivated test runs every frame and moves the customer out;
// the rest runs once, on the first call, to do the counting and schedule the removal.
void PlayerController::leave() {
    if (animations && animations->currentState() != "Moving") animations->play("Moving");
    // Out to the right, stepping up onto the lane behind the places so as to pass behind the others.
    const float step = eng::Time::deltaTime() * GameConstant::CUSTOMER_SPEED;
    float rise = 0;
    // The climb is limited to one step per frame and never goes below 0, so the customer rises to
    // the lane and stays there. With 12 units to climb and a step of 5, it rises 5, 5, then 2.
    if (_target) rise = std::clamp(_target->position().y + kBackLane - object().position().y, 0.0f, step);
    object().setLocalPosition(object().localPosition() + eng::Vec3{step, rise, 0});
    showDepth();
    if (hideOrderBannerActivated) return;
    // Only a main order that wasn't completed counts as unserved; a missed small order doesn't.
    if (!isOrderDone && !alreadyTriggeredCustomerLeave) {
        GameSetting::customersLeftUnserved += 1;
        alreadyTriggeredCustomerLeave = true;
    }
    if (smallOrderBanner) smallOrderBanner->setActive(false);
    smallDish = nullptr;
    smallFoodStage = nullptr;
    RestaurantManager* m = Manage();
    if (!customerLeftTable && m) {
        m->CustomersLeftTableNbr += 1;
        customerLeftTable = true;
    }
    hideOrderBannerActivated = true;
    invoke("DestroyCustomer", kLeaveDelay, [this] { DestroyCustomer(); });
    // Comes after both counters are raised, so that the win or lose check already includes this
    // customer.
    if (m) m->checkGameWinGameLose();
}

void PlayerController::DestroyCustomer() {
    eng::destroy(&object());
}

// Smaller the further up the back lane: walkers read as passing behind, not through.
void PlayerController::showDepth() {
    if (!_target) return;
    // The share of the way up to the lane, held between 0 and 1. Halfway up it is 0.5, and with a
    // kBackLaneScale of 0.8 the size becomes 1 - 0.2 * 0.5 = 0.9.
    const float up = std::clamp((object().position().y - _target->position().y) / kBackLane, 0.0f, 1.0f);
    object().setLocalScale(1 - (1 - kBackLaneScale) * up);
}

// A customer counts as being at its assigned place from the moment it is sent, even while still
// walking in. After it starts to leave, it counts until it is kClearDistance away sideways, so a
// newcomer isn't matched with a spot still visibly occupied.
bool PlayerController::standsAt(const eng::SceneObject& place) const {
    if (_target.get() != &place) return false;
    if (!hideOrderBannerActivated) return true;
    return std::abs(object().position().x - place.position().x) < kClearDistance;
}

// --- orders ---

eng::SceneObject* PlayerController::slot(eng::SceneObject* banner, int group, int index) const {
    if (!banner) return nullptr;
    return banner->find(names::orderDishPath(group, index));
}

// Puts both the picture and the stage on the slot, since getDishPoints() needs the two to agree
// with a plate. The scale goes back to 1 because tickOff() shrinks served slots to 0.
void PlayerController::showSlot(eng::SceneObject* banner, int group, int index, const ItemStage* stage) {
    eng::SceneObject* s = slot(banner, group, index);
    if (!s || !stage) return;
    if (auto* img = s->getComponent<eng::Image>()) img->sprite = stage->stageImage;
    if (auto* marker = s->getComponent<DishItemStage>()) marker->itemStage = stage;
    s->setLocalScale(1);
    s->setActive(true);
}

void PlayerController::calculateDishes() {
    int n = GameSetting::maxDishesPerCustomer;
    // The upper bound is left out, hence n + 1: a maximum of 2 gives 1 or 2 dishes. The clamp then
    // keeps n within the three slot groups that getDishPoints() searches.
    if (n > 1) n = eng::Random::range(1, n + 1);
    n = std::clamp(n, 1, 3);
    maxDishesPerCustomer = n;
    for (int i = 1; i <= n; ++i) {
        int k = eng::Random::range(1, GameSetting::maxFoodId + 1);
        size_t before = randomFoodStage.size();
        getRandomDish(k);
        dishesNbr += 1;
        // getRandomDish() may add nothing, so the list size is compared before back() is used;
        // otherwise the slot would show the previous dish or read an empty list.
        if (randomFoodStage.size() > before) showSlot(_OrderBanner.get(), n, i, randomFoodStage.back());
    }
    if (_OrderBanner) {
        if (auto* group = _OrderBanner->find(names::orderGroup(n))) group->setActive(true);
        _OrderBanner->setActive(true);
    }
}

// Draws in two steps: first a dish that has at least k levels, isn't a belt dish and isn't removed
// by a rule, then one of its stages. Dish, stage and price are added together, so randomDish and
// randomFoodStage grow in step.
void PlayerController::getRandomDish(int k) {
    const Restaurant* shop = currentShopCatalogue();
    if (!shop || k < 1) return;
    const auto& rules = GameSetting::excludedFood;
    std::vector<const Dish*> candidates;
    for (const Dish& d : shop->dish) {
        if (static_cast<int>(d.LevelsNumber.size()) < k || d.foodType == FoodType::RollingBandType) continue;
        bool removed = std::any_of(rules.begin(), rules.end(), [&](const ExcludedFood& rule) {
            return rule.DishName == d.DishName && rule.removeAllLevels;
        });
        if (!removed) candidates.push_back(&d);
    }
    if (candidates.empty()) return;  // content guarantees a candidate; see the content check
    const Dish* picked = candidates[eng::Random::range(0, static_cast<int>(candidates.size()))];
    randomDish.push_back(picked);

    // e is the dish level really used, lowered by the rules for this dish. With k = 3 and a
    // maxLevelNumber of 2, e becomes 2 and LevelsNumber[1] is read. It can only go down from k,
    // which the filter above has already checked against the size.
    int e = k;
    const ItemStage* stage = nullptr;
    for (const ExcludedFood& rule : rules) {
        if (rule.DishName != picked->DishName) continue;
        if (rule.maxLevelNumber > 0 && rule.maxLevelNumber < e) e = rule.maxLevelNumber;
        if (rule.maxFoodStageNumber > 0) {
            const auto& stages = picked->LevelsNumber[e - 1].FoodStages;
            // A stage limit allows only the first m stages, cut to the number that exist: a limit
            // of 5 on 3 stages draws from 0 to 2. The first rule with such a limit ends the
            // search, so later rules for the dish have no effect.
            int m = std::min(rule.maxFoodStageNumber, static_cast<int>(stages.size()));
            stage = &stages[eng::Random::range(0, m)];
            break;
        }
    }
    const Levels& level = picked->LevelsNumber[e - 1];
    if (!stage) stage = &level.FoodStages[eng::Random::range(0, static_cast<int>(level.FoodStages.size()))];
    randomFoodStage.push_back(stage);
    // The price is that of level e, after the rules have lowered it, so a capped dish also pays
    // the capped price.
    dishesTotalCoins += level.levelCoins;
}

// Adds one named dish without any drawing. The level k counts from 1 but stageIndex from 0. An
// unknown name, too high a level or a stage out of range leaves the lists and the total as they
// were, which ShowSingleOrder() takes as no forced order.
void PlayerController::getSingleDish(int k, const std::string& dishName, int stageIndex) {
    const Restaurant* shop = currentShopCatalogue();
    if (!shop || k < 1) return;
    for (const Dish& d : shop->dish) {
        if (static_cast<int>(d.LevelsNumber.size()) < k || d.DishName != dishName) continue;
        const Levels& level = d.LevelsNumber[k - 1];
        if (stageIndex < 0 || stageIndex >= static_cast<int>(level.FoodStages.size())) return;
        randomDish.push_back(&d);
        randomFoodStage.push_back(&level.FoodStages[stageIndex]);
        dishesTotalCoins += level.levelCoins;
        return;
    }
}

void PlayerController::checkTutorialLevel() {
    const int r = GameSetting::currentRestaurant;
    const int l = GameSetting::currentLevel;
    // A tutorial level already marked done forces nothing, so the caller falls back to an ordinary
    // order.
    if (eng::PreferenceStore::instance().hasKey(PreferenceKeys::tutorialLevelDone(r, l))) return;
    const int s = TutorialController::CurrentStep;
    eng::log::info("Current Step is: " + std::to_string(s));
    std::optional<TutorialForcedDish> forced = TutorialLevels::forcedOrder(r, l, s);
    if (!forced) return;
    getSingleDish(forced->level, forced->dish, forced->stage);
    if (forced->smallOrder) ShowSmallBannerOrder();
}

void PlayerController::ShowSingleOrder() {
    const size_t before = randomFoodStage.size();
    checkTutorialLevel();
    if (randomFoodStage.size() == before) {
        // The step asks for nothing: order as any customer would rather than stand with an empty bubble.
        calculateDishes();
        return;
    }
    dishesNbr += 1;
    maxDishesPerCustomer = 1;
    showSlot(_OrderBanner.get(), 1, 1, randomFoodStage.back());
    if (_OrderBanner) {
        if (auto* group = _OrderBanner->find(names::orderGroup(1))) group->setActive(true);
        _OrderBanner->setActive(true);
    }
    // The small bubble is open here only if the tutorial step asked for it in
    // checkTutorialLevel(), so its clock is set only then.
    if (smallOrderBanner && smallOrderBanner->activeSelf())
        if (CountTimeOrder* clock = clockOf(smallOrderBanner))
            clock->_TimeWait = static_cast<float>(GameConstant::TIME_SMALL_BANNER);
}

// Offers only belt dishes that have an unlocked plate among the band's items, so the customer
// can't ask for something the belt doesn't carry. Every early return leaves the bubble as it was.
void PlayerController::ShowSmallBannerOrder() {
    const Restaurant* shop = currentShopCatalogue();
    RollingBand* band = RollingBand::instance.get();
    if (!shop || !band) return;
    std::vector<const Dish*> candidates;
    for (const Dish& d : shop->dish) {
        if (d.foodType != FoodType::RollingBandType || d.LevelsNumber.empty()) continue;
        bool onBelt = std::any_of(band->bandItems.begin(), band->bandItems.end(),
                                  [&](const eng::Ref<eng::SceneObject>& item) {
                                      if (!item) return false;
                                      auto* plate = item->getComponent<TappableDish>();
                                      auto* unlock = item->getComponent<UnlockItem>();
                                      // Dishes are compared by address, so a plate matches only if
                                      // its dish points into this same catalogue.
                                      return plate && unlock && plate->dish == &d && unlock->Unlocked;
                                  });
        if (onBelt) candidates.push_back(&d);
    }
    if (candidates.empty()) return;
    smallDish = candidates[eng::Random::range(0, static_cast<int>(candidates.size()))];
    const Levels& level = smallDish->LevelsNumber[0];
    if (level.FoodStages.empty()) return;
    smallFoodStage = &level.FoodStages[0];
    // Kept apart from dishesTotalCoins, because the small order is paid straight to the top bar
    // and not through the coin pile.
    smallOrderCoins = level.levelCoins;
    showSlot(smallOrderBanner.get(), 1, 1, smallFoodStage);
    if (smallOrderBanner) {
        if (auto* group = smallOrderBanner->find(names::orderGroup(1))) group->setActive(true);
        smallOrderBanner->setActive(true);
    }
}

// --- serving and payment ---

namespace {

constexpr const char* kDoneOrder = "Images/done_order";

std::string spriteOf(const eng::SceneObject& o) {
    auto* img = o.getComponent<eng::Image>();
    return img ? img->sprite : std::string();
}

template <class T>
void eraseFirst(std::vector<T>& list, T value) {
    // Removes one entry only, so a customer who ordered the same dish twice still has the second
    // one listed after the first is served.
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

eng::Text* textAt(eng::SceneObject* root, const char* path) {
    eng::SceneObject* o = root ? root->find(path) : nullptr;
    return o ? o->getComponent<eng::Text>() : nullptr;
}

eng::Image* imageAt(eng::SceneObject* root, const char* path) {
    eng::SceneObject* o = root ? root->find(path) : nullptr;
    return o ? o->getComponent<eng::Image>() : nullptr;
}

}  // namespace

// Each main-order dish served raises the shared count by one. Reaching comboMaxMultiplier exactly
// plays the stars and pays the big bonus; any other count restarts the combo timer and adds one
// share to the bar, which is 0.2 for a maximum of 5.
void PlayerController::raiseCombo() {
    int& count = GameSetting::countComboDishesServed;
    count += 1;
    RestaurantManager* m = Manage();
    eng::SceneObject* display = m ? m->ComboTimerContainer.get() : nullptr;
    if (count == GameConstant::comboMaxMultiplier) {
        if (eng::SceneObject* stars = display ? display->find(names::ComboStars) : nullptr)
            if (auto* burst = stars->getComponent<eng::ParticleBurst>()) burst->play();
        if (m) m->showComboGold(GameConstant::comboMaxMultiplierGold);
        AddCoinGameTopbarBonus();
    } else {
        // A new combo: the last one's bonus has had its moment.
        if (count == 1 && m) m->hideComboGold();
        GameSetting::countComboTimer = GameConstant::comboMaxTime;
        if (eng::Image* full = imageAt(display, names::ComboRing)) full->setFillAmount(1);
        if (eng::Text* c = textAt(display, names::ComboCount)) c->text = std::to_string(count) + "X";
        if (eng::Image* bar = imageAt(display, "ComboLoadingBar"))
            bar->setFillAmount(bar->fillAmount() + 1.0f / GameConstant::comboMaxMultiplier);
    }
    if (eng::SceneObject* badge = Combo.get()) {
        if (count >= 3) {
            badge->setActive(true);
            if (auto* anim = badge->getComponent<eng::Animator>()) anim->play("combo", true);
            if (eng::Text* t = textAt(badge, "Combo")) t->text = "X" + std::to_string(count) + " COMBO";
        } else {
            badge->setActive(false);
        }
    }
    // From the third dish on, every serving also earns the small combo coins, including the one
    // that reaches the maximum.
    if (count >= 3) GameSetting::Current_Coins += GameConstant::comboDishesCoins;
}

void PlayerController::tickOff(eng::SceneObject& slot) {
    // Changing the sprite at once, before the animation, is what marks the slot as served:
    // getDishPoints() compares it with the plate and no longer finds a match.
    if (auto* img = slot.getComponent<eng::Image>()) img->sprite = kDoneOrder;
    // The slot is held by reference and tested again after the first tween, as it may be gone by
    // the time the shrinking should start.
    eng::Ref<eng::SceneObject> ref(&slot);
    eng::tween::scale(slot, {1.2f, 1.2f, 1}, 0.4f).ease(eng::Ease::InBack).onComplete([ref] {
        if (ref) eng::tween::scale(*ref, {0, 0, 1}, 1.0f).ease(eng::Ease::InBack);
    });
}

// A picture of the plate flies to the customer; the plate itself stays where it is.
void PlayerController::flyCopy(eng::SceneObject& plate, std::function<void()> arrived) {
    eng::SceneObject* canvas = eng::Engine::current().findWithTag(Tags::Canvas);
    eng::SceneObject* copy = eng::Engine::current().create(plate.name() + "Copy", canvas);
    const eng::Vec3 at = plate.position();
    copy->setPosition({at.x, at.y, 0});
    copy->setLocalScale(plate.lossyScale());
    copy->setSize(plate.size());
    auto* img = copy->addComponent<eng::Image>(spriteOf(plate));
    // The flying picture must not catch taps meant for the things under it.
    img->raycastTarget = false;
    eng::Ref<eng::SceneObject> ref(copy);
    eng::tween::move(*copy, object().position(), kHandOverSeconds)
        .onComplete([ref, arrived = std::move(arrived)] {
            eng::destroy(ref);
            if (arrived) arrived();
        });
}

void PlayerController::handOver(eng::SceneObject& plate, const Dish* dish) {
    eng::Ref<eng::SceneObject> plateRef(&plate);
    // An UnmovableComplete plate stays put and sends a copy. Its customerFound mark, set by
    // getDishPoints(), is cleared only when the copy arrives.
    if (dish && dish->foodType == FoodType::UnmovableComplete) {
        flyCopy(plate, [plateRef] {
            if (plateRef)
                if (auto* p = plateRef->getComponent<TappableDish>()) p->customerFound = false;
        });
        return;
    }
    // The home position is read before the tween moves the plate. On arrival the plate is hidden
    // first, then reset and put back, so the jump home isn't seen.
    const eng::Vec3 home = plate.position();
    eng::tween::move(plate, object().position(), kHandOverSeconds).onComplete([plateRef, home] {
        if (!plateRef) return;
        plateRef->setActive(false);
        if (auto* p = plateRef->getComponent<TappableDish>()) p->ResetDish();
        plateRef->setPosition(home);
    });
}

void PlayerController::getDishPoints(const ItemStage* matchingfoodStage, const Dish* matchingdish,
                                     eng::SceneObject& theDish) {
    if (!_OrderBanner || !matchingfoodStage) return;
    const std::string plateShows = spriteOf(theDish);
    for (int g = 1; g <= 3; ++g) {
        eng::SceneObject* group = _OrderBanner->find(names::orderGroup(g));
        if (!group || !group->activeSelf()) continue;
        for (size_t i = 0; i < group->childCount(); ++i) {
            eng::SceneObject* slotObject = group->child(i);
            auto* marker = slotObject->getComponent<DishItemStage>();
            // Stages are matched by picture rather than by address, so equal pictures on different
            // stages both count. The slot must also still show what the plate shows, which skips
            // served slots. With two equal dishes ordered, one plate ticks off the first slot and
            // the next plate the second.
            if (!marker || !marker->itemStage ||
                marker->itemStage->stageImage != matchingfoodStage->stageImage ||
                spriteOf(*slotObject) != plateShows)
                continue;
            if (auto* plate = theDish.getComponent<TappableDish>()) plate->customerFound = true;
            completedDishesNbr += 1;
            raiseCombo();
            tickOff(*slotObject);
            // Each dish served gives the customer full patience again, on both the visible clock
            // and the timer that ends the order.
            if (CountTimeOrder* clock = clockOf(_OrderBanner)) clock->ResetTime = true;
            _timeLeft = 0;
            const bool eats = matchingdish && (matchingdish->foodType == FoodType::Food ||
                                               matchingdish->foodType == FoodType::CompletedFood);
            playVoice(eats ? sound_eatFood : sound_drink, false);
            handOver(theDish, matchingdish);
            // Only sets the flag; the payment follows in update() through endOrder().
            if (completedDishesNbr == dishesNbr) isOrderDone = true;
            eraseFirst(randomFoodStage, matchingfoodStage);
            eraseFirst(randomDish, matchingdish);
            return;
        }
    }
}

void PlayerController::getSmallDishPoints(const ItemStage* matchingfoodStage, const Dish*,
                                          eng::SceneObject& theDish) {
    eng::SceneObject* group = smallOrderBanner ? smallOrderBanner->find(names::orderGroup(1)) : nullptr;
    if (!group || !group->activeSelf()) return;
    for (size_t i = 0; i < group->childCount(); ++i) {
        eng::SceneObject* slotObject = group->child(i);
        auto* marker = slotObject->getComponent<DishItemStage>();
        // Unlike the main order, this compares the stage address itself, so the plate must carry
        // the very stage chosen in ShowSmallBannerOrder().
        if (!marker || marker->itemStage != matchingfoodStage) continue;
        tickOff(*slotObject);
        playVoice(sound_eatFood, false);
        eng::Ref<eng::SceneObject> plateRef(&theDish);
        flyCopy(theDish, [plateRef] {
            // A belt item goes back to its pool, unless the belt has brought it out again meanwhile.
            if (!plateRef) return;
            auto* item = plateRef->getComponent<RollingBandItem>();
            // An item with a _target is moving on the belt again, so hiding it now would take a
            // plate away from the players.
            if (!item || item->_target) return;
            plateRef->setActive(false);
            plateRef->setPosition(item->initialPosition);
        });
        // Lets update() send the customer off once the main order is over too, without waiting for
        // the small timer.
        hideSmallOrderBanner = true;
        DestroyCoins();
        smallOrderBanner->setActive(false);
        smallDish = nullptr;
        smallFoodStage = nullptr;
        return;
    }
}

// The full-combo bonus is credited at once, so it doesn't depend on anyone collecting the coin
// pile.
void PlayerController::AddCoinGameTopbarBonus() {
    GameSetting::Current_Coins += GameConstant::comboMaxMultiplierGold;
    if (GameTopBar* bar = GameTopBar::instance.get()) bar->updateProgressCoin();
}

void PlayerController::DestroyCoins() {
    RestaurantManager* m = Manage();
    eng::SceneObject* parent = m ? m->objectPtr() : nullptr;
    GameTopBar* bar = GameTopBar::instance.get();
    eng::SceneObject* top = bar ? bar->objectPtr() : nullptr;
    // The sparks rise from the customer, where the small order went, not from its bubble.
    const eng::Vec3 from = object().position();
    spawnSpark(TemplatePaths::CoinEffect, parent, from, top ? top->find(names::coinsImgPath()) : nullptr);
    spawnSpark(TemplatePaths::XpEffect, parent, from, top ? top->find(names::xpImgPath()) : nullptr);
    SoundManager::instance()->Sound_cash();
    AddCoinGameTopbar();
}

void PlayerController::AddCoinGameTopbar() {
    GameSetting::Current_Coins += smallOrderCoins;
    GameSetting::dishesServed += 1;
    // Whole-number XP at half the coins, rounded down: 15 coins give 7. With a top bar the XP goes
    // through updateCurrentXP(); without one it is added to the total directly, so it isn't lost.
    const int xp = smallOrderCoins / 2;
    if (GameTopBar* bar = GameTopBar::instance.get()) {
        bar->updateProgressCoin();
        bar->updateCurrentXP(xp);
    } else {
        GameSetting::Current_XP += xp;
    }
}
