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

// Done, as the clock shows it: a ready-made plate or an item whose clock has gone (done, or kept from
// burning by the booster), or a clock showing the burn countdown's pictures.
bool doneByLook(const SceneObject& o) {
    SceneObject* c = o.find(names::Clock);
    if (!c || !c->activeInHierarchy()) return true;
    auto* t = c->getComponent<CookingTimer>();
    return t && t->imgClock && t->imgClock->sprite == CookingTimer::kBurn.frame;
}

// "Dishes/1/BurgerMeat+Ketchup+Salad": the finished item first, then what is on it (in name order);
// empty for an empty plate ("Dishes/1/Plate") or a picture of another kind.
std::vector<std::string> itemsOnPlate(const std::string& picture) {
    std::vector<std::string> out;
    if (picture.rfind("Dishes/", 0) != 0) return out;
    const size_t slash = picture.find('/', 7);
    if (slash == std::string::npos) return out;
    std::string rest = picture.substr(slash + 1);
    for (size_t plus; (plus = rest.find('+')) != std::string::npos; rest.erase(0, plus + 1))
        out.push_back(rest.substr(0, plus));
    out.push_back(rest);
    if (out.size() == 1 && out.front() == "Plate") out.clear();
    return out;
}

// The combination name of a plate that got `steps` in that order: the newest first.
std::string comboOf(const std::vector<std::string>& steps) {
    std::string out;
    for (const std::string& s : steps) out = s + out;
    return out;
}

}  // namespace

std::optional<BotSkill> BotSkill::named(const std::string& name) {
    const std::string suffix = "+boosters";
    const bool boosters = name.size() > suffix.size() && name.ends_with(suffix);
    const std::string base = boosters ? name.substr(0, name.size() - suffix.size()) : name;
    std::optional<BotSkill> out;
    if (base == "competent") out = competent();
    if (base == "slow") out = slow();
    if (base == "idle") out = idler();
    if (out && boosters) {
        out->useBoosters = true;
        out->name = name;
    }
    return out;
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
    bool flying = false;     // on its way to a customer
    std::string picture;
    std::string station;             // the dish its station makes (what an empty plate becomes)
    std::vector<std::string> steps;  // what went onto it, in order, as the bot saw it
    const Dish* holds = nullptr;     // the dish of its first item; none while empty
    bool empty() const { return steps.empty(); }
};

PlayerBot::PlayerBot(eng::HeadlessDriver& driver, BotSkill skill, uint64_t seed)
    : driver_(driver), skill_(std::move(skill)), rng_(seed) {}

bool PlayerBot::tapObject(SceneObject& object, bool sameGesture) {
    ++taps_;
    if (!sameGesture) decisionTimes_.push_back(driver_.engine().timeState().realTime);
    if (trace_) {
        std::string path = object.name();
        for (SceneObject* p = object.parent(); p; p = p->parent()) path = p->name() + "/" + path;
        std::fprintf(stderr, "%8.2f tap %s\n", driver_.engine().timeState().gameTime, path.c_str());
    }
    return driver_.tap(object);
}

bool PlayerBot::levelOver() const {
    eng::Engine& e = driver_.engine();
    return shown(e.find("Canvas/GameWin")) || shown(e.find("Canvas/GameLose"));
}

bool PlayerBot::playFor(double seconds) {
    eng::Engine& e = driver_.engine();
    const double until = e.timeState().realTime + seconds;
    nextDecision_ = std::max(nextDecision_, e.timeState().realTime);
    std::uniform_real_distribution<double> jitter(0.8, 1.2);
    while (!levelOver()) {
        const double now = e.timeState().realTime;
        if (now >= until) return false;
        if (now >= nextDecision_)
            nextDecision_ = now + (act() ? skill_.reactionSeconds * jitter(rng_) : kLookAgainSeconds);
        driver_.step();
    }
    return true;
}

bool PlayerBot::playLevel(double maxGameSeconds) {
    if (playFor(maxGameSeconds)) return true;
    error_ = "the level did not end within " + std::to_string(static_cast<int>(maxGameSeconds)) + " s";
    return false;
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
    watchPlates();
    const std::vector<Want> wants = readOrders();
    // An item about to burn comes first, then what pays at once, then the work of the orders.
    // A belt order pays a little; it waits while a customer's patience runs low.
    const bool hurry = !wants.empty() && wants.front().patience < kHurryPatience;
    const bool tapped = rescueBurningItems(true) || servePlates(wants) || (!hurry && serveSmallOrders()) ||
                        rescueBurningItems(false) || prepare(wants) || discardUselessPlate(wants) ||
                        collectCoins();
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
        if (!pc || !shown(pc->_OrderBanner.get())) continue;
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
    std::stable_sort(out.begin(), out.end(),
                     [](const Want& a, const Want& b) { return a.patience < b.patience; });
    return out;
}

