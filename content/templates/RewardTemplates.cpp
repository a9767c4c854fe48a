/*
 * Builds the reward popups of the map and the dock of buttons that opens them. Each popup is a
 * function that fills an empty root object, and registration binds it to a path; a dock button
 * stores just that path, so the two meet through the shared constants. The popup functions mostly
 * add a game component, build a card, and hand the component the texts, buttons and hidden panels
 * it works with. Names taken from the shared path and key constants matter as much as the layout,
 * since they identify sectors, rows and reward lines. Templates have to be registered before a
 * popup is opened by its path.
 */
#include "content/templates/RewardTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "content/sound/SoundPaths.h"
#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/os/BackButton.h"
#include "engine/physics/TriggerArea.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "game/audio/SoundManager.h"
#include "game/contract/RewardPaths.h"
#include "game/meta/AchievementWarning.h"
#include "game/meta/Achievements.h"
#include "game/meta/DailyRewardWarning.h"
#include "game/meta/FBFree.h"
#include "game/meta/RewardCalendar.h"
#include "game/meta/RewardCalendarWindow.h"
#include "game/meta/RewardDayTile.h"
#include "game/meta/WatchVideo.h"
#include "game/meta/needle.h"
#include "game/meta/spinner.h"
#include "game/progress/PreferenceKeys.h"
#include "game/ui/PopupShowHide.h"

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

constexpr float kPi = 3.14159265f;

// The back key runs `fn`, as the popup's own close button would.
template <class Fn>
void onBack(SceneObject& root, Fn fn) {
    // Each call adds another BackButton to the root, so a popup should call this once. The
    // listeners passed in below hold an eng::Ref and not a bare pointer to what they act on.
    root.addComponent<eng::BackButton>()->addListener(std::move(fn));
}

// A round close button without the back key of ui::closeButton (the screen decides what back does).
eng::Button* roundClose(SceneObject* parent, Vec2 at, std::function<void()> onClick) {
    eng::Button* b = ui::button(parent, "btnClose", "", at, {0.78f, 0.78f}, pal::coral, std::move(onClick));
    // Relies on ui::button putting the Image on the same object as the Button. The shape kind is
    // replaced after creation, which turns the square 0.78 button into a disc.
    b->object().getComponent<eng::Image>()->shape.kind = eng::ShapeKind::Circle;
    ui::label(&b->object(), "Cross", "X", {0, 0.02f}, {0.5f, 0.5f}, 0.42f, pal::white)->outline = true;
    return b;
}

// Returns the text so that a caller can keep it for later changes, as the free coins popup does;
// the other popups ignore the result.
eng::Text* title(SceneObject* card, const std::string& text, float y, Color color = pal::rose) {
    eng::Text* t = ui::label(card, "Title", text, {0, y}, {8, 0.7f}, 0.6f, color);
    t->shadow = true;
    return t;
}

// An icon and a number side by side, under `name` with the number's label named `valueName`.
eng::Text* amount(SceneObject* parent, const std::string& name, const std::string& valueName,
                  const std::string& sprite, Vec2 at, float height = 0.5f, Color color = pal::ink) {
    // Everything scales with the height. At 0.5 the icon spans -0.725 to -0.225 and the number
    // starts at -0.125, a gap of 0.1. The number is found under `name`/`valueName`, so both
    // strings are part of what other code may look up.
    SceneObject* o = ui::node(parent, name, at, {height * 3.2f, height});
    ui::picture(o, "Icon", sprite, {-height * 0.95f, 0}, {height, height});
    // The number starts a little right of the icon's edge (-0.45 height), never on it.
    eng::Text* t = ui::label(o, valueName, "0", {height * 0.75f, -0.01f}, {height * 2.0f, height * 0.8f},
                             height * 0.62f, color);
    t->align = eng::TextAlign::Left;
    return t;
}

// ---------------------------------------------------------------------------------------------------
// Fortune wheel

constexpr float kWheelRadius = 2.55f;
constexpr float kNeedleRadius = 1.85f;  // where the needle's tip reads the sectors
// With the seven prizes listed below, a sector spans about 51.43 degrees. Wedges, prize marks and
// triggers all derive from this value, so they stay aligned if the number of sectors changes.
constexpr float kSectorSpan = 360.0f / RewardPaths::WheelSectors;
// Moves the wheel left of the card's centre to make room for the legend: its rim ends at x 1.35,
// while the legend's icons begin at 2.3.
constexpr Vec2 kWheelAt{-1.35f, -0.25f};

// Holds display text only; nothing in this table grants a prize. When the amounts paid out change,
// the captions and details have to be changed with them.
struct WheelPrize {
    const char* sprite;
    const char* caption;
    const char* detail;  // in the congratulation panel
};
// Entry k - 1 belongs to sector k, and the same index picks the colour. The order is the clockwise
// order on the wheel, and it also fixes the legend and the congratulation entries, so moving a
// prize here moves it in all of them. The colour table must be reordered too, or the gold leaves
// the jackpot.
const std::array<WheelPrize, RewardPaths::WheelSectors> kWheelPrizes{{
    {"Images/gem", "100", "100 gems"},
    {"Images/coin", "3000", "3000 coins"},
    {"Images/gift", "3 each", "3 of every booster"},
    {"Images/trophy", "JACKPOT", "100 gems and 3000 coins"},
    {"Images/booster_fastcook", "x6", "6 fast-cooking boosters"},
    {"Images/gem", "150", "150 gems"},
    {"Images/coin", "2000", "2000 coins"},
}};
// One colour per sector, so no two neighbours match; the jackpot is gold.
const std::array<Color, RewardPaths::WheelSectors> kSectorColors{
    Color::rgba(255, 174, 201), Color::rgba(255, 236, 170), Color::rgba(190, 236, 200), pal::gold,
    Color::rgba(214, 196, 250), Color::rgba(180, 222, 255), Color::rgba(255, 206, 170)};

