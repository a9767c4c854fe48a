/*
 * Brings customers in through a chain of timed InitChar calls: an attempt looks for a free place
 * and hands over to spawnCustomer, and whichever of the two ends the attempt schedules the next
 * one. CountCus feeds the top bar, whose countCustomer is read back by checkGameWinGameLose,
 * together with CustomersLeftTableNbr, the coins and the level type, to choose between a win and a
 * loss. Level goals, outcome and combo state are shared through GameSetting. The combo countdown
 * runs apart from the chain, once per frame.
 */
#include "game/level/RestaurantManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/os/AppLifecycle.h"
#include "engine/services/AdvertisingService.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundManager.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/data/GameConstant.h"
#include "game/data/GameSetting.h"
#include "game/data/InteriorUpgradeDB.h"
#include "game/level/CoinsEffect.h"
#include "game/level/GameTopBar.h"
#include "game/level/OrderPlace.h"
#include "game/level/PlayerController.h"
#include "game/progress/LevelsSet.h"
#include "game/progress/PreferenceKeys.h"
#include "game/progress/StoredRange.h"
#include "game/tutorial/TutorialController.h"

namespace {
::OrderPlace* placeAt(const std::vector<eng::Ref<eng::SceneObject>>& places, int index) {
    // Gives null for an index out of range, an empty reference or an object without the component,
    // so callers test one pointer. The type is written with a leading :: because, inside
    // RestaurantManager, the member OrderPlace hides the class of the same name.
    if (index < 0 || index >= static_cast<int>(places.size()) || !places[index]) return nullptr;
    return places[index]->getComponent<::OrderPlace>();
}
}  // namespace

// Loads the level before start() runs, since start() adds the waiting bonus and makes the first
// spawn attempt. The mission popup is also opened here, so that first attempt already finds it and
// waits.
void RestaurantManager::awake() {
    instance = this;
    randomCustomerNbr = Customers.empty() ? 0 : eng::Random::range(0, static_cast<int>(Customers.size()));
    LevelsSet::loadLevelGameplayInfo();
    showMissionPopup();
    // A player called away mid-level comes back to the pause popup, with every clock held meanwhile.
    eng::AppLifecycle::instance().addListener(*this, [this](bool away) {
        // Leaving the app while the level is paused, won or lost opens nothing, because the state
        // is then no longer isPlaying.
        if (away && GameSetting::_gameState == GameState::isPlaying) openPausePopup();
    });
}

void RestaurantManager::start() {
    firstCusHasMoved = false;
    AddWaitingTimeBonus();
    InitChar();
}

void RestaurantManager::showMissionPopup() {
    eng::SceneObject* popup = eng::Engine::current().templates().instantiate(TemplatePaths::MissionPopup,
                                                                             &object(), eng::Layout::Keep);
    if (!popup) return;
    popup->setActive(true);
    MissionPopup = popup;
}

void RestaurantManager::AddWaitingTimeBonus() {
    const int level = StoredRange::decorLevel(InteriorType::Plants, GameSetting::currentRestaurant);
    if (!InteriorUpgradeDB::instance) return;
    customerWaitTimeInfo = &InteriorUpgradeDB::instance->getInteriorUpgrade(LevelsSet::getCurrentRestaurant(),
                                                                            InteriorType::Plants, level);
    // This adds to TIME_CUS instead of setting it, so a second call in the same level would grant
    // the bonus twice.
    GameSetting::TIME_CUS += customerWaitTimeInfo->waitingtime;
}

void RestaurantManager::scheduleSpawn(double seconds) {
    invoke(kSpawnTimer, seconds, [this] { InitChar(); });
}

