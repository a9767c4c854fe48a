/*
 * Puts a shop's kitchen together from counters, plates, pans, tap targets, topping jars,
 * ready-made plates, machines and a belt. The constructor lays down the layers and the
 * DishesStates component; the builder methods then add objects and hand back lists or pointers for
 * the caller to store in its fields. Later parts take earlier ones: a tap target gets a copy of
 * the list it reveals, so that list has to be filled first. buildKitchen does this from a table of
 * rows, remembering by name what each row made. Plates, pans and belt items are created inactive
 * and wait to be shown.
 */
#include "content/scenes/KitchenBuilder.h"

#include <map>

#include "content/scenes/KitchenLayout.h"
#include "content/scenes/KitchenObjects.h"
#include "content/scenes/ShopTheme.h"
#include "content/sound/SoundPaths.h"
#include "content/ui/UiKit.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/data/FoodStages.h"
#include "game/data/GameConstant.h"
#include "game/level/BandPlace.h"
#include "game/level/BurnWarning.h"
#include "game/level/CookingTimer.h"
#include "game/level/RollingBand.h"
#include "game/level/RollingBandItem.h"
#include "game/level/TappableCookedItem.h"
#include "game/level/TappableDish.h"
#include "game/level/TappableIngredient.h"
#include "game/level/UnlockItem.h"
#include "game/level/UpdateSingleDish.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr float kCaptionFont = 0.21f;
constexpr float kBeltSlotGap = 1.1f;

// Blends all four channels linearly: t = 0 gives a, t = 1 gives b. counter passes 0.55, a little
// over half way to cream. t is not clamped.
eng::Color mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Vec2 step(Vec2 first, float dx, int i) {
    return {first.x + dx * static_cast<float>(i), first.y};
}

// The catalogue record a plate starts with, as the editor would set it; none while no catalogue is loaded.
const Dish* catalogueDish(int shop, const std::string& name) {
    // Null comes back when no catalogue is loaded or the shop has no record, so callers must
    // accept a null dish.
    const Restaurant* r = FoodStages::instance ? FoodStages::instance->restaurantAt(shop) : nullptr;
    return r ? r->findDish(name) : nullptr;
}

eng::Text* caption(SceneObject* parent, const std::string& text, float y, eng::Color color) {
    eng::Text* t = ui::label(parent, "Caption", text, {0, y}, {1.5f, 0.3f}, kCaptionFont, color);
    t->outline = true;
    return t;
}

}  // namespace

KitchenBuilder::KitchenBuilder(SceneObject* canvas, int shop)
    : shop_(shop), theme_(ShopTheme::of(shop)), canvas_(canvas) {
    // Order sets the layering: the floor and Slots are the first children of Kitchen, so mats,
    // locks and counters lie beneath the pans and targets added to root_ later. DishesContainer
    // follows Kitchen, which puts plates above both, and DiscardBins comes last so that bins lie
    // over the plates.
    root_ = ui::node(canvas, "Kitchen");
    eng::Image* floor =
        ui::panel(root_, "KitchenBG", {0, -2.72f}, {17.8f, 4.6f}, mix(theme_.floor, pal::cream, 0.35f), 0);
    floor->shape.outline = 0;
    back_ = ui::node(root_, "Slots");
    states_ = root_->addComponent<DishesStates>();
    SceneObject* container = ui::node(canvas, names::DishesContainer);
    left_ = ui::node(container, names::DishesLeft);
    right_ = ui::node(container, names::DishesRight);
    bins_ = ui::node(container, "DiscardBins");
}

void KitchenBuilder::counter(const std::string& name, Vec2 at, Vec2 size, const std::string& title) {
    eng::Image* top = ui::panel(back_, name, at, size, mix(theme_.counter, pal::cream, 0.55f), 0.25f);
    top->shape.outline = 0.05f;
    top->shape.bevel = 0.08f;
    if (!title.empty()) {
        eng::Text* t = ui::label(&top->object(), "Title", title, {0, size.y / 2 - 0.16f}, {size.x, 0.26f},
                                 0.2f, theme_.counter);
        t->bold = true;
    }
}