// Sector k points straight up when the wheel's rotation is (k - 1) sector spans.
float sectorAngle(int sector) {
    // Degrees run counter-clockwise from the right, so 90 is the top and subtracting goes
    // clockwise. Sector 1 is at 90, sector 2 at about 38.57 and sector 4 at about -64.29. Turning
    // the wheel by one span, 51.43, brings sector 2 up to 90.
    return 90.0f - kSectorSpan * static_cast<float>(sector - 1);
}

// Converts an angle in degrees, measured from the x axis, into an offset from the wheel's centre:
// (r, 90) gives a point r straight above it, apart from rounding.
Vec2 polar(float radius, float degrees) {
    const float r = degrees * kPi / 180.0f;
    return {radius * std::cos(r), radius * std::sin(r)};
}

// Works from back to front: rim, wedges, prize marks and triggers, then the hub over the point
// where the wedges meet. All of it hangs on the wheel object, so turning that object carries the
// triggers along with the picture.
void buildWheelFace(SceneObject* wheel) {
    eng::Image* rim =
        ui::picture(wheel, "Rim", "", {0, 0}, {kWheelRadius * 2 + 0.3f, kWheelRadius * 2 + 0.3f});
    rim->shape = {.kind = eng::ShapeKind::Circle, .outline = 0.08f, .gloss = 0.3f};
    rim->color = pal::plum;
    // The wedges get a loop of their own before the marks. In a single loop a later wedge could
    // paint over the edge of a caption that reaches past its sector.
    for (int k = 1; k <= RewardPaths::WheelSectors; ++k) {
        const float angle = sectorAngle(k);
        // A radial fill of a disc is a wedge; it starts at the top and runs clockwise.
        eng::Image* face =
            ui::picture(wheel, "Face" + std::to_string(k), "", {0, 0}, {kWheelRadius * 2, kWheelRadius * 2});
        face->shape.kind = eng::ShapeKind::Circle;
        face->color = kSectorColors[static_cast<size_t>(k - 1)];
        face->fillMethod = eng::FillMethod::Radial;
        face->setFillAmount(1.0f / RewardPaths::WheelSectors);
        // Unrotated, the wedge covers the span clockwise from the top. Half a span turns it back
        // so that it is centred on the top, and angle - 90 then carries it to its sector. For
        // sector 2 that is -51.43 + 25.71 = -25.71, so the wedge runs from 64.29 down to 12.86
        // degrees, with its middle at 38.57.
        face->object().setLocalRotation(angle - 90.0f + kSectorSpan / 2);
    }
    for (int k = 1; k <= RewardPaths::WheelSectors; ++k) {
        const float angle = sectorAngle(k);
        const WheelPrize& prize = kWheelPrizes[static_cast<size_t>(k - 1)];
        SceneObject* mark = ui::node(wheel, "Prize" + std::to_string(k), polar(kWheelRadius * 0.66f, angle));
        // Turns the mark so that its own up direction points away from the hub: the icon lies
        // outside, the caption inside, and both read upright when the sector is at the top.
        mark->setLocalRotation(angle - 90.0f);
        ui::picture(mark, "Icon", prize.sprite, {0, 0.22f}, {0.62f, 0.62f});
        ui::label(mark, "Caption", prize.caption, {0, -0.28f}, {1.3f, 0.3f}, 0.26f, pal::ink);
        // The sector's trigger: a strip across the wedge at the needle's radius, a little narrower
        // than the wedge so neighbours never overlap.
        const float halfWidth = (kNeedleRadius - 0.12f) * std::tan((kSectorSpan / 2 - 1.0f) * kPi / 180.0f);
        // The trigger carries the shared sector name, and the congratulation panel names its
        // reward entries with the same function. That lets a sector under the needle be matched to
        // its prize by name.
        SceneObject* area =
            ui::node(wheel, RewardPaths::wheelSector(k), polar(kNeedleRadius, angle), {halfWidth * 2, 0.24f});
        area->setLocalRotation(angle - 90.0f);
        area->addComponent<eng::TriggerArea>();
    }
    eng::Image* hub = ui::picture(wheel, "Hub", "", {0, 0}, {0.9f, 0.9f});
    hub->shape = {.kind = eng::ShapeKind::Circle, .outline = 0.06f, .gloss = 0.6f};
    hub->color = pal::rose;
}

