/*
 * Builds the map screen in code: a street with four shop fronts under a sky, a top bar with the
 * player's numbers, and the popups that open from them. Registration hands the engine a scene
 * builder and popup builders keyed by template path; the scene builder then lays out the canvas
 * from back to front. Each shop and the top bar get a component that receives pointers to the
 * texts made for it, so layout stays here and the values are left to those components. Taps reach
 * popups through PopupShowHide, which is given only a template path, so the path it holds must
 * match a registered one.
 */
#include "content/scenes/MapScene.h"

#include "content/art/GamePalette.h"
#include "content/scenes/InteriorRoomScene.h"
#include "content/scenes/ShopTheme.h"
#include "content/templates/KitchenUpgradesTemplate.h"
#include "content/templates/LevelListTemplate.h"
#include "content/templates/MapRewardTemplates.h"
#include "content/templates/NoticeTemplates.h"
#include "content/templates/PrePlayTemplate.h"
#include "content/templates/RewardTemplates.h"
#include "content/templates/UnlockTemplates.h"
#include "content/tutorial/TutorialScript.h"
#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "game/audio/SoundMap.h"
#include "game/contract/NoticePaths.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/Tags.h"
#include "game/contract/TemplatePaths.h"
#include "game/meta/LevelUpPopup.h"
#include "game/meta/MapShopSign.h"
#include "game/meta/Settings.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/LevelsSet.h"
#include "game/ui/PopupShowHide.h"
#include "game/ui/ScreenAnchor.h"
#include "game/ui/ScreenBackdrop.h"

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr float kViewW = eng::Camera::kViewWidth;
// Used at both ends: the high sky fills y from 5 to 9 and the far kerb from -5 to -9.
constexpr float kBeyond = 4.0f;    // how far the backdrop reaches past the design area
constexpr float kStreetY = -2.6f;  // where the shops stand on the pavement
// The shops stand 4.3 apart, so walls of 3.5 with a cornice of 3.8 leave a gap of 0.5 between
// neighbours. A wider shop would close the space the lamps stand in.
constexpr float kShopWidth = 3.5f;
constexpr float kShopX[4] = {-6.45f, -2.15f, 2.15f, 6.45f};
// Indexed by shop number minus one, like kShopX. The parts of a front are placed from its height,
// so a value can change here without moving them by hand.
constexpr float kShopHeight[4] = {5.3f, 5.7f, 5.1f, 5.5f};

// Everything here shares one "Sky" node, made before the street and the shops so that it lies
// behind them.
void buildSky(SceneObject* canvas) {
    SceneObject* sky = ui::node(canvas, "Sky");
    // A soft gradient from a blue top to a pink horizon, in bands.
    const Color top = Color::rgba(178, 220, 255), horizon = Color::rgba(255, 226, 238);
    // The sky goes on above the design area, for screens that show more above and below it.
    ui::panel(sky, "HighSky", {0, 5.0f + kBeyond / 2}, {kViewW + 0.4f, kBeyond + 0.02f}, top, 0);
    // Eight bands of 1.025 run from y 5.0 down to -3.2, past the pavement's top edge at -2.6, so
    // no gap shows at the street.
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        // Divided by kBands - 1 so that the last band has t = 1 and is exactly the horizon colour;
        // the first, with t = 0, is exactly the top colour. This needs at least two bands.
        float t = static_cast<float>(i) / (kBands - 1);
        float h = 8.2f / kBands;
        // The half step puts each centre in the middle of its band: the first is at 5.0 - 0.5125 =
        // 4.4875. The extra 0.02 in height makes neighbours overlap, so no seam shows between
        // them.
        ui::panel(sky, "Band" + std::to_string(i), {0, 5.0f - h * (static_cast<float>(i) + 0.5f)},
                  {kViewW + 0.4f, h + 0.02f}, eng::lerp(top, horizon, t), 0);
    }
    eng::Image* sun = ui::picture(sky, "Sun", "", {-0.15f, 3.1f}, {1.1f, 1.1f});
    sun->shape = {.kind = eng::ShapeKind::Circle, .gloss = 0.5f};
    sun->color = Color::rgba(255, 214, 110);
    const Vec2 clouds[] = {{-3.7f, 2.85f}, {1.1f, 3.45f}, {4.4f, 3.2f}, {8.2f, 3.4f}};
    for (size_t i = 0; i < std::size(clouds); ++i)
        ui::picture(sky, "Cloud" + std::to_string(i), "emoji:☁️", clouds[i], {1.3f, 1.0f});
    // Far houses behind the street.
    const float far[][3] = {{-8.4f, 3.6f, 1.6f},
                            {-4.3f, 4.6f, 1.4f},
                            {-0.1f, 4.2f, 1.8f},
                            {4.3f, 4.9f, 1.3f},
                            {8.5f, 3.9f, 1.7f}};
    // Half the height is added to the street line because panels are placed by their centre; this
    // puts the foot of each house on the street whatever its height.
    for (size_t i = 0; i < std::size(far); ++i)
        ui::panel(sky, "FarHouse" + std::to_string(i), {far[i][0], kStreetY + far[i][1] / 2},
                  {far[i][2], far[i][1]}, Color::rgba(214, 196, 236), 0.18f);
}