// One link of the spawn chain. It either spawns a customer or asks to be called again in a second,
// and it moves on to the next customer template in both cases, so the template that comes next
// depends on the number of attempts and not on the number of customers.
void RestaurantManager::InitChar() {
    // The continue popup is hidden first, because the test below would otherwise see it and stop
    // the chain.
    if (shown(_CusBuyTime) && GameSetting::customerBuyTimeActivated) _CusBuyTime->setActive(false);
    // Returning here schedules nothing: the chain ends, and customers come again once InitChar is
    // called anew.
    if (shown(_gameWin) || shown(_gameLose) || shown(_gameMission) || shown(_CusBuyTime)) return;

    idSpawnpoint = idSpawnpoint + 1 > 1 ? 0 : idSpawnpoint + 1;

    bool freePlace = false;
    for (int i = 0; i < static_cast<int>(OrderPlace.size()); ++i)
        if (::OrderPlace* p = placeAt(OrderPlace, i); p && !placeTaken(*p)) {
            // Remembers that a place was seen free. The flag stays set until a customer has really
            // been spawned, so after a failed spawn the next attempt goes to spawnCustomer again,
            // which does its own search.
            _checkInitCus = true;
            freePlace = true;
            break;
        }

    if (!freePlace && !_checkInitCus) {
        scheduleSpawn(1);
    } else if (MissionPopup || firstCusHasMoved) {
        // The mission popup is still open, or a tutorial customer has closed the gate, so the
        // chain just polls once a second.
        scheduleSpawn(1);
    } else {
        // The gate is closed before the spawn, so in a tutorial this customer comes alone until
        // the flag is cleared.
        if (TutorialController::isTutorial) firstCusHasMoved = true;
        spawnCustomer();
    }

    idSpawnpoint += 1;
    if (!Customers.empty()) randomCustomerNbr = (randomCustomerNbr + 1) % static_cast<int>(Customers.size());
}

// Puts one customer on its way to a free place and schedules the next attempt. The counters and
// the place's flag change after the customer exists, so a failed attempt leaves them as they were.
void RestaurantManager::spawnCustomer() {
    const int places = static_cast<int>(OrderPlace.size());
    if (places == 0 || Customers.empty()) return;
    // The first free place at or after the previous one, wrapping round.
    for (int tries = 0; tries < places; ++tries) {
        ::OrderPlace* p = placeAt(OrderPlace, idOrderPlace);
        // With four places, a start at 3 and places 3 and 0 taken, the index goes 3, 0, 1 and
        // stops at 1. The index is not moved on after a spawn; the flag set on the place makes the
        // next search pass it.
        if (!p || !placeTaken(*p)) break;
        idOrderPlace = (idOrderPlace + 1) % places;
    }
    ::OrderPlace* place = placeAt(OrderPlace, idOrderPlace);
    if (!place || placeTaken(*place)) {
        // Every place was taken after an earlier attempt saw one free: try again in a second rather
        // than search for ever or put two customers on one place.
        scheduleSpawn(1);
        return;
    }
    // Each newcomer withdraws the tutorial's permission to serve, which
    // checkCustomerReadyForTutorial reports to the plates.
    customerReadyForTutorial = false;

    eng::Vec3 spawnAt{};
    if (idSpawnpoint >= 0 && idSpawnpoint < static_cast<int>(Spawnpoints.size()) && Spawnpoints[idSpawnpoint])
        spawnAt = Spawnpoints[idSpawnpoint]->localPosition();
    eng::SceneObject* customer = eng::Engine::current().templates().instantiate(
        Customers[randomCustomerNbr], CustomerParent.get(), eng::Layout::Keep);
    if (!customer) {
        // A template that cannot be made must not end the chain: a level counting its customers
        // would wait for ever for the rest. The next attempt moves on to the next template.
        eng::log::error("customer template \"" + Customers[randomCustomerNbr] + "\" could not be made");
        scheduleSpawn(1);
        return;
    }
    customer->setLocalPosition(spawnAt);
    customer->setAsFirstSibling();
    if (auto* pc = customer->getComponent<PlayerController>()) pc->_target = &place->object();
    CountCus += 1;

    // A TIME_LEVEL of 0 means the level is limited by its number of customers. With CUS_NUM 5, the
    // fourth spawn schedules the fifth and shows the closed sign, and the fifth schedules nothing,
    // which ends the chain. A timed level schedules another customer after each spawn.
    if (GameSetting::TIME_LEVEL == 0) {
        if (CountCus < GameSetting::CUS_NUM) {
            scheduleSpawn(GameConstant::customerInvokeTime);
            if (CountCus == GameSetting::CUS_NUM - 1 && closed) closed->setActive(true);
        }
    } else {
        scheduleSpawn(GameConstant::customerInvokeTime);
        if (GameSetting::currentTimeLevel == 10 && closed) closed->setActive(true);
    }
    // Reserves the place while the customer is still walking, so the next attempt does not choose
    // it.
    place->customerInPlace = true;
    GameTopBar* bar = GameTopBar::instance.get();
    if (GameSetting::TIME_LEVEL == 0 && bar && bar->txtCUS_NUM)
        bar->txtCUS_NUM->text = std::to_string(GameSetting::CUS_NUM - CountCus);
    // Must follow the change to CountCus: the win check reads the bar's countCustomer, and an old
    // value there would make it expect a customer who has already come.
    refreshTopBarCustomers();
    _checkInitCus = false;
}