// Builds the panel with an entry for every sector, each hidden, so that showing a win means
// switching on the panel and the matching entry. The entries share one spot, so the previous one
// has to be off before another is shown.
SceneObject* buildCongrats(SceneObject* card, spinner* wheel) {
    eng::Image* veil =
        ui::panel(card, "CongratsPopup", {0, 0}, {11.2f, 8.0f}, Color::rgba(48, 28, 58, 200), 0.5f);
    // The veil is as large as the card and takes pointer hits, which keeps presses from reaching
    // the spin button while the panel is open.
    veil->raycastTarget = true;
    SceneObject* panel = &veil->object();
    eng::Image* inner = ui::panel(panel, "Panel", {0, 0.1f}, {7.2f, 5.2f}, pal::cream, 0.45f);
    inner->shape.outline = 0.05f;
    ui::label(panel, RewardPaths::WheelMessage, "Congratulations! You won:", {0, 1.8f}, {6.6f, 0.5f}, 0.42f,
              pal::rose)
        ->shadow = true;
    SceneObject* rewards = ui::node(panel, RewardPaths::WheelRewards, {0, 0.35f});
    for (int k = 1; k <= RewardPaths::WheelSectors; ++k) {
        const WheelPrize& prize = kWheelPrizes[static_cast<size_t>(k - 1)];
        SceneObject* r = ui::node(rewards, RewardPaths::wheelSector(k));
        ui::picture(r, "Icon", prize.sprite, {0, 0.2f}, {1.4f, 1.4f});
        ui::label(r, "Text", prize.detail, {0, -0.85f}, {6.4f, 0.45f}, 0.4f, pal::ink);
        r->setActive(false);
    }
    ui::button(panel, "btnOk", "GREAT!", {0, -1.75f}, {2.8f, 0.85f}, pal::mint,
               [wheel] { wheel->closeCongrats(); });
    panel->setActive(false);
    return panel;
}

// The holder carries two siblings, the wheel and the needle. The spinner sits on the wheel object,
// so the wheel can turn while the needle stays in place above it.
void fortuneWheel(SceneObject& root) {
    SceneObject* card = ui::popupCard(root, {11.2f, 8.0f}, pal::gold);
    title(card, "FORTUNE WHEEL", 3.45f);

    SceneObject* wheelHolder = ui::node(card, "WheelHolder", kWheelAt);
    SceneObject* wheelObj = ui::node(wheelHolder, "Wheel", {0, 0}, {kWheelRadius * 2, kWheelRadius * 2});
    auto* wheel = wheelObj->addComponent<spinner>();
    auto* sound = wheelObj->addComponent<eng::AudioSource>();
    sound->setClip(eng::ClipLibrary::load(SoundPaths::WheelSpin));
    // The clip loops, so the sound lasts as long as a spin does and has to be stopped explicitly.
    // The spinner receives the source for that; nothing starts it here.
    sound->setLoop(true);
    wheel->audio = sound;
    buildWheelFace(wheelObj);

    // The needle stands over the top of the wheel; its tip reaches down to the sectors' strips.
    SceneObject* needleObj = ui::node(wheelHolder, "Needle", {0, kWheelRadius + 0.05f});
    eng::Image* pointer = ui::picture(needleObj, "Pointer", "", {0, 0}, {0.6f, 0.75f});
    pointer->shape = {.kind = eng::ShapeKind::Heart, .outline = 0.05f, .gloss = 0.5f};
    pointer->color = pal::coral;
    // The rotation is applied to the picture and not to the needle object. Turning the needle
    // object would swing the tip, its other child, up and away from the wheel.
    pointer->object().setLocalRotation(180);
    // The offset takes the tip back to the reading radius: the needle stands at 2.55 + 0.05 = 2.6
    // and the tip at 1.85 - 2.55 - 0.05 = -0.75 below it, so it ends up at 1.85 above the wheel's
    // centre, where the strips pass.
    SceneObject* tip = ui::node(needleObj, "Tip", {0, kNeedleRadius - kWheelRadius - 0.05f}, {0.04f, 0.2f});
    tip->addComponent<eng::TriggerArea>();
    auto* pin = needleObj->addComponent<needle>();
    // Needle and spinner refer to each other: the needle gets the spinner component, the spinner
    // gets the needle's object.
    pin->_spinner = wheel;
    wheel->needleObj = needleObj;

    // The prize list beside the wheel.
    SceneObject* legend = ui::node(card, "Legend", {3.85f, 0.55f});
    ui::label(legend, "Caption", "Spin to win!", {0, 1.9f}, {3.2f, 0.4f}, 0.36f, pal::plum);
    // One line for each prize, 0.5 apart, from 1.35 down to -1.65 for the seventh. In the card
    // that is -1.1, which leaves space above the spin button, whose top is at -2.375.
    for (int k = 1; k <= RewardPaths::WheelSectors; ++k) {
        const WheelPrize& prize = kWheelPrizes[static_cast<size_t>(k - 1)];
        SceneObject* line =
            ui::node(legend, "Line" + std::to_string(k), {0, 1.35f - 0.5f * static_cast<float>(k - 1)});
        ui::picture(line, "Icon", prize.sprite, {-1.35f, 0}, {0.4f, 0.4f});
        ui::label(line, "Text", prize.detail, {0.3f, 0}, {2.9f, 0.3f}, 0.24f, pal::ink, false)->align =
            eng::TextAlign::Left;
    }
    wheel->spinBtn = ui::button(card, "btnSpin", "SPIN", {3.85f, -2.85f}, {2.9f, 0.95f}, pal::rose,
                                [wheel] { wheel->Reset(); });
    wheel->closeBtn = roundClose(card, {5.35f, 3.75f}, [wheel] { wheel->closeWheel(); });
    // Added after the wheel, the legend and the buttons so that its veil lies above them.
    wheel->CongratsPopup = buildCongrats(card, wheel);
    wheel->popup = &root;
    // The back key calls back() and not closeWheel() as the close button does, so the spinner
    // decides what the key means at that moment. The reference is tested at each press because the
    // listener does not own the spinner.
    onBack(root, [ref = eng::Ref<spinner>(wheel)] {
        if (ref) ref->back();
    });
}

