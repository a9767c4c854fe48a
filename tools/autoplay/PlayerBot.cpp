#include "tools/autoplay/PlayerBot.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/ui/Image.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/Dish.h"
#include "game/data/FoodStages.h"
#include "game/data/GameSetting.h"
#include "game/level/CoinsEffect.h"
#include "game/level/CookingTimer.h"
#include "game/level/CountTimeOrder.h"
#include "game/level/PlayerController.h"
#include "game/level/RollingBand.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/TappableDish.h"
#include "game/level/TappableIngredient.h"
#include "game/level/TappableItems.h"
#include "game/level/UnlockItem.h"

namespace {

using eng::SceneObject;

constexpr const char* kDoneOrder = "Images/done_order";
const std::string kStepPlates = std::string(Tags::Canvas) + "/" + names::DishesLeftPath;
const std::string kReadyPlates = std::string(Tags::Canvas) + "/" + names::DishesRightPath;
constexpr const char* kPopup = "Canvas/MissionPopup/Card/";
constexpr const char* kOffer = "Canvas/CustomerBuyTime/Card/";
// How often the bot looks again when it found nothing to do.
constexpr double kLookAgainSeconds = 0.05;
// A quick second tap of a double tap, well inside the game's half second.
constexpr double kDoubleTapGap = 0.1;
// Below this share of patience left on a bubble, the bot leaves the belt orders alone.
constexpr float kHurryPatience = 0.35f;

bool shown(const SceneObject* o) {
    return o && o->activeInHierarchy();
}

std::string sprite(const SceneObject& o) {
    auto* img = o.getComponent<eng::Image>();
    return img ? img->sprite : std::string();
}

CookingTimer* clockOf(const SceneObject& o) {
    SceneObject* c = o.find(names::Clock);
    return c ? c->getComponent<CookingTimer>() : nullptr;
}

bool isLocked(const SceneObject& o) {
    auto* u = o.getComponent<UnlockItem>();
    return !u || !u->Unlocked;
}

bool readyMadeKind(FoodType t) {
    return t != FoodType::Food && t != FoodType::RollingBandType;
}

}  // namespace

std::optional<BotSkill> BotSkill::named(const std::string& name) {
    if (name == "competent") return competent();
    if (name == "slow") return slow();
    if (name == "idle") return idler();
    return std::nullopt;
}

// A dish slot of an order bubble still to serve, as the bubble shows it.
struct PlayerBot::Want {
    PlayerController* customer = nullptr;
    std::string sprite;
    float patience = 1;  // the bubble clock's fill: 1 full, 0 gone
    const Dish* dish = nullptr;
    std::vector<const ItemStage*> stages;  // every stage of the dish that looks like this
};

// A plate of the kitchen, shown or not.
struct PlayerBot::Plate {
    SceneObject* object = nullptr;
    TappableDish* dish = nullptr;
    bool shown = false;
    bool stepBuilt = false;  // built step by step (the toppings' container)
    bool ready = true;       // no clock, or its clock is done
    bool empty() const { return dish->lastLevelComboName.size() <= 1; }
};

PlayerBot::PlayerBot(eng::HeadlessDriver& driver, BotSkill skill, uint64_t seed)
    : driver_(driver), skill_(std::move(skill)), rng_(seed) {}