bool RestaurantManager::placeTaken(const ::OrderPlace& place) {
    if (place.customerInPlace) return true;
    // A customer still standing there (waiting out a small order, or only just leaving) keeps the place:
    // a newcomer would stop on it, two faces and two bubbles in one spot.
    for (eng::SceneObject* o : eng::Engine::current().findAllWithTag(Tags::Player))
        if (auto* pc = o->getComponent<PlayerController>(); pc && pc->standsAt(place.object())) return true;
    return false;
}

void RestaurantManager::refreshTopBarCustomers() {
    if (GameTopBar* bar = GameTopBar::instance.get()) {
        bar->countCustomer = GameSetting::CUS_NUM - CountCus;
        bar->updateProcess();
    }
}

void RestaurantManager::collectPiles(bool shownOnly) {
    for (auto& pile : Coins) {
        // With shownOnly set, a pile that is hidden itself or through a parent is left alone; the
        // check at the end of a timed level collects those as well.
        if (!pile || (shownOnly && !pile->activeInHierarchy())) continue;
        if (auto* coins = pile->getComponent<CoinsEffect>()) coins->DestroyCoins();
    }
}

// Judges the level as it stands now. Rule one needs no customers left to come and CUS_NUM of them
// gone from their tables; rule two needs the clock at 0; the last two are losses tied to level
// types 3 and 4. STAR1 is the least number of coins that wins.
void RestaurantManager::checkGameWinGameLose() {
    // The list is rebuilt on each call, as piles come and go during play.
    Coins.clear();
    for (eng::SceneObject* pile : eng::Engine::current().findAllWithTag(Tags::Coins))
        Coins.emplace_back(pile);

    GameTopBar* bar = GameTopBar::instance.get();
    int stillToCome = bar ? bar->countCustomer : GameSetting::CUS_NUM - CountCus;
    if (stillToCome == 0 && CustomersLeftTableNbr == GameSetting::CUS_NUM) {
        // Piles are collected before the coins are compared with STAR1. Swapping the two would
        // judge the level without whatever the collection adds.
        collectPiles(true);
        if (GameSetting::Current_Coins < GameSetting::STAR1) {
            // gameLoseType records the reason: 1 for too few coins after the last customer, 2 for
            // too few when time ran out, 3 for burned food, 4 for a customer left unserved.
            GameSetting::gameLoseType = 1;
            showGameLosePopup();
        } else {
            showGameWinPopup();
        }
        return;
    }
    if ((GameSetting::TIME_LEVEL > 0 || GameSetting::levelType == 2) && GameSetting::currentTimeLevel == 0) {
        collectPiles(false);
        if (GameSetting::Current_Coins < GameSetting::STAR1) {
            GameSetting::gameLoseType = 2;
            showGameLosePopup();
        } else {
            showGameWinPopup();
        }
    }
    if (GameSetting::levelType == 3 && GameSetting::foodBurned > 0) {
        GameSetting::gameLoseType = 3;
        showGameLosePopup();
    }
    if (GameSetting::levelType == 4 && GameSetting::customersLeftUnserved > 0) {
        eng::log::info("customers left unserved: " + std::to_string(GameSetting::customersLeftUnserved));
        GameSetting::gameLoseType = 4;
        showGameLosePopup();
    }
}

void RestaurantManager::showGameLosePopup() {
    // A loss is final once customerBuyTimeActivated is set. Before that the game is paused and the
    // continue popup shown, with the customers kept so that play can go on with them.
    if (GameSetting::customerBuyTimeActivated) {
        GameSetting::_gameState = GameState::isGameover;
        if (_gameLose) _gameLose->setActive(true);
        destroyCustomers();
    } else {
        GameSetting::_gameState = GameState::isPause;
        if (_CusBuyTime) _CusBuyTime->setActive(true);
    }
}