// ---------------------------------------------------------------------------------------------------
// Achievements

struct Goal {
    // Display text only. The goals are written out as sentences, so a changed target has to be
    // changed here by hand as well.
    const char* title;
    const char* goal;
    const char* sprite;
};
// The index of an entry is the number of its achievement: row i is named by
// PreferenceKeys::achievement(i). New entries belong at the end, since inserting one shifts the
// text of all that follow onto other keys. The array is sized by AchievementWarning::Count: too
// many entries do not compile, while too few leave null texts at the end.
const std::array<Goal, AchievementWarning::Count> kGoals{{
    {"First Steps", "Reach level 1 of the Fashion Store", "Images/star_on"},
    {"Window Dresser", "Reach level 10 of the Fashion Store", "Images/star_on"},
    {"Trendsetter", "Reach level 20 of the Fashion Store", "Images/star_on"},
    {"Style Icon", "Reach level 30 of the Fashion Store", "Images/star_rate"},
    {"Friendly Face", "Serve 100 customers in the Fashion Store", "Images/customer_icon"},
    {"Crowd Pleaser", "Serve 200 customers in the Fashion Store", "Images/customer_icon"},
    {"Talk of the Town", "Serve 300 customers in the Fashion Store", "Images/customer_icon"},
    {"Busy Hands", "Hand over 200 items in the Fashion Store", "Images/done_order"},
    {"Quick Hands", "Hand over 400 items in the Fashion Store", "Images/done_order"},
    {"Golden Hands", "Hand over 600 items in the Fashion Store", "Images/done_order"},
    {"High Street", "Open all four shops", "Images/shop4"},
    {"Pocket Money", "Earn 500 coins in the Fashion Store", "Images/coin"},
    {"Full Till", "Earn 3000 coins in the Fashion Store", "Images/coin"},
    {"Treasure Chest", "Earn 6000 coins in the Fashion Store", "Images/coin_pile"},
    {"Sparkle", "Earn 20 gems in the Fashion Store", "Images/gem"},
    {"Glitter", "Earn 50 gems in the Fashion Store", "Images/gem"},
    {"Diamond Rain", "Earn 100 gems in the Fashion Store", "Images/gem"},
    {"Dream Boutique", "Decorate the Fashion Store fully", "Images/interior"},
    {"Glam Studio", "Decorate the Make-up Shop fully", "Images/interior"},
    {"Crystal Palace", "Decorate the Jewellery Shop fully", "Images/interior"},
    {"Top Workshop", "Upgrade every tool of the Fashion Store", "Images/kitchen"},
    {"Pro Vanity", "Upgrade every tool of the Make-up Shop", "Images/kitchen"},
    {"Master Bench", "Upgrade every tool of the Jewellery Shop", "Images/kitchen"},
}};

// Serves as both the row's size and the grid's cell size. The grid does not resize its children,
// so the two must agree or the rows would overlap or drift apart.
constexpr Vec2 kRow{11.2f, 1.12f};

// Builds one row and returns it with all three of its state marks hidden; the row shows no state
// until one of them is switched on. Rewards and XP likewise start at "0".
SceneObject* achievementRow(SceneObject* list, Achievements* screen, int i) {
    const Goal& goal = kGoals[static_cast<size_t>(i)];
    SceneObject* row = ui::node(list, PreferenceKeys::achievement(i), {}, kRow);
    auto* face = row->addComponent<eng::Image>();
    face->color = i % 2 == 0 ? Color::rgba(255, 240, 246) : Color::rgba(246, 238, 255);
    face->shape = {.kind = eng::ShapeKind::Rounded, .cornerRadius = 0.3f, .outline = 0.03f};
    // The backdrop takes no pointer hits, so it does not stand between the pointer and the list
    // behind it.
    face->raycastTarget = false;
    ui::picture(row, "Badge", goal.sprite, {-5.0f, 0}, {0.8f, 0.8f});
    ui::label(row, "Name", goal.title, {-2.75f, 0.2f}, {3.4f, 0.36f}, 0.32f, pal::plum)->align =
        eng::TextAlign::Left;
    ui::label(row, "Goal", goal.goal, {-2.75f, -0.22f}, {3.4f, 0.28f}, 0.21f, pal::ink, false)->align =
        eng::TextAlign::Left;
    amount(row, "Coins", "CoinsTxt", "Images/coin", {0.2f, 0}, 0.42f);
    amount(row, "Gems", "GemsTxt", "Images/gem", {1.75f, 0}, 0.42f);
    SceneObject* xp = ui::node(row, "badgeXp", {3.05f, 0}, {0.9f, 0.6f});
    ui::panel(xp, "Pill", {0, 0}, {0.95f, 0.46f}, pal::lilac, 0.23f);
    ui::label(xp, "Value", "0", {0.0f, 0}, {0.8f, 0.32f}, 0.26f, pal::white)->outline = true;
    ui::label(xp, "Caption", "XP", {0, 0.36f}, {0.6f, 0.22f}, 0.18f, pal::plum);
    // The claim button, the DONE plate and the pale CLAIM plate share this place and size. They
    // stand for the three states of a goal, and one at a time should be visible.
    const Vec2 at{4.65f, 0}, size{1.6f, 0.7f};
    eng::Button* claim = ui::button(row, RewardPaths::AchievementClaim, "CLAIM", at, size, pal::mint);
    eng::SceneObject* claimObj = &claim->object();
    // The listener is added after the button is made because it has to pass the button's own
    // object. That tells the one shared handler which row was pressed, as the object's parent is
    // the row named after the key.
    claim->addListener([screen, claimObj] { screen->processClaim(*claimObj); });
    eng::Image* done = ui::panel(row, RewardPaths::AchievementClaimed, at, size, pal::gold, 0.35f);
    ui::label(&done->object(), "Label", "DONE", {0, 0.02f}, {1.4f, 0.5f}, 0.3f, pal::white)->outline = true;
    eng::Image* open = ui::panel(row, RewardPaths::AchievementOpen, at, size, pal::mist, 0.35f);
    ui::label(&open->object(), "Label", "CLAIM", {0, 0.02f}, {1.4f, 0.5f}, 0.3f, Color::rgba(160, 150, 170));
    for (SceneObject* b : {claimObj, &done->object(), &open->object()}) b->setActive(false);
    return row;
}

