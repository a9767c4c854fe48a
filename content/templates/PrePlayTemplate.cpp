/*
 * Builds the popup for one shop on a single card, in four steps: header, progress, statistics and
 * buttons. Each step creates its objects with empty or zero values and stores them in the fields
 * of PrePlayPopup, which is how that component reaches them later. PLAY, WORKSHOP and OPEN NOW
 * each carry a PopupShowHide with the path of the popup they open, while the close button and
 * INTERIOR call PrePlayPopup directly. The controls for an open shop and for one still to be
 * bought exist side by side, and some share the same spot.
 */
#include "content/templates/PrePlayTemplate.h"

#include "content/art/GamePalette.h"
#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/ui/TapCooldown.h"
#include "game/contract/ObjectNames.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"
#include "game/flow/PrePlayPopup.h"
#include "game/ui/PopupShowHide.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;

const eng::Color kKitchenColor = eng::Color::rgba(255, 150, 90);
const eng::Color kLevelsColor = eng::Color::rgba(240, 98, 146);
const eng::Color kInteriorColor = eng::Color::rgba(120, 150, 240);

// A ring with its percentage in the middle and its caption below.
eng::Image* ringBlock(SceneObject* parent, const char* ringName, const char* textName, const char* caption,
                      const char* glyph, float x, eng::Color color, eng::Ref<eng::Text>& percentage) {
    // One call fills two fields of the popup: the ring is returned and the label comes back
    // through the percentage reference. The block adds "Block" to its name so that the plain name
    // belongs to the ring alone.
    SceneObject* block = ui::node(parent, std::string(ringName) + "Block", {x, 1.75f});
    eng::Image* ring = ui::progressRing(block, ringName, {0, 0.1f}, 1.85f, color);
    ui::picture(block, "Icon", glyph, {0, 0.42f}, {0.48f, 0.48f});
    percentage = ui::label(block, textName, "0%", {0, -0.12f}, {1.2f, 0.4f}, 0.38f, pal::ink);
    ui::label(block, "Caption", caption, {0, -1.05f}, {2.1f, 0.3f}, 0.26f, pal::ink, false);
    return ring;
}

// A decor effect: icon, caption and a meter that fills with the decor level.
eng::Slider* decorRow(SceneObject* parent, const char* name, const char* glyph, const char* caption, float y,
                      eng::Color color) {
    // The row is called name + "Row", since the plain name goes to the meter that is returned.
    SceneObject* row = ui::node(parent, std::string(name) + "Row", {-3.45f, y});
    ui::picture(row, "Icon", glyph, {-2.75f, 0}, {0.5f, 0.5f});
    eng::Text* t = ui::label(row, "Caption", caption, {-1.45f, 0}, {1.9f, 0.3f}, 0.25f, pal::ink, false);
    t->align = eng::TextAlign::Left;
    return ui::meter(row, name, {1.35f, 0}, {2.5f, 0.3f}, color);
}

// A statistic row: caption, count ("LvlNumber") and a bar ("Fill") of the count out of all levels.
SceneObject* statRow(SceneObject* parent, const char* name, const char* caption, const char* glyph, float y,
                     eng::Color color) {
    // Unlike decorRow, this returns the row and gives it the plain name; the bar and the count are
    // found below it by names::RowFill and names::RowNumber.
    SceneObject* row = ui::node(parent, name, {3.75f, y});
    ui::picture(row, "Icon", glyph, {-2.9f, 0}, {0.42f, 0.42f});
    eng::Text* t = ui::label(row, "Caption", caption, {-1.75f, 0}, {1.7f, 0.3f}, 0.25f, pal::ink, false);
    t->align = eng::TextAlign::Left;
    // The bar's track and its fill are both children of the row: the popup finds "Fill" there.
    const Vec2 size{2.2f, 0.26f};
    // A corner radius of half the height, 0.13 here, gives the bar round ends. The track is
    // created first so that the fill is drawn over it.
    ui::panel(row, "FillTrack", {0.75f, 0}, size, pal::shade, size.y / 2);
    eng::Image* fill = ui::panel(row, names::RowFill, {0.75f, 0}, size, color, size.y / 2);
    // The fill keeps its full size and shows only a share of its width, so progress is changed
    // through the fill amount and not by resizing.
    fill->fillMethod = eng::FillMethod::Horizontal;
    fill->setFillAmount(0);
    ui::label(row, names::RowNumber, "0", {2.4f, 0}, {0.8f, 0.34f}, 0.3f, pal::ink);
    return row;
}