void RestaurantManager::showGameWinPopup() {
    GameSetting::_gameState = GameState::isGameWin;
    if (_gameWin) _gameWin->setActive(true);
    destroyCustomers();
}

void RestaurantManager::destroyCustomers() {
    for (eng::SceneObject* customer : eng::Engine::current().findAllWithTag(Tags::Player))
        eng::destroy(customer);
}

void RestaurantManager::PauseGame() {
    SoundManager::instance()->SoundButtonClick();
    openPausePopup();
}

void RestaurantManager::showAds() {
    SoundManager::instance()->SoundButtonClick();
    eng::AdvertisingService& ads = eng::AdvertisingService::instance();
    if (ads.isReady())
        ads.showDefault();
    else
        eng::log::info("Ads not ready for default placement");
}

void RestaurantManager::showComboGold(int coins) {
    eng::SceneObject* gold = ComboTimerContainer ? ComboTimerContainer->find(names::ComboGold) : nullptr;
    if (!gold) return;
    if (auto* t = gold->getComponent<eng::Text>()) t->text = "+" + std::to_string(coins);
    gold->setActive(true);
    // Drops the timer of an earlier bonus. Without this, a bonus shown one second after another
    // would vanish after half a second instead of its full 1.5.
    cancelInvoke(kComboGoldTimer);
    invoke(kComboGoldTimer, kComboGoldSeconds, [this] { hideComboGold(); });
}

void RestaurantManager::hideComboGold() {
    cancelInvoke(kComboGoldTimer);
    if (eng::SceneObject* gold = ComboTimerContainer ? ComboTimerContainer->find(names::ComboGold) : nullptr)
        gold->setActive(false);
}

void RestaurantManager::openPausePopup() {
    // State and time scale are set before the test for an open popup, so a repeated call still
    // holds the game.
    GameSetting::_gameState = GameState::isPause;
    eng::Time::setTimeScale(0);
    // A fresh popup every time: the last one removed itself when play went on.
    if (popupPause) return;
    eng::SceneObject* popup =
        eng::Engine::current().templates().instantiate(kPausePopupTemplate, &object(), eng::Layout::Keep);
    if (!popup) return;
    popup->setName("PausePopup");
    popup->setActive(true);
    popupPause = popup;
}

bool RestaurantManager::checkCustomerReadyForTutorial() const {
    return TutorialController::isTutorial ? customerReadyForTutorial : true;
}

void RestaurantManager::resetComboDisplay() {
    if (!ComboTimerContainer) return;
    if (auto* o = ComboTimerContainer->find(names::ComboCount))
        if (auto* t = o->getComponent<eng::Text>()) t->text = "0";
    for (const char* bar : {"ComboLoadingBar", names::ComboRing})
        if (auto* o = ComboTimerContainer->find(bar))
            if (auto* img = o->getComponent<eng::Image>()) img->setFillAmount(0);
}

// Counts the combo window down by one frame and clears the combo when the window closes or the
// count passes 5.
void RestaurantManager::comboCounter() {
    float& timer = GameSetting::countComboTimer;
    int& count = GameSetting::countComboDishesServed;
    const float dt = eng::Time::deltaTime();
    if (timer > 0) {
        timer -= dt;
        if (ComboTimerContainer)
            if (auto* o = ComboTimerContainer->find(names::ComboRing))
                if (auto* img = o->getComponent<eng::Image>())
                    img->setFillAmount(img->fillAmount() - dt / GameConstant::comboMaxTime);
        // A sixth dish closes the window at once, whatever time is left, and the count then falls
        // to 0 below.
        if (timer <= 0 || count > 5) {
            timer = 0;
            resetComboDisplay();
        }
        if (timer <= 0) count = 0;
    }
    if (timer < 0) timer = 0;
    // Catches a count of 3 or more with no window running; a window that has just closed has
    // already set the count to 0.
    if (count > 2 && timer <= 0) {
        count = 0;
        timer = 0;
        resetComboDisplay();
    }
}