// The sign lives in the back layer at the same spot as its plate or pan, so it shows while that is
// hidden and is covered once it appears.
SceneObject* KitchenBuilder::lockSign(const std::string& name, Vec2 at) {
    eng::Image* sign = ui::panel(back_, name, at, {0.8f, 0.8f}, eng::Color{0.3f, 0.2f, 0.35f, 0.25f}, 0.4f);
    ui::picture(&sign->object(), "Icon", "Images/lock", {0, 0}, {0.5f, 0.5f});
    return &sign->object();
}

// Makes one row of empty plates, named from 1 upward. Both lists are appended to, not cleared, and
// grow in step, so a plate and its lock sign are added in the same pass at the same position.
void KitchenBuilder::plates(const std::string& name, const std::string& foodID, Vec2 first, float dx,
                            int count, Objects& plates, Objects& lockers) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at = step(first, dx, i);
        const std::string n = name + std::to_string(i + 1);
        ui::panel(back_, n + "Mat", at, {kPlate + 0.1f, kPlate + 0.1f}, eng::Color{1, 1, 1, 0.35f}, 0.5f);
        lockers.emplace_back(lockSign(n + "Lock", at));
        SceneObject* plate = ui::node(left_, n, at, {kPlate, kPlate});
        plate->addComponent<eng::Image>(stageSprite(shop_, {"Plate"}));
        auto* dish = plate->addComponent<TappableDish>();
        dish->foodID = foodID;
        dish->dish = catalogueDish(shop_, foodID);
        plate->addComponent<UnlockItem>();
        plate->addComponent<eng::Animator>()->addState("WobbleEffect");
        eng::Image* profit =
            ui::picture(plate, "ProfitBio", "Images/booster_profit", {0.36f, 0.36f}, {0.32f, 0.32f});
        profit->object().setActive(false);
        dish->ProfitBioImage = &profit->object();
        // The bin belongs to the bins layer rather than to the plate, so hiding the plate does not
        // hide it; the dish keeps a pointer to reach it.
        eng::Image* bin = ui::panel(bins_, n + "Bin", at, {0.8f, 0.8f}, pal::coral, 0.4f);
        bin->shape.kind = eng::ShapeKind::Circle;
        bin->shape.outline = 0.05f;
        ui::picture(&bin->object(), "Icon", "emoji:🗑️", {0, 0}, {0.55f, 0.55f});
        bin->object().setActive(false);
        dish->discardBin = &bin->object();
        plate->setActive(false);
        plates.emplace_back(plate);
    }
}

// Builds the clock shared by pan items, ready plates and machines. The option tells the timer
// which kind it serves, and food may be null when there is no picture to follow.
SceneObject* KitchenBuilder::clock(SceneObject* parent, Vec2 at, float seconds, FoodOption option,
                                   SceneObject* food) {
    SceneObject* c = ui::node(parent, names::Clock, at, {0.42f, 0.42f});
    auto* timer = c->addComponent<CookingTimer>();
    timer->imgClockEmpty = ui::picture(c, "Empty", CookingTimer::kCooking.empty, {0, 0}, {0.36f, 0.36f});
    // Made between Empty and Frame so that it lies over the first and under the second; the radial
    // fill starts at 0, so none of it shows yet.
    eng::Image* full = ui::picture(c, "Full", CookingTimer::kCooking.full, {0, 0}, {0.36f, 0.36f});
    full->fillMethod = eng::FillMethod::Radial;
    full->setFillAmount(0);
    timer->imgClockFull = full;
    timer->imgClock = ui::picture(c, "Frame", CookingTimer::kCooking.frame, {0, 0}, {0.42f, 0.42f});
    timer->_timeNum = seconds;
    timer->_foodOption = option;
    timer->audio = c->addComponent<eng::AudioSource>();
    timer->sound_cooking = eng::ClipLibrary::load(SoundPaths::Cooking);
    timer->sound_done = eng::ClipLibrary::load(SoundPaths::CookingDone);
    // Looks up the food's Image now, so the Image must have been added before clock is called; for
    // plates and machines food is null and imgFood keeps its default.
    if (food) timer->imgFood = food->getComponent<eng::Image>();
    return c;
}