// Here the close button and the back key do the same thing. The rows are all built at once, and
// their order in AchievementsArray matches the achievement numbers.
void achievementsScreen(SceneObject& root) {
    auto* screen = root.addComponent<Achievements>();
    SceneObject* card = ui::popupCard(root, {12.4f, 8.8f}, pal::lilac);
    title(card, "ACHIEVEMENTS", 3.85f);
    roundClose(card, {5.75f, 3.95f}, [screen] { screen->closeAchievements(); });
    onBack(root, [ref = eng::Ref<Achievements>(screen)] {
        if (ref) ref->closeAchievements();
    });
    const Vec2 view{11.6f, 7.0f};
    SceneObject* viewObj = ui::node(card, "List", {0, -0.4f}, view);
    auto* scroll = viewObj->addComponent<eng::ScrollView>();
    scroll->horizontal = false;
    SceneObject* content = ui::node(viewObj, "Content", {}, view);
    auto* grid = content->addComponent<eng::GridLayout>();
    grid->cellSize = kRow;
    grid->spacing = {0.1f, 0.1f};
    grid->padding = 0.1f;
    grid->columns = 1;
    grid->resizeChildren = false;
    // Lets the content grow beyond the view: 23 rows of 1.12 with gaps of 0.1 come to about 28
    // units, against a view 7 high. Without this the scroll view would have nothing to scroll.
    grid->fitHeight = true;
    scroll->content = content;
    for (int i = 0; i < AchievementWarning::Count; ++i)
        screen->AchievementsArray.emplace_back(achievementRow(content, screen, i));
    // The layout runs at once so that the content has its full height before the next line scrolls
    // to the top, where a vertical position of 1 stands for the upper end.
    grid->layout();
    scroll->setNormalizedPosition({0, 1});
}

// ---------------------------------------------------------------------------------------------------
// Daily calendar

constexpr std::array<const char*, 6> kLineSprites{"Images/coin",
                                                  "Images/gem",
                                                  "Images/xp",
                                                  "Images/booster_noburn",
                                                  "Images/booster_profit",
                                                  "Images/booster_fastcook"};
// Shared by the tile template and the calendar's grid. Four tiles with gaps and padding take 4 *
// 2.55 + 3 * 0.22 + 2 * 0.12 = 11.1, which fits the 11.4 wide view; a wider tile soon would not.
constexpr Vec2 kTile{2.55f, 2.6f};

// A template of its own, because the calendar needs one copy for each day. It fills in
// placeholders and hands the parts to the tile component, which then has what it needs to show a
// particular day.
void dayTile(SceneObject& root) {
    root.setSize(kTile);
    auto* tile = root.addComponent<RewardDayTile>();
    // The open day's coral frame peeks out around the background.
    eng::Image* glow =
        ui::panel(&root, "Available", {0, 0}, {kTile.x + 0.2f, kTile.y + 0.2f}, pal::coral, 0.42f);
    // The frame is added before the background and is 0.2 larger in both directions, so just a rim
    // of 0.1 shows on each side. Added later, it would cover the tile.
    glow->shape.gloss = 0.3f;
    tile->availableMark = &glow->object();
    glow->object().setActive(false);
    eng::Image* back = ui::panel(&root, "Background", {0, 0}, kTile, pal::white, 0.35f);
    back->shape.outline = 0.05f;
    tile->imageRewardBackground = back;
    tile->textDay = ui::label(&root, "textDay", "Day 1", {0, 1.0f}, {2.2f, 0.4f}, 0.34f, pal::plum);
    eng::Image* picture = ui::picture(&root, "imageReward", "", {0, 0.3f}, {0.95f, 0.95f});
    tile->imageReward = picture;
    // The day's reward lines, two to a row below the picture; the grid lays out only the kinds the
    // day gives.
    SceneObject* lines = ui::node(&root, "Lines", {0, -0.75f}, {2.4f, 1.1f});
    auto* grid = lines->addComponent<eng::GridLayout>();
    grid->cellSize = {1.15f, 0.36f};
    grid->spacing = {0.04f, 0.02f};
    grid->columns = 2;
    grid->resizeChildren = false;
    // Runs through parallel tables: the line's name, its value label's name and its sprite share
    // index i, as does the slot in the component. kLineSprites has six entries, so a new kind in
    // DayLines needs a sprite here in the same position.
    for (size_t i = 0; i < RewardPaths::DayLines.size(); ++i) {
        SceneObject* line = ui::node(lines, RewardPaths::DayLines[i], {}, {1.15f, 0.36f});
        ui::picture(line, "Icon", kLineSprites[i], {-0.36f, 0}, {0.34f, 0.34f});
        ui::label(line, RewardPaths::DayValues[i], "0", {0.2f, 0}, {0.75f, 0.3f}, 0.24f, pal::ink)->align =
            eng::TextAlign::Left;
        tile->lines[i] = line;
    }
    eng::Image* check = ui::picture(&root, "Claimed", "emoji:✅", {0.85f, 1.0f}, {0.55f, 0.55f});
    tile->claimedMark = &check->object();
    check->object().setActive(false);
}