bool PlayerBot::tapObject(SceneObject& object) {
    ++taps_;
    if (trace_) {
        std::string path = object.name();
        for (SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
        std::fprintf(stderr, "%8.2f tap %s\n", driver_.engine().timeState().gameTime, path.c_str());
    }
    return driver_.tap(object);
}

bool PlayerBot::playLevel(double maxGameSeconds) {
    eng::Engine& e = driver_.engine();
    const double until = e.timeState().realTime + maxGameSeconds;
    nextDecision_ = e.timeState().realTime;
    std::uniform_real_distribution<double> jitter(0.8, 1.2);
    while (!shown(e.find("Canvas/GameWin")) && !shown(e.find("Canvas/GameLose"))) {
        const double now = e.timeState().realTime;
        if (now >= until) {
            error_ = "the level did not end within " + std::to_string(static_cast<int>(maxGameSeconds)) + " s";
            return false;
        }
        if (now >= nextDecision_)
            nextDecision_ = now + (act() ? skill_.reactionSeconds * jitter(rng_) : kLookAgainSeconds);
        driver_.step();
    }
    return true;
}

bool PlayerBot::handleScreens() {
    eng::Engine& e = driver_.engine();
    if (shown(e.find("Canvas/MissionPopup"))) {
        if (skill_.useBoosters && !skill_.idle && !boostersTried_) {
            for (const char* panel : {"noBurnBoost", "profitBoost", "fastCooking"}) {
                SceneObject* use = e.find(std::string(kPopup) + panel + "/btn-use");
                if (shown(use)) return tapObject(*use);
            }
            boostersTried_ = true;
        }
        if (SceneObject* play = e.find(std::string(kPopup) + "btnPlay"); shown(play)) return tapObject(*play);
        return false;
    }
    // The continue offer: the bot plays each run once and gives up, so a loss is a loss.
    if (shown(e.find("Canvas/CustomerBuyTime"))) {
        SceneObject* giveUp = e.find(std::string(kOffer) + "LoseGame");
        if (!shown(giveUp)) giveUp = e.find(std::string(kOffer) + "btnClose");
        return giveUp && tapObject(*giveUp);
    }
    return false;
}

bool PlayerBot::act() {
    if (handleScreens()) return true;
    if (GameSetting::_gameState != GameState::isPlaying || skill_.idle) return false;
    if (!shop_ || shopNumber_ != GameSetting::currentRestaurant) {
        shopNumber_ = GameSetting::currentRestaurant;
        shop_ = FoodStages::instance ? FoodStages::instance->restaurantAt(shopNumber_) : nullptr;
        if (!shop_) return false;
    }
    const std::vector<Want> wants = readOrders();
    // An item about to burn comes first, then what pays at once, then the work of the orders.
    // A belt order pays a little; it waits while a customer's patience runs low.
    const bool hurry = !wants.empty() && wants.front().patience < kHurryPatience;
    const bool tapped = rescueBurningItems(true) || servePlates(wants) || (!hurry && serveSmallOrders()) ||
                        rescueBurningItems(false) || prepare(wants) || discardUselessPlate(wants) || collectCoins();
    const double now = driver_.engine().timeState().gameTime;
    if (trace_ && !tapped && !wants.empty() && now >= nextTraceOfWants_) {
        nextTraceOfWants_ = now + 2;
        std::string line;
        for (const Want& w : wants) line += " " + w.sprite;
        std::fprintf(stderr, "%8.2f waiting; wanted:%s\n", now, line.c_str());
    }
    return tapped;
}

std::vector<PlayerBot::Want> PlayerBot::readOrders() const {
    std::vector<Want> out;
    for (SceneObject* o : driver_.engine().findAllWithTag(Tags::Player)) {
        auto* pc = o->getComponent<PlayerController>();
        if (!pc || !pc->isOrder || pc->hideOrderBanner || !shown(pc->_OrderBanner.get())) continue;
        SceneObject* banner = pc->_OrderBanner.get();
        auto* clock = banner->getComponent<CountTimeOrder>();
        const float patience = clock ? clock->imageFillAmount : 1.0f;
        for (int g = 1; g <= 3; ++g) {
            SceneObject* group = banner->find(names::orderGroup(g));
            if (!shown(group)) continue;
            for (size_t i = 0; i < group->childCount(); ++i) {
                SceneObject* slot = group->child(i);
                if (!shown(slot)) continue;
                const std::string picture = sprite(*slot);
                if (picture.empty() || picture == kDoneOrder) continue;
                Want w;
                w.customer = pc;
                w.sprite = picture;
                w.patience = patience;
                for (const Dish& d : shop_->dish)
                    for (const Levels& l : d.LevelsNumber)
                        for (const ItemStage& s : l.FoodStages)
                            if (s.stageImage == picture && (!w.dish || w.dish == &d)) {
                                w.dish = &d;
                                w.stages.push_back(&s);
                            }
                if (w.dish) out.push_back(std::move(w));
            }
        }
    }
    // The least patient first.
    std::stable_sort(out.begin(), out.end(), [](const Want& a, const Want& b) { return a.patience < b.patience; });
    return out;
}

std::vector<PlayerBot::Plate> PlayerBot::readPlates() const {
    std::vector<Plate> out;
    for (const std::string& path : {kStepPlates, kReadyPlates}) {
        SceneObject* container = driver_.engine().find(path);
        if (!container) continue;
        for (size_t i = 0; i < container->childCount(); ++i) {
            SceneObject* o = container->child(i);
            auto* td = o ? o->getComponent<TappableDish>() : nullptr;
            if (!td) continue;
            Plate p;
            p.object = o;
            p.dish = td;
            p.shown = shown(o);
            p.stepBuilt = path == kStepPlates;
            if (CookingTimer* c = clockOf(*o)) p.ready = c->isDone;
            out.push_back(p);
        }
    }
    return out;
}

bool PlayerBot::serveSmallOrders() {
    RollingBand* belt = RollingBand::instance.get();
    if (!belt) return false;
    for (SceneObject* o : driver_.engine().findAllWithTag(Tags::Player)) {
        auto* pc = o->getComponent<PlayerController>();
        if (!pc || pc->hideSmallOrderBanner || !shown(pc->smallOrderBanner.get())) continue;
        SceneObject* slot = pc->smallOrderBanner->find(names::orderDishPath(1, 1));
        if (!shown(slot)) continue;
        const std::string wanted = sprite(*slot);
        if (wanted.empty() || wanted == kDoneOrder) continue;
        for (const eng::Ref<SceneObject>& item : belt->bandItems)
            if (shown(item.get()) && sprite(*item) == wanted) return tapObject(*item);
    }
    return false;
}

bool PlayerBot::servePlates(const std::vector<Want>& wants) {
    if (wants.empty()) return false;
    for (const Plate& p : readPlates()) {
        if (!p.shown || !p.ready || p.dish->customerFound) continue;
        const std::string picture = p.dish->picture();
        for (const Want& w : wants)
            if (w.sprite == picture && p.dish->dish == w.dish) return tapObject(*p.object);
    }
    return false;
}

bool PlayerBot::accepts(const TappableDish& plate, const std::string& name) const {
    const std::vector<std::string>& h = plate.lastLevelComboName;
    const std::string last = h.empty() ? std::string() : h.back();
    const int step = std::max<int>(1, static_cast<int>(h.size()));
    for (const Dish& d : shop_->dish) {
        if (d.DishName != plate.foodID) continue;
        for (const Levels& l : d.LevelsNumber) {
            if (l.levelNumber != step || l.levelNumber == plate.levelNumber || l.levelNumber > plate.levelNumber + 1)
                continue;
            for (const ItemStage& s : l.FoodStages) {
                if (s.comboName != name && s.comboName != name + last) continue;
                if (std::find(h.begin(), h.end(), name) != h.end() || last.find(name) != std::string::npos)
                    return false;
                return true;
            }
        }
    }
    return false;
}

SceneObject* PlayerBot::ingredientReceiver(const std::string& name) const {
    SceneObject* container = driver_.engine().find(kStepPlates);
    if (!container) return nullptr;
    for (size_t i = container->childCount(); i-- > 0;) {
        SceneObject* o = container->child(i);
        auto* td = o ? o->getComponent<TappableDish>() : nullptr;
        if (td && accepts(*td, name)) return o;
    }
    return nullptr;
}

std::optional<std::string> PlayerBot::nextStep(const Plate* plate, const Dish& dish, const std::string& combo) const {
    std::string current;
    int level = 0;
    if (plate && !plate->empty()) {
        if (plate->dish->foodID != dish.DishName) return std::nullopt;
        current = plate->dish->lastLevelComboName.back();
        level = plate->dish->levelNumber;
    }
    if (current == combo) return std::string();
    std::optional<std::string> first;
    for (int k = level + 1; k <= dish.levelCount(); ++k) {
        const Levels* l = dish.level(k);
        const ItemStage* found = nullptr;
        for (const ItemStage& s : l->FoodStages) {
            const std::string& c = s.comboName;
            if (c.size() > current.size() && c.ends_with(current) && combo.ends_with(c)) {
                found = &s;
                break;
            }
        }
        if (!found) return std::nullopt;
        if (!first) first = found->comboName.substr(0, found->comboName.size() - current.size());
        current = found->comboName;
        if (current == combo) return first;
    }
    return std::nullopt;
}

bool PlayerBot::rescueBurningItems(bool urgentOnly) {
    // A done item waits on its pan under the burn countdown: it goes onto a plate first, before any
    // topping. One that is about to burn with no plate to take it gets a plate brought out.
    const std::vector<Plate> plates = readPlates();
    const double margin = 2.5 * skill_.reactionSeconds + 1.0;
    SceneObject* kitchen = driver_.engine().find("Canvas/Kitchen");
    for (SceneObject* item : driver_.engine().findAllWithTag(Tags::CookedItem)) {
        CookingTimer* c = clockOf(*item);
        // A shown clock of a done item is its burn countdown (the no-burn booster hides it).
        if (!c || !c->isDone || !shown(&c->object()) || !shown(item)) continue;
        auto* cooked = item->getComponent<TappableCookedItem>();
        const bool anyTray = cooked && !cooked->dishMatchingName.empty();
        const double left = (1.0 - c->fill()) * c->_timeNum;
        if (urgentOnly && left > margin) continue;
        for (const Plate& p : plates) {
            if (!p.shown || !p.stepBuilt || p.dish->customerFound) continue;
            if (accepts(*p.dish, item->name()) || (anyTray && p.empty())) return tapObject(*item);
        }
        if (left > margin || !kitchen) continue;
        for (TappableItems* t : kitchen->getComponentsInChildren<TappableItems>()) {
            if (t->tapAction != TappableItems::TapAction::showSingleItems || !shown(&t->object())) continue;
            for (const eng::Ref<SceneObject>& r : t->ItemsToShow) {
                auto* td = r ? r->getComponent<TappableDish>() : nullptr;
                if (!td || r->activeSelf() || isLocked(*r)) continue;
                if (anyTray) return tapObject(t->object());
                // A plate whose first step is this item.
                for (const Dish& d : shop_->dish)
                    if (d.DishName == td->foodID && d.level(1) && d.level(1)->stage(0) &&
                        d.level(1)->stage(0)->comboName == item->name())
                        return tapObject(t->object());
            }
        }
    }
    return false;
}

bool PlayerBot::prepare(const std::vector<Want>& wants) {
    eng::Engine& e = driver_.engine();
    const std::vector<Plate> plates = readPlates();
    std::set<const SceneObject*> usedPlates, usedItems;
    std::vector<TappableItems*> targets;
    if (SceneObject* kitchen = e.find("Canvas/Kitchen")) targets = kitchen->getComponentsInChildren<TappableItems>();
    std::vector<SceneObject*> cookedItems = e.findAllWithTag(Tags::CookedItem);
    std::map<const TappableItems*, int> revealsPlanned;
    std::vector<const Want*> stepWants;

    // A hidden unlocked item of the target's list that passes `fits`.
    auto revealable = [&](TappableItems* t, auto fits) {
        if (!shown(&t->object())) return 0;
        int n = 0;
        for (const eng::Ref<SceneObject>& r : t->ItemsToShow)
            if (r && !r->activeSelf() && !isLocked(*r) && fits(*r)) ++n;
        return n - revealsPlanned[t];
    };
    // Items whose dish any empty tray becomes, on the pans or not.
    std::vector<TappableCookedItem*> allItems;
    if (SceneObject* kitchen = e.find("Canvas/Kitchen")) allItems = kitchen->getComponentsInChildren<TappableCookedItem>(true);
    auto anyEmptyTray = [&](const Dish& d) {
        for (TappableCookedItem* c : allItems)
            if (c->dishMatchingName == d.DishName) return true;
        return false;
    };
    auto plateFits = [&](const Dish& d) {
        return [&, name = d.DishName](const SceneObject& o) {
            auto* td = o.getComponent<TappableDish>();
            return td && (td->foodID == name || anyEmptyTray(d));
        };
    };

    for (const Want& w : wants) {
        const Dish& d = *w.dish;
        if (readyMadeKind(d.foodType)) {
            // A shown plate of that picture is served as soon as its clock is done.
            bool have = false;
            for (const Plate& p : plates)
                if (p.shown && !p.dish->customerFound && !usedPlates.count(p.object) && p.dish->dish == &d) {
                    usedPlates.insert(p.object);
                    have = true;
                    break;
                }
            if (have) continue;
            for (TappableItems* t : targets) {
                const bool machine = t->Clock && (t->tapAction == TappableItems::TapAction::processAllItems ||
                                                  t->tapAction == TappableItems::TapAction::processFriedItems);
                auto fits = [&](const SceneObject& o) {
                    auto* td = o.getComponent<TappableDish>();
                    return td && td->dish == &d;
                };
                if (machine) {
                    if (!shown(&t->object()) || shown(t->Clock.get())) {
                        if (shown(t->Clock.get()) && revealable(t, fits) > 0) {  // running: its portions come
                            ++revealsPlanned[t];
                            have = true;
                            break;
                        }
                        continue;
                    }
                    int unlocked = 0, hidden = 0;
                    for (const eng::Ref<SceneObject>& r : t->ItemsToShow)
                        if (r && !isLocked(*r)) {
                            ++unlocked;
                            if (!r->activeSelf() && fits(*r)) ++hidden;
                        }
                    const bool may = t->tapAction == TappableItems::TapAction::processAllItems ? hidden == unlocked && unlocked > 0
                                                                                               : hidden > 0;
                    if (may) return tapObject(t->object());
                } else if (t->tapAction == TappableItems::TapAction::showSingleItems && revealable(t, fits) > 0) {
                    return tapObject(t->object());
                }
            }
            continue;
        }

        stepWants.push_back(&w);
    }

    // Dishes built step by step. First every order gets its plate, the most urgent first: the most
    // advanced shown plate that can still become it, or else one that a tap can bring out.
    struct Job {
        const Want* want;
        const Plate* plate = nullptr;    // none: a plate still to bring out
        TappableItems* reveal = nullptr;  // brings that plate out
        std::string step;                 // what goes on next; "" when finished
    };
    std::vector<Job> jobs;
    std::map<const SceneObject*, const Job*> plateJob;
    for (const Want* w : stepWants) {
        const Dish& d = *w->dish;
        Job job{w};
        for (const Plate& p : plates) {
            if (!p.shown || !p.stepBuilt || p.dish->customerFound || usedPlates.count(p.object)) continue;
            if (p.empty() && p.dish->foodID != d.DishName && !anyEmptyTray(d)) continue;
            for (const ItemStage* s : w->stages) {
                std::optional<std::string> n = nextStep(&p, d, s->comboName);
                if (!n) continue;
                const Plate* best = job.plate;
                if (!best || (!p.empty() && (best->empty() || p.dish->levelNumber > best->dish->levelNumber))) {
                    job.plate = &p;
                    job.step = *n;
                }
                break;
            }
        }
        if (!job.plate) {
            for (TappableItems* t : targets)
                if (t->tapAction == TappableItems::TapAction::showSingleItems && revealable(t, plateFits(d)) > 0) {
                    job.reveal = t;
                    break;
                }
            if (!job.reveal) continue;  // no plate to be had now: it waits
            ++revealsPlanned[job.reveal];
            for (const ItemStage* s : w->stages)
                if (std::optional<std::string> n = nextStep(nullptr, d, s->comboName)) {
                    job.step = *n;
                    break;
                }
            if (job.step.empty()) continue;
        } else {
            usedPlates.insert(job.plate->object);
        }
        jobs.push_back(job);
    }
    for (const Job& j : jobs)
        if (j.plate) plateJob[j.plate->object] = &j;

    // Then the most urgent order that a tap moves on gets it.
    SceneObject* kitchen = e.find("Canvas/Kitchen");
    for (const Job& j : jobs) {
        if (j.step.empty()) continue;  // finished: served above once a customer takes it
        if (!j.plate || j.plate->empty()) {
            // The first step is a cooked item of a pan.
            SceneObject* done = nullptr;
            bool cooking = false;
            for (SceneObject* item : cookedItems) {
                if (item->name() != j.step || !shown(item) || usedItems.count(item)) continue;
                CookingTimer* c = clockOf(*item);
                usedItems.insert(item);
                if (c && c->isDone) done = item;
                else cooking = true;
                break;
            }
            if (done && j.plate) return tapObject(*done);
            if (!done && !cooking) {
                for (TappableItems* t : targets) {
                    if (t->tapAction != TappableItems::TapAction::showItems || !shown(&t->object())) continue;
                    for (const eng::Ref<SceneObject>& pan : t->ItemsToShow) {
                        SceneObject* first = pan ? pan->child(0) : nullptr;
                        if (shown(pan.get()) && !isLocked(*pan) && first && !first->activeSelf() &&
                            first->name() == j.step)
                            return tapObject(t->object());
                    }
                }
            }
            // The plate comes out while the item cooks.
            if (j.reveal && (done || cooking)) return tapObject(j.reveal->object());
            continue;
        }
        // A topping: tap it when the plate it reaches is this one, a spare, or one that wants it next too.
        SceneObject* jar = kitchen ? kitchen->find(j.step) : nullptr;
        if (!shown(jar) || !jar->getComponent<TappableIngredient>()) continue;
        SceneObject* receiver = ingredientReceiver(j.step);
        if (!receiver) continue;
        auto other = plateJob.find(receiver);
        if (receiver == j.plate->object || other == plateJob.end() || other->second->step == j.step)
            return tapObject(*jar);
    }
    return false;
}

bool PlayerBot::discardUselessPlate(const std::vector<Want>& wants) {
    // Only when an order waits for a plate that none of the shown ones can become.
    bool starved = false;
    const std::vector<Plate> plates = readPlates();
    for (const Want& w : wants) {
        if (readyMadeKind(w.dish->foodType)) continue;
        bool any = false;
        for (const Plate& p : plates) {
            if (!p.stepBuilt || p.dish->customerFound) continue;
            if (!p.shown && !isLocked(*p.object)) any = true;  // one can still be brought out
            if (!p.shown) continue;
            for (const ItemStage* s : w.stages)
                if (nextStep(&p, *w.dish, s->comboName)) any = true;
        }
        if (!any) starved = true;
    }
    if (!starved) return false;
    for (const Plate& p : plates) {
        if (!p.shown || !p.stepBuilt || p.empty() || p.dish->customerFound) continue;
        if (!p.dish->initialDish || p.dish->initialDish->foodType != FoodType::Food) continue;
        bool useful = false;
        for (const Want& w : wants)
            for (const ItemStage* s : w.stages)
                if (w.dish && nextStep(&p, *w.dish, s->comboName)) useful = true;
        if (useful) continue;
        // The second tap of the double tap comes frames later: by then the plate may be gone.
        eng::Ref<SceneObject> plate = p.object;
        tapObject(*plate);
        driver_.runFor(kDoubleTapGap);
        if (plate) tapObject(*plate);
        return true;
    }
    return false;
}

bool PlayerBot::collectCoins() {
    for (SceneObject* pile : driver_.engine().findAllWithTag(Tags::Coins))
        if (shown(pile) && pile->getComponent<CoinsEffect>()) return tapObject(*pile);
    return false;
}