// Makes one row of pans, each with its raw item, the item's clock and the burn effects. What hangs
// on the item disappears with it, while the smoke, the puff and the lost-coins sign hang on the
// pan, so they can still show after the item is hidden. Pans and lock signs are appended to the
// lists, as in plates.
void KitchenBuilder::pans(const std::string& name, const std::string& cookedItem,
                          const std::string& dishMatchingName, Vec2 first, float dx, int count,
                          float cookSeconds, Objects& pans, Objects& lockers) {
    for (int i = 0; i < count; ++i) {
        const Vec2 at = step(first, dx, i);
        const std::string n = name + std::to_string(i + 1);
        lockers.emplace_back(lockSign(n + "Lock", at));
        eng::Image* panImage =
            ui::panel(root_, n, at, {kPan, kPan}, mix(theme_.wallTrim, pal::white, 0.25f), 0.55f);
        panImage->shape.outline = 0.06f;
        panImage->shape.gloss = 0.3f;
        SceneObject* pan = &panImage->object();
        auto* unlock = pan->addComponent<UnlockItem>();
        unlock->WithChildrenToUnlock = true;

        // The cooked item is the pan's first child; hidden means the pan is free.
        SceneObject* item = ui::node(pan, cookedItem, {0, 0.02f}, {0.9f, 0.9f});
        item->setTag(Tags::CookedItem);
        auto* img = item->addComponent<eng::Image>(rawSprite(shop_, cookedItem));
        auto* cooked = item->addComponent<TappableCookedItem>();
        cooked->DishContainer = left_;
        // Keeps the raw picture, since the clock is given a done picture to put in its place when
        // cooking ends.
        cooked->initialImage = img->sprite;
        cooked->dishMatchingName = dishMatchingName;
        item->addComponent<eng::Animator>()->addState("WobbleEffect");
        eng::Image* sparkle =
            ui::picture(item, "CookEffect", "Kitchen/steam", {-0.32f, 0.3f}, {0.34f, 0.34f});
        // A red halo round the item while it waits to burn.
        eng::Image* glow = ui::picture(item, "BurnGlow", "", {0, 0}, {1.2f, 1.2f});
        glow->shape = {.kind = eng::ShapeKind::Ring, .ringWidth = 0.28f, .gloss = 0.3f};
        glow->color = eng::Color::rgba(255, 60, 40, 160);
        glow->object().setActive(false);
        // The clock is a child of the item, so hiding the item hides its clock too. It comes after
        // the item's Image, which clock looks up as the food picture.
        SceneObject* c = clock(item, {0.38f, 0.36f}, cookSeconds, FoodOption::CookedFood, item);
        auto* timer = c->getComponent<CookingTimer>();
        timer->_cookEffect = &sparkle->object();
        timer->foodToReplaceWhenCooked = item;
        timer->imgToReplaceWhenCooked = doneSprite(shop_, cookedItem);
        item->setActive(false);

        eng::Image* noBurn =
            ui::picture(pan, names::NoBurnMarker, "Images/booster_noburn", {-0.4f, -0.4f}, {0.34f, 0.34f});
        noBurn->object().setActive(false);
        // Smoke in the last seconds, a puff at the burn.
        SceneObject* smokeObject = ui::node(pan, "BurnSmoke", {0, 0.35f});
        auto* smoke = smokeObject->addComponent<eng::ParticleBurst>();
        smoke->kind = eng::ParticleKind::Smoke;
        // Loops and plays on enable, so switching the object on is enough to start it; it is
        // switched off below until then.
        smoke->loop = true;
        smoke->playOnEnable = true;
        smoke->duration = 1.2f;
        smoke->count = 14;
        smoke->spread = 1.0f;
        smoke->color = eng::Color::rgba(120, 105, 120, 255);
        smokeObject->setActive(false);
        auto* puff = ui::node(pan, "BurnPuff", {0, 0.1f})->addComponent<eng::ParticleBurst>();
        puff->kind = eng::ParticleKind::Smoke;
        puff->duration = 0.9f;
        puff->count = 18;
        puff->spread = 1.1f;
        puff->color = eng::Color::rgba(70, 60, 70, 230);
        auto* warning = pan->addComponent<BurnWarning>();
        warning->timer = timer;
        warning->glow = &glow->object();
        warning->smoke = smoke;
        warning->puff = puff;
        warning->warningClip = SoundPaths::BurnWarning;

        // What the burn cost, big and red over the station.
        eng::Image* minus = ui::panel(pan, "MinusCoin", {0, 0.55f}, {1.15f, 0.56f}, pal::coral, 0.28f);
        minus->shape.outline = 0.05f;
        ui::picture(&minus->object(), "Coin", "Images/minus_coin", {-0.3f, 0}, {0.42f, 0.42f});
        ui::label(&minus->object(), "Value", "-" + std::to_string(GameConstant::BURN_FOOD_VALUE),
                  {0.22f, 0.01f}, {0.6f, 0.44f}, 0.4f, pal::white)
            ->outline = true;
        minus->object().setActive(false);
        timer->MinusCoin = &minus->object();
        pan->setActive(false);
        pans.emplace_back(pan);
    }
}