// Puts the calendar and its window on the same root and connects them. The day tiles are not built
// here: the window receives the template path and the grid node that is to hold them.
void dailyRewards(SceneObject& root) {
    auto* calendar = root.addComponent<RewardCalendar>();
    calendar->isSingleton = false;  // the window lives on the map's canvas
    auto* window = root.addComponent<RewardCalendarWindow>();
    window->calendar = calendar;
    window->dayTilePrefab = RewardPaths::DayTile;
    SceneObject* card = ui::popupCard(root, {12.2f, 8.6f}, pal::teal);
    title(card, "DAILY REWARDS", 3.75f, pal::teal);
    ui::picture(card, "Icon", "Images/calendar", {-4.7f, 3.75f}, {0.8f, 0.8f});
    // No click action is passed, unlike on the other cards. The window gets the button itself, as
    // it does for the claim, debug and collect buttons.
    window->buttonCloseWindow = roundClose(card, {5.65f, 3.85f}, nullptr);

    const Vec2 view{11.4f, 5.75f};
    SceneObject* viewObj = ui::node(card, "Days", {0, 0.2f}, view);
    auto* scroll = viewObj->addComponent<eng::ScrollView>();
    scroll->horizontal = false;
    SceneObject* content = ui::node(viewObj, "Content", {}, view);
    auto* grid = content->addComponent<eng::GridLayout>();
    grid->cellSize = kTile;
    grid->spacing = {0.22f, 0.16f};
    grid->padding = 0.12f;
    grid->columns = 4;
    grid->resizeChildren = false;
    // The height follows the number of tiles. No layout is run here, unlike for the achievements,
    // because the grid is still empty at this point.
    grid->fitHeight = true;
    scroll->content = content;
    window->scrollRect = scroll;
    window->dayTileGroup = content;

    window->textTimeDue = ui::label(card, "textTimeDue", "", {0, -3.0f}, {9, 0.42f}, 0.34f, pal::plum);
    window->buttonClaim = ui::button(card, "buttonClaim", "CLAIM", {0, -3.75f}, {3.0f, 0.85f}, pal::mint);
    // Hidden until there is something to claim; the countdown text above it has a place of its
    // own, so both can be visible.
    window->buttonClaim->object().setActive(false);

    // The developer panel: moves the calendar's clock; hidden unless the window is in debug mode.
    SceneObject* debug = ui::node(card, "panelDebug", {-4.3f, -3.7f});
    window->panelDebug = debug;
    window->buttonAdvanceDay =
        ui::button(debug, "buttonAdvanceDay", "+1 DAY", {-0.75f, 0}, {1.4f, 0.6f}, pal::lilac);
    window->buttonAdvanceHour =
        ui::button(debug, "buttonAdvanceHour", "+1 H", {0.75f, 0}, {1.4f, 0.6f}, pal::lilac);
    window->buttonReset = ui::button(debug, "buttonReset", "RESET", {2.25f, 0}, {1.4f, 0.6f}, pal::lilac);
    debug->setActive(false);

    // What a claim granted.
    eng::Image* veil =
        ui::panel(card, "panelReward", {0, 0}, {12.2f, 8.6f}, Color::rgba(48, 28, 58, 200), 0.5f);
    // Takes pointer hits over the whole card, so the claim and close buttons below cannot be
    // pressed while the reward is shown.
    veil->raycastTarget = true;
    SceneObject* panel = &veil->object();
    window->panelReward = panel;
    ui::panel(panel, "Card", {0, 0}, {7.4f, 5.6f}, pal::cream, 0.45f)->shape.outline = 0.05f;
    window->textReward =
        ui::label(panel, "textReward", "Your reward", {0, 2.2f}, {6.5f, 0.5f}, 0.46f, pal::rose);
    window->textReward->shadow = true;
    window->imageReward = ui::picture(panel, "imageReward", "", {0, 1.05f}, {1.3f, 1.3f});
    SceneObject* lines = ui::node(panel, "Lines", {0, -0.65f}, {6.6f, 1.6f});
    auto* lineGrid = lines->addComponent<eng::GridLayout>();
    lineGrid->cellSize = {2.1f, 0.55f};
    lineGrid->spacing = {0.1f, 0.12f};
    lineGrid->columns = 3;
    lineGrid->resizeChildren = false;
    // Uses the same tables and names as the day tile, so a reward kind has the same index in both.
    // Six cells in three columns make two rows: 3 * 2.1 + 2 * 0.1 = 6.5 wide, within the 6.6 of
    // the node.
    for (size_t i = 0; i < RewardPaths::DayLines.size(); ++i) {
        SceneObject* line = ui::node(lines, RewardPaths::DayLines[i], {}, {2.1f, 0.55f});
        ui::picture(line, "Icon", kLineSprites[i], {-0.65f, 0}, {0.5f, 0.5f});
        ui::label(line, RewardPaths::DayValues[i], "0", {0.3f, 0}, {1.2f, 0.4f}, 0.36f, pal::ink)->align =
            eng::TextAlign::Left;
        window->rewardLines[i] = line;
    }
    window->buttonCloseReward =
        ui::button(panel, "buttonCloseReward", "COLLECT", {0, -2.1f}, {3.0f, 0.85f}, pal::rose);
    panel->setActive(false);
    // The window handles the key itself through back(), since the reward panel may be open on top
    // of the calendar.
    onBack(root, [ref = eng::Ref<RewardCalendarWindow>(window)] {
        if (ref) ref->back();
    });
}