// The strips join up from top to bottom: pavement from -2.6 to -3.6, road from -3.6 to -5.0, then
// the far kerb. The near kerb, centred at -3.65, covers the seam between pavement and road.
void buildStreet(SceneObject* canvas) {
    SceneObject* street = ui::node(canvas, "Street");
    ui::panel(street, "Pavement", {0, kStreetY - 0.5f}, {kViewW + 0.4f, 1.0f}, Color::rgba(240, 226, 220), 0);
    ui::panel(street, "Kerb", {0, kStreetY - 1.05f}, {kViewW + 0.4f, 0.14f}, Color::rgba(200, 180, 186), 0);
    ui::panel(street, "Road", {0, -4.3f}, {kViewW + 0.4f, 1.4f}, Color::rgba(104, 92, 120), 0);
    ui::panel(street, "FarKerb", {0, -5.0f - kBeyond / 2}, {kViewW + 0.4f, kBeyond},
              Color::rgba(240, 226, 220), 0);
    for (int i = 0; i < 9; ++i)
        ui::panel(street, "Dash" + std::to_string(i), {-8.0f + 2.0f * static_cast<float>(i), -4.3f},
                  {0.9f, 0.1f}, Color::rgba(255, 246, 230), 0.05f);
}

// Lamps and plants between the shops, standing on the pavement in front of them.
void buildStreetFurniture(SceneObject* canvas) {
    SceneObject* things = ui::node(canvas, "StreetFurniture");
    // Three gaps between four shops; the loop must stop at 3 because it also reads kShopX[i + 1].
    // The midpoints are -4.3, 0 and 4.3: lamps in the outer two, the tree in the middle one.
    for (int i = 0; i < 3; ++i) {
        float x = (kShopX[i] + kShopX[i + 1]) / 2;
        if (i == 1) {
            ui::picture(things, "Tree", "emoji:🌳", {x, kStreetY + 0.35f}, {1.4f, 1.4f});
            continue;
        }
        SceneObject* lamp = ui::node(things, "Lamp" + std::to_string(i), {x, kStreetY});
        // A post 1.9 high centred at 0.95 has its foot at the node's origin, which is on the
        // pavement line.
        ui::panel(lamp, "Post", {0, 0.95f}, {0.1f, 1.9f}, pal::ink, 0.05f);
        eng::Image* light = ui::picture(lamp, "Light", "", {0, 1.95f}, {0.36f, 0.36f});
        light->shape = {.kind = eng::ShapeKind::Circle, .gloss = 0.6f};
        light->color = pal::gold;
    }
    ui::picture(things, "PlantLeft", "emoji:🪴", {-8.55f, kStreetY - 0.05f}, {0.6f, 0.6f});
    ui::picture(things, "PlantRight", "emoji:🪴", {8.55f, kStreetY - 0.05f}, {0.6f, 0.6f});
}