// items is a copy of the caller's list as it stands at the call, moved into the target; pieces
// added to the list afterwards are not in it. The target itself is left visible, and callers hide
// it when a later level is to bring it.
TappableItems* KitchenBuilder::revealTarget(const std::string& name, const std::string& sprite,
                                            const std::string& text, Vec2 at, TappableItems::TapAction action,
                                            Objects items) {
    eng::Image* crate =
        ui::panel(root_, name, at, {kTarget, kTarget + 0.2f}, mix(theme_.accent, pal::white, 0.55f), 0.22f);
    crate->raycastTarget = true;
    crate->shape.outline = 0.05f;
    crate->shape.bevel = 0.07f;
    ui::picture(&crate->object(), "Picture", sprite, {0, 0.12f}, {0.72f, 0.72f});
    caption(&crate->object(), text, -0.43f, pal::white);
    auto* target = crate->object().addComponent<TappableItems>();
    target->tapAction = action;
    target->ItemsToShow = std::move(items);
    return target;
}

SceneObject* KitchenBuilder::ingredient(const std::string& name, Vec2 at) {
    // A name the shop's table lacks gives null; the jar is still made, with a question mark for
    // its picture and the raw name as its caption.
    const KitchenObject* info = kitchenObject(shop_, name);
    eng::Image* jar =
        ui::panel(root_, name, at, {kTarget, kTarget + 0.2f}, mix(theme_.wall, pal::white, 0.3f), 0.3f);
    jar->raycastTarget = true;
    jar->shape.outline = 0.05f;
    jar->shape.gloss = 0.3f;
    ui::picture(&jar->object(), "Picture", "emoji:" + (info ? info->glyph : std::string("❔")), {0, 0.12f},
                {0.72f, 0.72f});
    caption(&jar->object(), info ? info->caption : name, -0.43f, theme_.counter);
    auto* topping = jar->object().addComponent<TappableIngredient>();
    topping->DraggableItem = &jar->object();
    topping->DishContainer = left_;
    jar->object().setActive(false);
    return &jar->object();
}

SceneObject* KitchenBuilder::readyPlate(const std::string& name, const std::string& foodID, Vec2 at) {
    SceneObject* plate = ui::node(right_, name, at, {kPlate, kPlate});
    plate->addComponent<eng::Image>(stageSprite(shop_, {foodID}));
    auto* dish = plate->addComponent<TappableDish>();
    dish->foodID = foodID;
    // Without a record the dish keeps its default stage. With one it starts at stage 0 of the last
    // LevelsNumber entry, so that list must not be empty; belt items take the first entry instead.
    if (const Dish* d = catalogueDish(shop_, foodID)) {
        dish->dish = d;
        dish->foodStage = d->LevelsNumber.back().stage(0);
    }
    plate->addComponent<UnlockItem>();
    plate->addComponent<UpdateSingleDish>();
    return plate;
}

// Makes a row of filled plates, hidden at first, and returns them in order of position. A
// clockSeconds of 0 or less gives plates with no clock, as for portions that a machine serves;
// unlocked sets only the UnlockItem flag and does not show the plate.
KitchenBuilder::Objects KitchenBuilder::readyMade(const std::string& name, const std::string& foodID,
                                                  Vec2 first, float dx, int count, float clockSeconds,
                                                  bool unlocked) {
    Objects out;
    for (int i = 0; i < count; ++i) {
        const Vec2 at = step(first, dx, i);
        const std::string n = name + std::to_string(i + 1);
        ui::panel(back_, n + "Mat", at, {kPlate + 0.1f, kPlate + 0.1f}, eng::Color{1, 1, 1, 0.35f}, 0.5f);
        SceneObject* plate = readyPlate(n, foodID, at);
        plate->getComponent<UnlockItem>()->Unlocked = unlocked;
        if (clockSeconds > 0) clock(plate, {0.36f, 0.36f}, clockSeconds, FoodOption::Drinks, nullptr);
        plate->setActive(false);
        out.emplace_back(plate);
    }
    return out;
}