const Dish* PlayerBot::dishOfFirstItem(const std::string& item) const {
    for (const Dish& d : shop_->dish)
        if (d.foodType == FoodType::Food && d.level(1) && d.level(1)->stage(0) &&
            d.level(1)->stage(0)->comboName == item)
            return &d;
    return nullptr;
}

std::vector<std::string> PlayerBot::likelySteps(const std::vector<std::string>& items,
                                                const std::string& picture) const {
    // Seen all at once: an order of those items that the catalogue builds to that picture.
    const Dish* d = items.empty() ? nullptr : dishOfFirstItem(items.front());
    const Levels* l = d ? d->level(static_cast<int>(items.size())) : nullptr;
    if (l)
        for (const ItemStage& s : l->FoodStages) {
            if (s.stageImage != picture) continue;
            std::vector<std::string> steps;
            std::string combo = s.comboName;
            for (int k = static_cast<int>(items.size()) - 1; k >= 1; --k) {
                const ItemStage* below = nullptr;
                for (const ItemStage& b : d->level(k)->FoodStages)
                    if (b.comboName.size() < combo.size() && combo.ends_with(b.comboName)) {
                        below = &b;
                        break;
                    }
                if (!below) break;
                steps.insert(steps.begin(), combo.substr(0, combo.size() - below->comboName.size()));
                combo = below->comboName;
            }
            steps.insert(steps.begin(), combo);
            if (steps.size() == items.size()) return steps;
        }
    return items;
}

void PlayerBot::watchPlates() {
    SceneObject* container = driver_.engine().find(kStepPlates);
    if (!container) return;
    for (size_t i = 0; i < container->childCount(); ++i) {
        SceneObject* o = container->child(i);
        auto* td = o ? o->getComponent<TappableDish>() : nullptr;
        if (!td) continue;
        PlateMemory& m = plates_[o];
        if (m.plate.get() != o) m = PlateMemory{o, {}};
        const std::vector<std::string> items =
            shown(o) ? itemsOnPlate(td->picture()) : std::vector<std::string>{};
        if (items.empty()) {
            m.steps.clear();
            continue;
        }
        // What is new on the plate since the last look goes after what was there.
        std::vector<std::string> added;
        for (const std::string& item : items)
            if (std::find(m.steps.begin(), m.steps.end(), item) == m.steps.end()) added.push_back(item);
        bool kept = !m.steps.empty() && m.steps.front() == items.front();
        for (const std::string& had : m.steps)
            kept = kept && std::find(items.begin(), items.end(), had) != items.end();
        if (kept && added.size() <= 1) {
            m.steps.insert(m.steps.end(), added.begin(), added.end());
        } else {
            m.steps = likelySteps(items, td->picture());
        }
    }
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
            p.ready = doneByLook(*o);
            p.flying = td->customerFound;
            p.picture = td->picture();
            p.station = td->foodID;
            if (p.stepBuilt) {
                auto m = plates_.find(o);
                if (m != plates_.end() && m->second.plate.get() == o) p.steps = m->second.steps;
                if (!p.steps.empty()) p.holds = dishOfFirstItem(p.steps.front());
            }
            out.push_back(std::move(p));
        }
    }
    return out;
}

bool PlayerBot::serveSmallOrders() {
    RollingBand* belt = RollingBand::instance.get();
    if (!belt) return false;
    for (SceneObject* o : driver_.engine().findAllWithTag(Tags::Player)) {
        auto* pc = o->getComponent<PlayerController>();
        if (!pc || !shown(pc->smallOrderBanner.get())) continue;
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
        if (!p.shown || !p.ready || p.flying) continue;
        for (const Want& w : wants)
            if (w.sprite == p.picture) return tapObject(*p.object);
    }
    return false;
}

bool PlayerBot::accepts(const Plate& plate, const std::string& name) const {
    if (plate.empty()) {
        // An empty plate takes the first item of its station's dish.
        for (const Dish& d : shop_->dish)
            if (d.DishName == plate.station && d.level(1))
                for (const ItemStage& s : d.level(1)->FoodStages)
                    if (s.comboName == name) return true;
        return false;
    }
    // The next composition level must name this item before what is there; an item already on it, or
    // part of the name of what is there, is refused.
    const std::string last = comboOf(plate.steps);
    if (!plate.holds || name == plate.steps.front() || last.find(name) != std::string::npos) return false;
    const Levels* next = plate.holds->level(static_cast<int>(plate.steps.size()) + 1);
    if (!next) return false;
    for (const ItemStage& s : next->FoodStages)
        if (s.comboName == name + last) return true;
    return false;
}

SceneObject* PlayerBot::ingredientReceiver(const std::string& name, const std::vector<Plate>& plates) const {
    // The game walks the step-built plates from the last to the first, hidden ones too.
    for (size_t i = plates.size(); i-- > 0;)
        if (plates[i].stepBuilt && accepts(plates[i], name)) return plates[i].object;
    return nullptr;
}