eng::Text* totalTag(SceneObject* parent, const char* name, const char* glyph, Vec2 at) {
    return ui::iconNumber(parent, name, glyph, at, 0.42f, pal::ink);
}

void buildHeader(SceneObject* card, PrePlayPopup* popup) {
    // The picture is a starting value; it is kept in a field so that the popup can replace it.
    popup->shopPicture = ui::picture(card, "ShopPicture", "Images/shop1", {-3.2f, 3.72f}, {0.8f, 0.8f});
    popup->preplayShopTitle =
        ui::label(card, "preplayShopTitle", "", {0.4f, 3.72f}, {6.4f, 0.7f}, 0.6f, pal::rose);
    popup->preplayShopTitle->shadow = true;
    ui::closeButton(card, {7.0f, 3.9f}, [popup] { popup->ClosePreplay(); });
}

void buildProgress(SceneObject* card, PrePlayPopup* popup) {
    // Rings and rows are children of the card, not of this panel, so the panel has to be created
    // before them to lie beneath.
    eng::Image* left = ui::panel(card, "ProgressPanel", {-3.45f, 0.55f}, {7.3f, 5.3f},
                                 eng::Color::rgba(255, 236, 244), 0.35f);
    (void)left;
    popup->KitchenUpgradesLoaderTimer =
        ringBlock(card, "KitchenUpgradesLoaderTimer", "KitchenUpgradesLoaderPercentage", "Workshop",
                  "emoji:🧵", -5.75f, kKitchenColor, popup->KitchenUpgradesLoaderPercentage);
    popup->RestaurantLoaderTimer =
        ringBlock(card, "RestaurantLoaderTimer", "RestaurantLoaderPercentage", "Levels", "emoji:⭐", -3.45f,
                  kLevelsColor, popup->RestaurantLoaderPercentage);
    popup->interiorUpgradesLoaderTimer =
        ringBlock(card, "interiorUpgradesLoaderTimer", "interiorUpgradesLoaderPercentage", "Interior",
                  "emoji:🛋️", -1.15f, kInteriorColor, popup->interiorUpgradesLoaderPercentage);
    // The four rows step down by 0.55, from -0.2 to -1.85. The panel ends at 0.55 - 2.65 = -2.1,
    // so a fifth row at -2.4 would fall outside it.
    popup->BoostDishPriceSlider =
        decorRow(card, "BoostDishPriceSlider", "emoji:💰", "Prices", -0.2f, pal::gold);
    popup->BoostCookingTimeSlider =
        decorRow(card, "BoostCookingTimeSlider", "emoji:⚡", "Speed", -0.75f, pal::coral);
    popup->TipsIncreaseSlider = decorRow(card, "TipsIncreaseSlider", "emoji:💝", "Tips", -1.3f, pal::lilac);
    popup->ClientsWaitingTimeSlider =
        decorRow(card, "ClientsWaitingTimeSlider", "emoji:⏳", "Patience", -1.85f, pal::teal);
}

void buildStatistics(SceneObject* card, PrePlayPopup* popup) {
    ui::panel(card, "StatsPanel", {3.75f, 0.55f}, {6.7f, 5.3f}, eng::Color::rgba(240, 236, 255), 0.35f);
    ui::label(card, "StatsTitle", "Your shop so far", {3.75f, 2.8f}, {5, 0.36f}, 0.32f, pal::ink);
    popup->nbrCompletedLevels =
        statRow(card, "nbrCompletedLevels", "Levels won", "emoji:🏁", 2.15f, pal::rose);
    popup->nbr3StarsLevels = statRow(card, "nbr3StarsLevels", "3 stars", "emoji:🌟", 1.6f, pal::gold);
    popup->nbr2StarsLevels = statRow(card, "nbr2StarsLevels", "2 stars", "emoji:⭐", 1.05f, pal::gold);
    popup->nbr1StarsLevels = statRow(card, "nbr1StarsLevels", "1 star", "emoji:✨", 0.5f, pal::gold);
    // The four totals form two columns and two rows, placed relative to this node, so the block
    // moves as one.
    SceneObject* totals = ui::node(card, "Totals", {3.75f, -1.1f});
    popup->totalCustomerServed = totalTag(totals, "totalCustomerServed", "emoji:🙋", {-2.3f, 0.45f});
    popup->totalDishServed = totalTag(totals, "totalDishServed", "emoji:🛍️", {0.9f, 0.45f});
    popup->totalCoins = totalTag(totals, "totalCoins", "emoji:🪙", {-2.3f, -0.4f});
    popup->totalGems = totalTag(totals, "totalGems", "emoji:💎", {0.9f, -0.4f});
}

