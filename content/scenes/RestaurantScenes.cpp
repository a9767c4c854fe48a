#include "content/scenes/RestaurantScenes.h"

#include "content/scenes/DecorLooks.h"
#include "content/scenes/KitchenBuilder.h"
#include "content/scenes/ShopTheme.h"
#include "content/templates/ResultScreens.h"
#include "content/tutorial/TutorialScript.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/os/BackButton.h"
#include "engine/ui/ParticleBurst.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SoundGame.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/UpgradePaths.h"
#include "game/data/GameSetting.h"
#include "game/level/CoinsEffect.h"
#include "game/level/GameTopBar.h"
#include "game/level/LevelCounterIcon.h"
#include "game/level/LevelRuleLabel.h"
#include "game/level/OrderPlace.h"
#include "game/level/RestaurantManager.h"
#include "game/level/StarThresholdLabel.h"
#include "game/meta/InteriorUpgrades.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/ScreenBackdrop.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr float kPlaceY = 1.15f;
constexpr float kPlaceX[4] = {-5.4f, -1.8f, 1.8f, 5.4f};
constexpr float kViewW = eng::Camera::kViewWidth;
constexpr float kBeyond = 4.0f;  // how far the room's backdrop reaches past the design area

void buildRoom(SceneObject* canvas, const ShopTheme& theme) {
    SceneObject* bg = ui::node(canvas, "BG");
    // Wall and floor reach well past the design area, for screens that show more above and below.
    ui::panel(bg, "Wall", {0, 2.4f + kBeyond / 2}, {kViewW + 0.4f, 5.4f + kBeyond}, theme.wall, 0);
    ui::panel(bg, "Trim", {0, -0.05f}, {kViewW + 0.4f, 0.25f}, theme.wallTrim, 0);
    ui::panel(bg, "Floor", {0, -2.6f - kBeyond / 2}, {kViewW + 0.4f, 5.0f + kBeyond}, theme.floor, 0);
    // The shop's awning under the top bar carries its name; the customers' bubbles stay below it.
    eng::Image* awning = ui::panel(bg, "Awning", {0, 3.72f}, {kViewW + 0.4f, 0.42f}, theme.accent, 0);
    awning->shape.gloss = 0.3f;
    for (int i = 0; i < 24; ++i)
        ui::panel(&awning->object(), "Stripe" + std::to_string(i),
                  {-8.9f + 0.78f * static_cast<float>(i), -0.02f}, {0.36f, 0.42f},
                  eng::Color::rgba(255, 255, 255, 70), 0);
    eng::Text* sign =
        ui::label(&awning->object(), "ShopTitle", theme.title, {0, 0}, {6, 0.34f}, 0.3f, pal::white);
    sign->outline = true;
    eng::Image* door = ui::panel(bg, "Door", {-7.9f, 1.4f}, {1.4f, 2.9f}, theme.wallTrim, 0.25f);
    ui::panel(&door->object(), "Glass", {0, 0.45f}, {0.9f, 1.2f}, pal::cream, 0.2f);
    // A shop window on the far side shows the goods.
    eng::Image* window = ui::panel(bg, "ShopWindow", {7.85f, 1.55f}, {1.5f, 2.5f}, pal::cream, 0.2f);
    window->shape.outline = 0.08f;
    for (int i = 0; i < 3; ++i)
        ui::picture(&window->object(), "Goods" + std::to_string(i),
                    "emoji:" + theme.decor[i % theme.decor.size()],
                    {0, 0.75f - 0.75f * static_cast<float>(i)}, {0.65f, 0.65f});
}

// Where the decor the player owns stands behind a level (Aquarium, TV, Tables, Plants): in the gaps
// between the customers' places, below their order bubbles, and the plants by the shop window.
constexpr DecorSpots kLevelDecorSpots{{{-3.6f, 1.5f}, {0, 1.55f}, {3.6f, 1.5f}, {6.55f, 0.95f}}};