// The y given is the centre of the awning inside the shop, not a place on the canvas.
void buildAwning(SceneObject* shop, float y, Color stripe) {
    SceneObject* awning = ui::node(shop, "Awning", {0, y});
    // An odd number makes both end stripes the shop's colour. Each is 3.6 / 7, about 0.51, wide.
    constexpr int kStripes = 7;
    const float w = (kShopWidth + 0.1f) / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        float x = -(kShopWidth + 0.1f) / 2 + w * (static_cast<float>(i) + 0.5f);
        Color c = i % 2 == 0 ? stripe : pal::white;
        ui::panel(awning, "Stripe" + std::to_string(i), {x, 0}, {w + 0.01f, 0.5f}, c, 0);
        // The circle is as wide as its stripe and centred on the stripe's lower edge, so its upper
        // half merges with the stripe and its lower half hangs down as the scallop.
        eng::Image* scallop = ui::picture(awning, "Scallop" + std::to_string(i), "", {x, -0.25f}, {w, w});
        scallop->shape.kind = eng::ShapeKind::Circle;
        scallop->color = c;
    }
}

// Places everything from the shop's centre, with y from -h/2 at the pavement to h/2 at the roof.
// Cornice, sign and awning are measured down from the top, window and door up from the floor, so a
// different height only changes the wall between them.
void buildFront(SceneObject* shop, const ShopTheme& theme, float h) {
    const ShopColors colors = GamePalette::shop(theme.shop);
    eng::Image* body = ui::panel(shop, "Body", {0, 0}, {kShopWidth, h}, theme.wall, 0.12f);
    body->shape.outline = 0.05f;
    ui::panel(shop, "Cornice", {0, h / 2 - 0.15f}, {kShopWidth + 0.3f, 0.34f}, theme.wallTrim, 0.1f);

    // The emoji and the title are children of the sign, so their positions count from the sign's
    // centre.
    eng::Image* sign = ui::panel(shop, "Sign", {0, h / 2 - 0.85f}, {3.15f, 0.9f}, pal::cream, 0.22f);
    sign->shape.outline = 0.05f;
    ui::picture(&sign->object(), "Emoji", "Images/shop" + std::to_string(theme.shop), {-1.12f, 0},
                {0.68f, 0.68f});
    ui::label(&sign->object(), "Title", theme.title, {0.36f, -0.01f}, {2.25f, 0.34f}, 0.27f, colors.dark);

    buildAwning(shop, h / 2 - 1.6f, colors.main);

    // The door is 2.0 high with its centre 1.0 above this line, so it stands on the ground; the
    // window's lower edge comes out 0.6 above it.
    const float floor = -h / 2;
    eng::Image* window =
        ui::panel(shop, "Window", {-0.55f, floor + 1.45f}, {1.95f, 1.7f}, Color::rgba(226, 244, 255), 0.12f);
    window->shape.outline = 0.07f;
    window->shape.gloss = 0.35f;
    // Reads the first three entries of theme.decor, so each theme needs at least three. The middle
    // one sits a little higher than its neighbours.
    for (int i = 0; i < 3; ++i)
        ui::picture(&window->object(), "Goods" + std::to_string(i),
                    "emoji:" + theme.decor[static_cast<size_t>(i)],
                    {-0.58f + 0.58f * static_cast<float>(i), i == 1 ? 0.12f : -0.15f}, {0.6f, 0.6f});
    eng::Image* door = ui::panel(shop, "Door", {1.1f, floor + 1.0f}, {0.95f, 2.0f}, theme.wallTrim, 0.2f);
    door->shape.outline = 0.05f;
    ui::panel(&door->object(), "Glass", {0, 0.35f}, {0.6f, 0.8f}, Color::rgba(226, 244, 255), 0.15f);
    eng::Image* knob = ui::picture(&door->object(), "Knob", "", {0.3f, -0.2f}, {0.12f, 0.12f});
    knob->shape.kind = eng::ShapeKind::Circle;
    knob->color = pal::gold;
}

// The grey veil, the padlock and the opening price over a closed shop.
SceneObject* buildLocker(SceneObject* shop, float h, MapShopSign* sign) {
    // Slightly larger than the front: 3.84 wide against the cornice's 3.8, and 0.05 past the wall
    // at top and bottom, so the whole shop is covered. The progress plate lies below the floor
    // line and stays clear of it.
    eng::Image* veil = ui::panel(shop, "Locker", {0, 0}, {kShopWidth + 0.34f, h + 0.1f},
                                 Color::rgba(110, 100, 124, 190), 0.15f);
    SceneObject* locker = &veil->object();
    ui::picture(locker, "Padlock", "Images/lock", {0, 0.55f}, {1.3f, 1.3f});
    eng::Image* pill =
        ui::panel(locker, "Price", {0, -0.85f}, {2.6f, 1.15f}, Color::rgba(48, 28, 58, 210), 0.3f);
    // The price texts are stored in the sign as they are made, so the sign must already exist when
    // this runs; the returned veil is the parent of padlock and price, and they show and hide with
    // it.
    sign->priceCoins =
        ui::iconNumber(&pill->object(), "priceCoins", "Images/coin", {-0.55f, 0.25f}, 0.42f, pal::white);
    sign->priceGems =
        ui::iconNumber(&pill->object(), "priceGems", "Images/gem", {-0.55f, -0.25f}, 0.42f, pal::white);
    return locker;
}