std::optional<std::string> PlayerBot::nextStep(const Plate* plate, const Dish& dish,
                                               const std::string& combo) const {
    std::string current;
    int level = 0;
    if (plate && !plate->empty()) {
        if (plate->holds != &dish) return std::nullopt;
        current = comboOf(plate->steps);
        level = static_cast<int>(plate->steps.size());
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
        if (!c || !shown(&c->object()) || !shown(item) || !doneByLook(*item)) continue;
        auto* cooked = item->getComponent<TappableCookedItem>();
        const bool anyTray = cooked && !cooked->dishMatchingName.empty();
        const double left = (1.0 - c->fill()) * c->_timeNum;
        if (urgentOnly && left > margin) continue;
        for (const Plate& p : plates) {
            if (!p.shown || !p.stepBuilt || p.flying) continue;
            if (accepts(p, item->name()) || (anyTray && p.empty())) return tapObject(*item);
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
    if (SceneObject* kitchen = e.find("Canvas/Kitchen"))
        targets = kitchen->getComponentsInChildren<TappableItems>();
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
    if (SceneObject* kitchen = e.find("Canvas/Kitchen"))
        allItems = kitchen->getComponentsInChildren<TappableCookedItem>(true);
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
                if (p.shown && !p.flying && !usedPlates.count(p.object) && p.picture == w.sprite) {
                    usedPlates.insert(p.object);
                    have = true;
                    break;
                }
            if (have) continue;
            for (TappableItems* t : targets) {
                const bool machine =
                    t->Clock && (t->tapAction == TappableItems::TapAction::processAllItems ||
                                 t->tapAction == TappableItems::TapAction::processFriedItems);
                auto fits = [&](const SceneObject& o) { return sprite(o) == w.sprite; };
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
                    const bool may = t->tapAction == TappableItems::TapAction::processAllItems
                                         ? hidden == unlocked && unlocked > 0
                                         : hidden > 0;
                    if (may) return tapObject(t->object());
                } else if (t->tapAction == TappableItems::TapAction::showSingleItems &&
                           revealable(t, fits) > 0) {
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
        const Plate* plate = nullptr;     // none: a plate still to bring out
        TappableItems* reveal = nullptr;  // brings that plate out
        std::string step;                 // what goes on next; "" when finished
    };
    std::vector<Job> jobs;
    std::map<const SceneObject*, const Job*> plateJob;
    for (const Want* w : stepWants) {
        const Dish& d = *w->dish;
        Job job{w};
        for (const Plate& p : plates) {
            if (!p.shown || !p.stepBuilt || p.flying || usedPlates.count(p.object)) continue;
            if (p.empty() && p.station != d.DishName && !anyEmptyTray(d)) continue;
            for (const ItemStage* s : w->stages) {
                std::optional<std::string> n = nextStep(&p, d, s->comboName);
                if (!n) continue;
                const Plate* best = job.plate;
                if (!best || (!p.empty() && (best->empty() || p.steps.size() > best->steps.size()))) {
                    job.plate = &p;
                    job.step = *n;
                }
                break;
            }
        }
        if (!job.plate) {
            for (TappableItems* t : targets)
                if (t->tapAction == TappableItems::TapAction::showSingleItems &&
                    revealable(t, plateFits(d)) > 0) {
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
                usedItems.insert(item);
                if (doneByLook(*item))
                    done = item;
                else
                    cooking = true;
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
        SceneObject* receiver = ingredientReceiver(j.step, plates);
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
            if (!p.stepBuilt || p.flying) continue;
            if (!p.shown && !isLocked(*p.object)) any = true;  // one can still be brought out
            if (!p.shown) continue;
            for (const ItemStage* s : w.stages)
                if (nextStep(&p, *w.dish, s->comboName)) any = true;
        }
        if (!any) starved = true;
    }
    if (!starved) return false;
    for (const Plate& p : plates) {
        if (!p.shown || !p.stepBuilt || p.empty() || p.flying) continue;
        if (!p.holds) continue;  // a double tap empties only plates of dishes built step by step
        bool useful = false;
        for (const Want& w : wants)
            for (const ItemStage* s : w.stages)
                if (w.dish && nextStep(&p, *w.dish, s->comboName)) useful = true;
        if (useful) continue;
        // The second tap of the double tap comes frames later: by then the plate may be gone.
        eng::Ref<SceneObject> plate = p.object;
        tapObject(*plate);
        driver_.runFor(kDoubleTapGap);
        if (plate) tapObject(*plate, true);
        return true;
    }
    return false;
}

bool PlayerBot::collectCoins() {
    for (SceneObject* pile : driver_.engine().findAllWithTag(Tags::Coins))
        if (shown(pile) && pile->getComponent<CoinsEffect>()) return tapObject(*pile);
    return false;
}