// A machine is a reveal target with a clock and steam added: revealTarget makes the crate and
// takes the items, and the target is then given pointers to both extras.
TappableItems* KitchenBuilder::machine(const std::string& name, const std::string& sprite,
                                       const std::string& text, Vec2 at, float seconds, FoodOption option,
                                       TappableItems::TapAction action, Objects items) {
    TappableItems* target = revealTarget(name, sprite, text, at, action, std::move(items));
    SceneObject* m = &target->object();
    eng::Image* smoke = ui::picture(m, "Smoke", "Kitchen/steam", {-0.34f, 0.42f}, {0.4f, 0.4f});
    smoke->object().setActive(false);
    SceneObject* c = clock(m, {0.4f, 0.45f}, seconds, option, nullptr);
    auto* timer = c->getComponent<CookingTimer>();
    timer->_cookEffect = &smoke->object();
    // The clock is hidden by itself, since the machine can be in view while idle; a ready plate's
    // clock just follows its plate.
    c->setActive(false);
    target->Clock = c;
    target->smokeEffect = &smoke->object();
    return target;
}

// Lays the belt out from its chute end: start is the chute's centre. With 3 slots the length is
// 1.1 * 4 = 4.4, and the strip's middle sits 2.2 to the right of start, so left, -2.2 inside the
// band, is start again.
KitchenBuilder::Objects KitchenBuilder::belt(Vec2 start, const std::vector<std::string>& items) {
    const int slots = 3;
    const float length = kBeltSlotGap * (slots + 1);
    eng::Image* strip = ui::panel(root_, "RollingBand", {start.x + length / 2, start.y},
                                  {length + 0.3f, 1.05f}, eng::Color::rgba(150, 130, 170), 0.2f);
    strip->shape.outline = 0.05f;
    strip->shape.bevel = 0.1f;
    SceneObject* band = &strip->object();
    auto* belt = band->addComponent<RollingBand>();
    band->addComponent<eng::Animator>()->addState("RollingBand");
    const float left = -length / 2;
    // Slot 1 is the belt's head, at the far end from the pool, so items fill it first and close up to it.
    for (int s = 0; s < slots; ++s) {
        // Slot 1 lands at -2.2 + 3.3 = 1.1, slot 2 at 0 and slot 3 at -1.1, one gap away from the
        // chute. bandPlaces still runs from slot 1 to slot 3.
        const float x = left + kBeltSlotGap * static_cast<float>(slots - s);
        eng::Image* mark = ui::panel(band, "BandPlace" + std::to_string(s + 1), {x, 0}, {0.9f, 0.9f},
                                     eng::Color{1, 1, 1, 0.25f}, 0.45f);
        mark->object().addComponent<BandPlace>();
        belt->bandPlaces.emplace_back(&mark->object());
    }
    eng::Image* chute =
        ui::panel(band, "Chute", {left, 0}, {0.95f, 0.95f}, eng::Color::rgba(110, 90, 130), 0.3f);
    chute->shape.outline = 0.04f;
    Objects out;
    for (size_t i = 0; i < items.size(); ++i) {
        SceneObject* item = ui::node(band, "BandItem" + std::to_string(i + 1), {left, 0}, {0.9f, 0.9f});
        item->addComponent<eng::Image>(stageSprite(shop_, {items[i]}));
        auto* dish = item->addComponent<TappableDish>();
        dish->foodID = items[i];
        dish->tapAction = TappableDish::TapAction::FeedSmallOrderCustomer;
        if (const Dish* d = catalogueDish(shop_, items[i])) {
            dish->dish = d;
            dish->foodStage = d->LevelsNumber.front().stage(0);
        }
        item->addComponent<UnlockItem>();
        item->addComponent<UpdateSingleDish>();
        item->addComponent<RollingBandItem>();
        item->setActive(false);
        out.emplace_back(item);
    }
    belt->bandItems = out;
    caption(band, "NEW ARRIVALS", -0.62f, pal::ink);
    return out;
}