// Takes a shop number from 1 to 4, which indexes the position and height arrays directly without a
// range check.
void buildShop(SceneObject* canvas, int shop) {
    const ShopTheme& theme = ShopTheme::of(shop);
    const float h = kShopHeight[shop - 1];
    // The centre is raised by half the height, so shops of different heights all stand on the same
    // street line. The node has the size of the front.
    SceneObject* o = ui::node(canvas, "Restaurant" + std::to_string(shop),
                              {kShopX[shop - 1], kStreetY + h / 2}, {kShopWidth, h});
    buildFront(o, theme, h);

    auto* sign = o->addComponent<MapShopSign>();
    sign->shop = shop;
    // Made after the front, so that the veil lies over it.
    sign->locker = buildLocker(o, h, sign);
    // A little plate on the pavement with the levels won there.
    eng::Image* plate = ui::panel(o, "ProgressPlate", {0, -h / 2 - 0.48f}, {1.9f, 0.6f}, pal::cream, 0.3f);
    plate->shape.outline = 0.04f;
    ui::picture(&plate->object(), "Star", "Images/star_on", {-0.55f, 0}, {0.42f, 0.42f});
    // "0/50" is only the starting text; the sign keeps the pointer to the label.
    sign->progress =
        ui::label(&plate->object(), "progress", "0/50", {0.22f, -0.01f}, {1.2f, 0.32f}, 0.28f, pal::ink);

    // The selection is stored first: the pre-play popup reads it when it starts.
    auto* levels = o->addComponent<LevelsSet>();
    levels->MapRestaurant = o;
    auto* opener = o->addComponent<PopupShowHide>();
    opener->PopupToShow.templatePath = TopMenuMap::PrePlayPopupPath;
    auto* button = o->addComponent<eng::Button>();
    // The listeners capture plain pointers to components on the same object as the button, so
    // these live as long as the button does.
    button->addListener([levels] { levels->SetCurrentRestaurant(); });
    button->addListener([opener] { opener->showPopup(); });
}

// Builds an icon and a number on a see-through pill and returns the number's text for the caller
// to keep. The icon sits at the left end and the text gets the width less 1.0, so the width must
// be well above 1. At 2.9 the icon ends at -0.86 and the text starts at -0.7.
eng::Text* pillNumber(SceneObject* bar, const char* container, const char* iconName, const char* sprite,
                      const char* textName, float x, float width) {
    SceneObject* c = ui::node(bar, container, {x, 0});
    ui::panel(c, "Pill", {0, 0}, {width, 0.66f}, Color::rgba(255, 255, 255, 60), 0.33f);
    ui::picture(c, iconName, sprite, {-width / 2 + 0.2f, 0}, {0.78f, 0.78f});
    eng::Text* t = ui::label(c, textName, "0", {0.25f, -0.02f}, {width - 1.0f, 0.4f}, 0.38f, pal::white);
    t->outline = true;
    return t;
}