// ---------------------------------------------------------------------------------------------------
// Free coins video

void watchVideo(SceneObject& root) {
    // The popup component gets the title, both amounts and the button's caption, so all of these
    // texts can change after the popup is built.
    auto* popup = root.addComponent<WatchVideo>();
    SceneObject* card = ui::popupCard(root, {8.4f, 6.0f}, pal::sky);
    popup->topTxt = title(card, "FREE COINS", 2.35f, pal::sky);
    ui::picture(card, "Icon", "Images/video", {0, 1.05f}, {1.4f, 1.4f});
    ui::label(card, "Note", "Watch a short video to earn", {0, -0.05f}, {7, 0.36f}, 0.32f, pal::ink, false);
    popup->coins = amount(card, "Coins", "coins", "Images/coin", {-1.5f, -0.85f}, 0.6f);
    popup->gems = amount(card, "Gems", "gems", "Images/gem", {1.5f, -0.85f}, 0.6f);
    eng::Button* watch = ui::button(card, "btnWatch", "WATCH", {0, -2.15f}, {3.2f, 0.9f}, pal::rose,
                                    [popup] { popup->ShowRewardedVideo(); });
    // Depends on ui::button giving its caption child the name "Label" with a Text on it. The
    // result is used unchecked, so renaming that child breaks this popup.
    popup->btnTxt = watch->object().find("Label")->getComponent<eng::Text>();
    // ui::closeButton brings its own back key, so there is no onBack call here; adding one would
    // make a single press close the popup twice.
    ui::closeButton(card, {3.85f, 2.65f}, [popup] { popup->closePopup(); });
}

// ---------------------------------------------------------------------------------------------------
// Social rewards

eng::Button* socialRow(SceneObject* card, const char* name, const char* sprite, const char* text,
                       const char* action, float y, eng::Ref<eng::Text>& coins, eng::Ref<eng::Text>& gems,
                       std::function<void()> onClick) {
    // The two reference parameters are outputs: the row writes its amount labels straight into the
    // popup's fields. Rows are 1.15 high and the caller spaces them 1.35 apart, which leaves a gap
    // of 0.2.
    SceneObject* row = ui::node(card, name, {0, y}, {9.8f, 1.15f});
    ui::panel(row, "Back", {0, 0}, {9.8f, 1.15f}, Color::rgba(236, 244, 255), 0.35f);
    ui::picture(row, "Icon", sprite, {-4.3f, 0}, {0.75f, 0.75f});
    ui::label(row, "Text", text, {-2.35f, 0}, {3.0f, 0.34f}, 0.3f, pal::plum)->align = eng::TextAlign::Left;
    coins = amount(row, "Coins", "coinsValue", "Images/coin", {0.55f, 0}, 0.45f);
    gems = amount(row, "Gems", "gemsValue", "Images/gem", {2.0f, 0}, 0.45f);
    return ui::button(row, "btnAction", action, {3.85f, 0}, {1.9f, 0.75f}, pal::sky, std::move(onClick));
}

void socialRewards(SceneObject& root) {
    auto* popup = root.addComponent<FBFree>();
    popup->PopupToShow = RewardPaths::SocialRewardPopup;
    SceneObject* card = ui::popupCard(root, {11.0f, 7.8f}, pal::sky);
    title(card, "FRIENDS & REWARDS", 3.3f, pal::sky);
    // The buttons of the first two rows are kept in the popup so that they can be changed later.
    // For sharing and inviting the returned button is dropped and just the amounts are kept.
    popup->LoginBtn = socialRow(card, "Login", "Images/heart", "Connect your account", "Log In", 1.9f,
                                popup->coinsLogin, popup->gemsLogin, [popup] { popup->fbLogin(); });
    popup->LikeBtn = socialRow(card, "Like", "Images/star_rate", "Like our page", "Like", 0.55f,
                               popup->coinsLike, popup->gemsLike, [popup] { popup->fbLike(); });
    socialRow(card, "Share", "Images/share", "Share the game", "Share", -0.8f, popup->coinsShare,
              popup->gemsShare, [popup] { popup->fbShare(); });
    socialRow(card, "Invite", "Images/mail", "Invite your friends", "Invite", -2.15f, popup->coinsInvite,
              popup->gemsInvite, [popup] { popup->FbAppRequest(); });
    ui::label(card, "Note", "Each reward is yours once.", {0, -3.15f}, {8, 0.32f}, 0.26f, pal::ink, false);
    ui::closeButton(card, {5.25f, 3.65f}, [popup] { popup->closeFbFree(); });
}