// Every shop's decor group; the decor controller shows the current shop's at the levels owned.
void buildLevelDecor(SceneObject* canvas) {
    SceneObject* decor = ui::node(canvas, Tags::RestaurantBGinGame);
    decor->setTag(Tags::RestaurantBGinGame);
    for (int shop = 1; shop <= 4; ++shop) buildDecorGroup(decor, shop, false, kLevelDecorSpots);
    decor->addComponent<InteriorUpgrades>();
}

void buildOrderPlaces(SceneObject* canvas, RestaurantManager* manager) {
    SceneObject* places = ui::node(canvas, "OrderPlaces");
    for (int i = 0; i < 4; ++i) {
        SceneObject* place = ui::node(places, "OrderPlace" + std::to_string(i + 1), {kPlaceX[i], kPlaceY});
        auto* op = place->addComponent<OrderPlace>();
        manager->OrderPlace.emplace_back(place);

        SceneObject* pile = ui::node(place, "Coins", {0, -1.05f}, {1.3f, 0.9f});
        pile->setTag(Tags::Coins);
        pile->addComponent<eng::Image>("emoji:💰")->raycastTarget = false;
        auto* coins = pile->addComponent<CoinsEffect>();
        coins->id = i;
        pile->setActive(false);
        op->Coins = pile;
    }
}

void buildCounter(SceneObject* canvas, const ShopTheme& theme) {
    eng::Image* top = ui::panel(canvas, "Counter", {0, -0.05f}, {kViewW + 0.4f, 0.55f}, theme.counter, 0.12f);
    top->shape.gloss = 0.25f;
    ui::panel(&top->object(), "Front", {0, -0.45f}, {kViewW + 0.4f, 0.4f}, theme.wallTrim, 0);
}

GameTopBar* buildTopBar(SceneObject* canvas) {
    eng::Image* strip = ui::panel(canvas, "TopBar", {0, 4.45f}, {kViewW + 0.4f, 1.05f}, pal::ink, 0);
    strip->color.a = 0.88f;
    SceneObject* top = &strip->object();
    top->addComponent<ScreenAnchor>();
    auto* bar = top->addComponent<GameTopBar>();

    // Coins toward stars: the bar with its three star marks, each with the coins it stands for.
    SceneObject* coins = ui::node(top, names::CoinsContainer, {-5.6f, 0});
    ui::picture(coins, names::CoinsImg, "emoji:🪙", {-2.75f, 0}, {0.75f, 0.75f});
    bar->CoinBar = ui::bar(coins, "CoinBar", {0, 0.1f}, {4.6f, 0.4f}, pal::gold, 0);
    float marks[3] = {0.6f, 0.75f, 1.0f};
    eng::Ref<eng::Image>* slots[3] = {&bar->imgStar1, &bar->imgStar2, &bar->imgStar3};
    for (int i = 0; i < 3; ++i) {
        const float x = -2.3f + 4.6f * marks[i];
        *slots[i] =
            ui::picture(coins, "Star" + std::to_string(i + 1), "Images/star_off", {x, 0.12f}, {0.48f, 0.48f});
        eng::Text* goal = ui::label(coins, "Goal" + std::to_string(i + 1), "0", {x, -0.31f}, {0.66f, 0.26f},
                                    0.23f, pal::gold);
        auto* threshold = goal->object().addComponent<StarThresholdLabel>();
        threshold->star = i + 1;
        threshold->text = goal;
    }
    bar->txtCoins = ui::label(coins, "txtCoins", "0/0", {-0.75f, 0.08f}, {2.6f, 0.32f}, 0.29f, pal::white);
    bar->txtCoins->outline = true;

    // The counter: customers still to come (a person) or seconds left (a clock).
    SceneObject* clock = ui::node(top, "TimeContainer", {0.4f, 0});
    auto* counterIcon = clock->addComponent<LevelCounterIcon>();
    counterIcon->image = ui::picture(clock, "Icon", "emoji:🚶", {-1.75f, 0}, {0.66f, 0.66f});
    counterIcon->customersSprite = "emoji:🚶";
    counterIcon->clockSprite = "emoji:⏱";
    bar->imgTimeProccess = ui::bar(clock, "imgTimeProccess", {0, -0.05f}, {2.7f, 0.36f}, pal::teal, 1);
    bar->txtCUS_NUM = ui::label(clock, "txtCUS_NUM", "0", {0, -0.04f}, {1.6f, 0.32f}, 0.3f, pal::white);
    bar->txtCUS_NUM->outline = true;

    SceneObject* xp = ui::node(top, names::XPContainer, {3.6f, 0});
    ui::xpBadge(xp, names::XpImg, {-0.55f, 0}, 0.62f);
    bar->txtCoinsXP = ui::label(xp, "txtCoinsXP", "0", {0.35f, -0.02f}, {1.2f, 0.34f}, 0.32f, pal::white);

    SceneObject* types = ui::node(top, "LevelTypeContainer", {5.6f, 0});
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        ui::picture(types, icon, icon, {0, 0}, {0.72f, 0.72f})->object().setActive(false);
    // The level's extra rule in words, hanging under its icon.
    eng::Image* rule = ui::panel(types, "LevelRule", {0, -0.78f}, {2.6f, 0.46f}, pal::coral, 0.23f);
    rule->shape.outline = 0.04f;
    auto* ruleLabel = rule->object().addComponent<LevelRuleLabel>();
    ruleLabel->text = ui::label(&rule->object(), "Text", "", {0, 0.01f}, {2.5f, 0.36f}, 0.28f, pal::white);
    ruleLabel->text->outline = true;
    bar->LevelTypeContainer = types;
    return bar;
}