// The sparkle is a child of the card, not of its button, so it can be shown or hidden by itself.
// It also doesn't follow the button: the workshop's right edge is at -4.6 + 1.6 = -3.0 and its
// sparkle at -3.1, so move both together.
eng::SceneObject* shine(SceneObject* card, const char* name, Vec2 at) {
    eng::Image* s = ui::picture(card, name, "", at, {0.55f, 0.55f});
    s->shape.kind = eng::ShapeKind::Sparkle;
    s->color = pal::gold;
    return &s->object();
}

void buildButtons(SceneObject* card, PrePlayPopup* popup) {
    // Created without an action, because the listener needs the PopupShowHide that is added to the
    // button's own object afterwards.
    eng::Button* play = ui::button(card, "PlayBtn", "PLAY", {0, -3.35f}, {3.6f, 1.05f}, pal::rose);
    auto* levels = play->object().addComponent<PopupShowHide>();
    levels->PopupToShow.templatePath = TemplatePaths::Levels;
    play->addListener([levels] { levels->showPopup(); });
    // PLAY takes OPEN NOW's place once the shop is bought: a quick second tap must not open the levels.
    play->object().addComponent<eng::TapCooldown>();
    popup->PlayBtn = &play->object();

    eng::Button* kitchen =
        ui::button(card, "upgradeKitchenBtn", "WORKSHOP", {-4.6f, -3.35f}, {3.2f, 0.85f}, kKitchenColor);
    auto* workshop = kitchen->object().addComponent<PopupShowHide>();
    workshop->PopupToShow.templatePath = TemplatePaths::KitchenUpgrades;
    // The workshop opens over this popup; closing it finds this one still open and opens no other.
    kitchen->addListener([workshop] { workshop->showPopup(); });
    popup->upgradeKitchenBtn = &kitchen->object();
    popup->upgradeKitchenBtnShine = shine(card, "upgradeKitchenBtnShine", {-3.1f, -2.95f});

    // This one carries no PopupShowHide: its tap goes to the popup, which loads the interior
    // itself.
    eng::Button* interior = ui::button(card, "upgradeInteriorBtn", "INTERIOR", {4.6f, -3.35f}, {3.2f, 0.85f},
                                       kInteriorColor, [popup] { popup->loadInteriorUpgradeScene(); });
    popup->upgradeInteriorBtn = &interior->object();
    popup->upgradeInteriorBtnShine = shine(card, "upgradeInteriorBtnShine", {6.1f, -2.95f});

    // Lies on the same spot as PLAY, so only one of the two may be active.
    eng::Button* unlock = ui::button(card, "UnlockBtn", "OPEN NOW", {0, -3.35f}, {3.6f, 1.0f}, pal::teal);
    auto* offer = unlock->object().addComponent<PopupShowHide>();
    offer->PopupToShow.templatePath = TemplatePaths::UnlockRestaurant;
    unlock->addListener([offer] { offer->showPopup(); });
    popup->UnlockBtn = &unlock->object();

    eng::Text* levelsNote =
        ui::label(card, "UnlockPreviousRestLevels",
                  "Win the last level of the shop before to open it for free, or open it now:", {0, -2.55f},
                  {13, 0.34f}, 0.3f, pal::ink, false);
    popup->UnlockPreviousRestLevels = &levelsNote->object();
    // Twelve units wide and level with the buttons, this line runs across WORKSHOP, PLAY and
    // INTERIOR, so it is readable only while they are hidden.
    eng::Text* firstNote = ui::label(card, "UnlockPreviousRestTxt", "Open the shops before this one first!",
                                     {0, -3.3f}, {12, 0.5f}, 0.42f, pal::coral);
    popup->UnlockPreviousRestTxt = &firstNote->object();
    // Everything for a shop not yet open starts hidden, while PLAY, WORKSHOP and INTERIOR stay on:
    // until it is updated, the popup looks like that of an open shop.
    for (SceneObject* o : {&unlock->object(), &levelsNote->object(), &firstNote->object()})
        o->setActive(false);
}

}  // namespace

void buildPrePlayPopup(eng::SceneObject& root) {
    // The component must exist before the steps below, as they write into its fields and capture
    // it in their listeners.
    auto* popup = root.addComponent<PrePlayPopup>();
    SceneObject* card = ui::popupCard(root, {15.2f, 8.9f}, pal::rose);
    buildHeader(card, popup);
    buildProgress(card, popup);
    buildStatistics(card, popup);
    buildButtons(card, popup);
}