// Has no game component, so it handles its own closing. It shows amounts but grants nothing: the
// labels start at "0" and are to be filled by path from outside.
void socialRewardPopup(SceneObject& root) {
    SceneObject* card = ui::popupCard(root, {7.0f, 5.0f}, pal::gold);
    title(card, "THANK YOU!", 1.75f);
    // The value labels sit on the popup itself: "Coins/CoinsValue", "Gems/GemsValue".
    amount(&root, "Coins", "CoinsValue", "Images/coin", {-1.45f, 0.2f}, 0.7f);
    // Added to the root after the card, so it is drawn above it. Moving it under the card would
    // change the path named above.
    amount(&root, "Gems", "GemsValue", "Images/gem", {1.45f, 0.2f}, 0.7f);
    // Both callbacks outlive this function, so they copy a reference to the root. COLLECT plays
    // the click sound before destroying the popup; the back key destroys it silently.
    eng::Ref<SceneObject> self(&root);
    ui::button(card, "btnOk", "COLLECT", {0, -1.5f}, {3.0f, 0.85f}, pal::rose, [self] {
        SoundManager::instance()->SoundButtonClick();
        eng::destroy(self);
    });
    onBack(root, [self] { eng::destroy(self); });
}

// ---------------------------------------------------------------------------------------------------
// The map's dock

SceneObject* dockButton(SceneObject* dock, const char* name, const char* sprite, const char* caption, float x,
                        const char* templatePath) {
    // Assembles the button by hand from an image, an opener and a Button on one object. The object
    // is returned so that the caller can add a warning sign and a further listener to it.
    SceneObject* o = ui::node(dock, name, {x, 0.15f}, {1.1f, 1.1f});
    auto* face = o->addComponent<eng::Image>();
    face->shape = {.kind = eng::ShapeKind::Circle, .outline = 0.06f, .gloss = 0.45f, .bevel = 0.06f};
    face->color = pal::cream;
    ui::picture(o, "Icon", sprite, {0, 0.02f}, {0.72f, 0.72f});
    ui::label(o, "Caption", caption, {0, -0.72f}, {1.9f, 0.28f}, 0.23f, pal::white)->outline = true;
    auto* opener = o->addComponent<PopupShowHide>();
    opener->PopupToShow.templatePath = templatePath;
    // The opener is captured as a plain pointer because it sits on the same object as the button
    // that calls it.
    o->addComponent<eng::Button>()->addListener([opener] { opener->showPopup(); });
    return o;
}

// Places the sign at (0.42, 0.42), about 0.59 from the centre, so it straddles the upper right rim
// of a button whose radius is 0.55. It starts hidden and is returned for the warning component to
// switch on.
SceneObject* warningSign(SceneObject* button) {
    eng::Image* sign = ui::picture(button, RewardPaths::WarningSign, "", {0.42f, 0.42f}, {0.42f, 0.42f});
    sign->shape = {.kind = eng::ShapeKind::Circle, .outline = 0.05f, .gloss = 0.4f};
    sign->color = pal::coral;
    ui::label(&sign->object(), "Mark", "!", {0, 0.01f}, {0.3f, 0.34f}, 0.3f, pal::white);
    sign->object().setActive(false);
    return &sign->object();
}

}  // namespace

// Binds each path to its builder. The day tile and the thank-you popup have no dock button; their
// paths are handed to the calendar window and the social popup instead. A new popup needs an entry
// here as well as an opener that uses the same constant.
void registerRewardTemplates(eng::Templates& templates) {
    templates.add(RewardPaths::FortuneWheel, fortuneWheel);
    templates.add(RewardPaths::Achievements, achievementsScreen);
    templates.add(RewardPaths::DailyRewards, dailyRewards);
    templates.add(RewardPaths::DayTile, dayTile);
    templates.add(RewardPaths::WatchVideo, watchVideo);
    templates.add(RewardPaths::SocialRewards, socialRewards);
    templates.add(RewardPaths::SocialRewardPopup, socialRewardPopup);
}

void buildRewardDock(SceneObject* canvas) {
    // On the road below the shops, inside the middle 4:3 of the view so no screen cuts a button off.
    SceneObject* dock = ui::node(canvas, "Rewards", {0, -4.25f});
    // The five buttons stand 2.5 apart, from -5 to 5. Captions are 1.9 wide, so neighbours keep
    // 0.6 between them.
    dockButton(dock, "btnWheel", "Images/wheel", "WHEEL", -5.0f, RewardPaths::FortuneWheel);
    SceneObject* trophies =
        dockButton(dock, "btnAchievements", "Images/trophy", "GOALS", -2.5f, RewardPaths::Achievements);
    // The warning component lives on the button object and holds the sign, which is that object's
    // child.
    auto* achievements = trophies->addComponent<AchievementWarning>();
    achievements->achievementWarning = warningSign(trophies);
    // This is a second listener beside the one that opens the popup, so one press does both: it
    // opens the screen and removes the sign.
    trophies->getComponent<eng::Button>()->addListener([achievements] { achievements->hideWarningSign(); });
    SceneObject* daily =
        dockButton(dock, "btnDaily", "Images/calendar", "DAILY", 0, RewardPaths::DailyRewards);
    // Same arrangement as for the achievements, with the calendar's own warning component.
    auto* calendarSign = daily->addComponent<DailyRewardWarning>();
    calendarSign->warningSign = warningSign(daily);
    daily->getComponent<eng::Button>()->addListener([calendarSign] { calendarSign->hideWarningSign(); });
    // The last two buttons, like the wheel, carry no warning sign, so their returned objects are
    // not needed.
    dockButton(dock, "btnVideo", "Images/video", "FREE COINS", 2.5f, RewardPaths::WatchVideo);
    dockButton(dock, "btnSocial", "Images/share", "FRIENDS", 5.0f, RewardPaths::SocialRewards);
}