// The combo display sits in the top bar between the level-type icon and the pause button.
void buildComboDisplay(SceneObject* canvas, RestaurantManager* manager) {
    SceneObject* combo = ui::node(canvas, "ComboTimerContainer", {6.85f, 4.45f});
    combo->addComponent<ScreenAnchor>();
    eng::Image* track = ui::picture(combo, "Track", "shape:ring", {0, 0}, {0.8f, 0.8f});
    track->color = eng::Color::rgba(255, 255, 255, 100);  // the empty window reads as a ring to fill
    eng::Image* ring = ui::picture(combo, names::ComboRing, "shape:ring", {0, 0}, {0.8f, 0.8f});
    ring->color = pal::rose;
    ring->fillMethod = eng::FillMethod::Radial;
    ring->setFillAmount(0);
    // The multiplier ("2X") in the middle of the ring that shows the combo window running out.
    ui::label(combo, names::ComboCount, "0", {0, 0}, {0.66f, 0.34f}, 0.3f, pal::white)->outline = true;
    eng::Image* load = ui::bar(combo, "ComboLoadingBar", {0.62f, 0}, {0.16f, 0.72f}, pal::gold, 0);
    load->fillMethod = eng::FillMethod::Vertical;
    auto* stars = ui::node(combo, names::ComboStars)->addComponent<eng::ParticleBurst>();
    stars->kind = eng::ParticleKind::Stars;
    eng::Text* gold = ui::label(combo, names::ComboGold, "+6", {0, -0.75f}, {1, 0.4f}, 0.36f, pal::gold);
    gold->outline = true;
    gold->object().setActive(false);
    manager->ComboTimerContainer = combo;
}

// A hidden panel that only blocks spawning while shown; nothing opens it yet.
SceneObject* resultPanel(SceneObject* canvas, const char* name, const char* title, eng::Color color) {
    SceneObject* root = ui::node(canvas, name);
    ui::backdrop(root);
    eng::Image* card = ui::panel(root, "Card", {0, 0}, {8, 5.6f}, pal::cream, 0.45f);
    card->shape.outline = 0.08f;
    ui::label(&card->object(), "Title", title, {0, 2.1f}, {7, 0.7f}, 0.6f, color)->shadow = true;
    root->setActive(false);
    return root;
}