// The strip covers y from 4.0 to 5.0. All that follows is a child of it, with positions counted
// from its centre, so the bar moves as one piece.
void buildTopBar(SceneObject* canvas) {
    eng::Image* strip = ui::panel(canvas, "TopBar", {0, 4.5f}, {kViewW + 0.4f, 1.0f}, pal::ink, 0);
    strip->color.a = 0.9f;
    SceneObject* bar = &strip->object();
    bar->addComponent<ScreenAnchor>();
    // Added before the numbers because the texts made below are written straight into its fields;
    // the words they start with are placeholders.
    auto* top = bar->addComponent<TopMenuMap>();

    SceneObject* level = ui::node(bar, "LevelContainer", {-8.05f, 0});
    eng::Image* star = ui::picture(level, "LevelImg", "", {0, 0}, {0.95f, 0.95f});
    star->shape = {.kind = eng::ShapeKind::Star, .outline = 0.05f, .gloss = 0.6f};
    star->color = pal::gold;
    top->txtLvl = ui::label(level, "txtLvl", "1", {0, -0.05f}, {0.6f, 0.34f}, 0.3f, pal::ink);
    SceneObject* xp = ui::node(bar, "XpContainer", {-5.85f, 0});
    ui::panel(xp, "Pill", {0, 0}, {3.1f, 0.56f}, Color::rgba(255, 255, 255, 60), 0.28f);
    ui::label(xp, "Caption", "XP", {-1.15f, -0.02f}, {0.6f, 0.3f}, 0.26f, pal::gold);
    top->txtXp = ui::label(xp, "txtXp", "0/52", {0.3f, -0.02f}, {2.2f, 0.34f}, 0.32f, pal::white);

    ui::label(bar, "Title", "Glimmora", {0, 0}, {4, 0.6f}, 0.56f, pal::gold)->shadow = true;

    top->txtCoins =
        pillNumber(bar, names::CoinsContainer, names::CoinsImg, "Images/coin", "txtCoins", 4.0f, 2.9f);
    top->txtGems = pillNumber(bar, names::GemsContainer, names::GemsImg, "Images/gem", "txtGems", 7.3f, 2.4f);

    // The gear beside the title opens the settings; near the middle, it stays on screen on a 4:3
    // tablet, where the bar's ends are cut off.
    eng::Button* gear = ui::button(bar, "btnSettings", "", {-3.3f, 0}, {0.9f, 0.9f}, pal::lilac);
    // The button comes with its own Image, which is turned into a circle here; equal width and
    // height keep it round.
    gear->object().getComponent<eng::Image>()->shape.kind = eng::ShapeKind::Circle;
    ui::picture(&gear->object(), "Icon", "Images/settings", {0, 0}, {0.6f, 0.6f});
    auto* opener = gear->object().addComponent<PopupShowHide>();
    opener->PopupToShow.templatePath = Settings::Template;
    gear->addListener([opener] { opener->showPopup(); });
}

// The order of the calls is also the drawing order: sky, street, shops, then the things standing
// in front of them, then the dock and the bar. The tutorial comes last, when the objects of the
// map already exist.
void buildMap(eng::Scene& scene) {
    // First, so that a fresh store gets its first-run values before anything on the map reads them.
    scene.create("GlobalFunctions")->addComponent<GlobalFunctions>();
    scene.create("MapMusic")->addComponent<SoundMap>();
    SceneObject* canvas = scene.create("Canvas");
    canvas->setTag(Tags::Canvas);
    canvas->addComponent<ScreenBackdrop>()->color = Color::rgba(255, 226, 238);  // the sky's horizon
    buildSky(canvas);
    buildStreet(canvas);
    for (int shop = 1; shop <= 4; ++shop) buildShop(canvas, shop);
    buildStreetFurniture(canvas);
    buildRewardDock(canvas);
    buildTopBar(canvas);
    buildTutorial(canvas, mapTutorial(), TutorialKind::map);
}

// Ties each popup path to the function that builds it. Openers use the same constants, such as
// PrePlayPopupPath in buildShop, so a path is changed in one place for both sides.
void registerMapTemplates(eng::Templates& templates) {
    templates.add(TopMenuMap::PrePlayPopupPath, buildPrePlayPopup);
    templates.add(TemplatePaths::Levels, buildLevelList);
    templates.add(TemplatePaths::UnlockRestaurant, buildUnlockRestaurant);
    templates.add(TopMenuMap::NewRestaurantPopup, buildUnlockRestaurantComplete);
    templates.add(NoticePaths::ProgressNoticePopup, buildProgressNotice);
    registerMapRewardTemplates(templates);
    registerKitchenUpgradesTemplate(templates);
    registerRewardTemplates(templates);
}

}  // namespace

// Passes buildMap on without calling it, so nothing of the map is made here. The interior room
// scene and the map's popups are registered along with it, and the level-up popup is connected
// once, outside the scene builder, so that building the map again does not connect it a second
// time.
void registerMapScene(eng::Engine& engine) {
    engine.scenes().registerScene("Map", buildMap);
    registerInteriorRoomScene(engine);
    registerMapTemplates(engine.templates());
    LevelUpPopup::connect();
}