// The shop's kitchen, row by row from its kitchen table: every object the table names, in the order it
// names them, with the DishesStates fields the set-up reads.
void buildKitchen(SceneObject* canvas, int shop) {
    using namespace kitchenLayout;
    using Part = KitchenPart;
    KitchenBuilder k(canvas, shop);
    DishesStates& s = k.states();
    std::map<std::string, KitchenBuilder::Objects, std::less<>> built;  // what each row made, by row name
    std::map<std::string, SceneObject*, std::less<>> targets;
    // Finds the pieces a target reveals by row name. A row with no name to reveal, or one not
    // built yet, gets an empty list, so in the table the plates or pans must stand before their
    // target.
    const auto revealed = [&](const KitchenRow& row) {
        auto it = row.reveals ? built.find(row.reveals) : built.end();
        return it == built.end() ? KitchenBuilder::Objects{} : it->second;
    };
    for (const KitchenRow& row : kitchenTable(shop)) {
        KitchenBuilder::Objects made;
        SceneObject* single = nullptr;
        switch (row.part) {
            case Part::Counter: {
                const CounterBox box = counterAt(row.place);
                k.counter(row.name, box.at, box.size, row.caption);
                break;
            }
            case Part::Belt: {
                // The belt's items do not come from its row; they are the shop's objects with the
                // BeltItem role, in the order kitchenObjects gives them.
                std::vector<std::string> items;
                for (const KitchenObject& o : kitchenObjects(shop))
                    if (o.role == KitchenRole::BeltItem) items.push_back(o.name);
                made = k.belt(kBelt, items);
                break;
            }
            case Part::Plates: {
                KitchenBuilder::Objects lockers;
                k.plates(row.name, row.food, plateRow(stationAt(row.place)), kSlotGap, kKitchenUnits, made,
                         lockers);
                // lockers, objects and field are pointers to DishesStates members; null means the
                // row has no such member to fill.
                if (row.lockers) s.*row.lockers = lockers;
                break;
            }
            case Part::Pans: {
                KitchenBuilder::Objects lockers;
                k.pans(row.name, row.food, row.matching, panRowAt(row.place), kSlotGap, kKitchenUnits,
                       row.seconds, made, lockers);
                if (row.lockers) s.*row.lockers = lockers;
                break;
            }
            case Part::Target:
                // A parent named in under must have its row earlier in the table; if it is not
                // found, the target stays directly in the kitchen.
                single = &k.revealTarget(row.name, std::string("emoji:") + row.glyph, row.caption,
                                         targetAt(row.place, row.spot), row.action, revealed(row))
                              ->object();
                // A target that comes with another shows and hides with it.
                if (auto it = row.under ? targets.find(row.under) : targets.end(); it != targets.end())
                    single->setParent(it->second);
                break;
            case Part::Machine:
                single = &k.machine(row.name, std::string("emoji:") + row.glyph, row.caption,
                                    targetAt(row.place, row.spot), row.seconds, FoodOption::ShowAllChildren,
                                    row.action, revealed(row))
                              ->object();
                break;
            case Part::Topping:
                single = k.ingredient(row.name, toppingSpot(row.spot));
                // ingredient hides its jar, so toppings due later need nothing more and only those
                // at level 0 or below are switched on.
                if (row.unlockLevel <= 0) single->setActive(true);  // at hand from the start
                break;
            case Part::Portions:
                made = k.readyMade(row.name, row.food, readyRow(), kSlotGap, kKitchenUnits, 0, false);
                break;
            case Part::ReadyMade:
                made =
                    k.readyMade(row.name, row.food, readyRow(), kSlotGap, kKitchenUnits, row.seconds, true);
                break;
            case Part::Display:
                // The display stays on the counter; a served item is a copy of it.
                made = k.readyMade(row.name, row.food, displayAt(), 0, 1, row.seconds, false);
                // Replaces the numbered name readyMade gives. The plate is then also set as
                // single, so that the row can fill a field with it.
                made.front()->setName(row.name);
                single = made.front().get();
                break;
        }
        // Targets and machines that a later level brings wait hidden for the set-up.
        if (single && row.unlockLevel > 0 && (row.part == Part::Target || row.part == Part::Machine))
            single->setActive(false);
        if (single) targets[row.name] = single;
        // Copied, not moved, because made is still needed for built below.
        if (row.objects) s.*row.objects = made;
        if (row.field) s.*row.field = single;
        // Kept last, as made is given up by the move; a later row of the same name replaces the
        // entry.
        built[row.name] = std::move(made);
    }
}