// The level tune on one looping source: the level music starts it and keeps it playing behind the
// pause screen; the music holder on the same source is what the music switch and the music slider
// reach, so a change made in the settings over the pause screen is heard at once.
void buildLevelMusic(eng::Scene& scene) {
    SceneObject* music = scene.create("LevelMusic");
    auto* source = music->addComponent<eng::AudioSource>();
    source->setLoop(true);
    music->addComponent<SoundGame>()->MapMusic = source;
    music->addComponent<BackgroundMusic>()->audioSource = source;
}

void buildShop(eng::Scene& scene, int shop) {
    const ShopTheme& theme = ShopTheme::of(shop);
    buildLevelMusic(scene);
    SceneObject* canvas = scene.create("Canvas");
    canvas->setTag(Tags::Canvas);
    canvas->addComponent<ScreenBackdrop>()->color = theme.wall;
    auto* manager = canvas->addComponent<RestaurantManager>();
    for (int i = 1; i <= ShopTheme::kCustomerTemplates; ++i)
        manager->Customers.push_back(ShopTheme::customerTemplatePath(shop, i));

    buildRoom(canvas, theme);
    buildLevelDecor(canvas);
    SceneObject* spawns = ui::node(canvas, "Spawnpoints");
    manager->Spawnpoints = {ui::node(spawns, "Spawn0", {-10.2f, kPlaceY}),
                            ui::node(spawns, "Spawn1", {-11.4f, kPlaceY})};
    manager->CustomerParent = ui::node(canvas, "CustomerParent");
    buildOrderPlaces(canvas, manager);
    buildCounter(canvas, theme);
    buildKitchen(canvas, shop);

    eng::Image* closed = ui::panel(canvas, "Closed", {-7.9f, 2.2f}, {1.5f, 0.6f}, pal::coral, 0.15f);
    ui::label(&closed->object(), "Text", "CLOSED", {0, 0}, {1.4f, 0.4f}, 0.3f, pal::white);
    closed->object().setActive(false);
    manager->closed = &closed->object();

    GameTopBar* bar = buildTopBar(canvas);
    eng::Button* pause = ui::button(&bar->object(), "btnPause", "II", {8.25f, 0}, {0.85f, 0.85f}, pal::lilac);
    pause->addListener([] {
        if (RestaurantManager* m = RestaurantManager::instance.get()) m->PauseGame();
    });
    // The back key pauses a running level; popups above the level hear it first.
    canvas->addComponent<eng::BackButton>()->addListener([] {
        RestaurantManager* m = RestaurantManager::instance.get();
        if (m && GameSetting::_gameState == GameState::isPlaying) m->PauseGame();
    });
    buildComboDisplay(canvas, manager);
    for (eng::Ref<eng::SceneObject>& place : manager->OrderPlace)
        place->getComponent<OrderPlace>()->Coins->getComponent<CoinsEffect>()->GameTopbar = &bar->object();

    manager->_gameWin = buildGameWinScreen(canvas);
    manager->_gameLose = buildGameLoseScreen(canvas);
    manager->_CusBuyTime = buildCustomerBuyTimeScreen(canvas);
    manager->_gameMission = resultPanel(canvas, "GameMission", "MISSION", pal::teal);
    buildTutorial(canvas, shopTutorial(shop), TutorialKind::game);
}

}  // namespace

void registerRestaurantScenes(eng::Engine& engine) {
    for (int shop = 1; shop <= 4; ++shop)
        engine.scenes().registerScene("Restaurant" + std::to_string(shop),
                                      [shop](eng::Scene& scene) { buildShop(scene, shop); });
}
