/*
 * Builds the decor upgrade popup: overall progress and four effect meters on the left, the upgrade
 * offers on the right. The offers form a tree of shop, interior type and level, prebuilt in full
 * and left inactive, so showing one means switching on its group, its item and its panel. The
 * popup component receives the shared widgets and the root of that tree, while each panel carries
 * its own item component wired to its labels, prices and button. Children are named through the
 * upgradePaths helpers and interiorTypeName(), so the names in the tree follow those functions.
 */
#include "content/templates/InteriorUpgradePopupTemplate.h"

#include <string>

#include "content/scenes/DecorLooks.h"
#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Templates.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"
#include "game/meta/InteriorUpgradesPopup.h"
#include "game/meta/InteriorUpgradesPopupItem.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace paths = upgradePaths;

const eng::Color kInterior = eng::Color::rgba(120, 150, 240);
// Centre of the right half; the left column uses -3.3, its mirror image.
constexpr float kRight = 3.3f;

// Builds one row of icon, caption and meter, and returns the meter's slider for the popup to set.
// The row is named with a "Row" suffix so that it does not share the meter's name.
eng::Slider* effectBar(SceneObject* card, const char* name, const char* glyph, const char* caption, float y,
                       eng::Color color) {
    SceneObject* row = ui::node(card, std::string(name) + "Row", {-3.3f, y});
    ui::picture(row, "Icon", glyph, {-2.6f, 0}, {0.5f, 0.5f});
    eng::Text* t = ui::label(row, "Caption", caption, {-1.4f, 0}, {1.8f, 0.3f}, 0.27f, pal::ink, false);
    t->align = eng::TextAlign::Left;
    return ui::meter(row, name, {1.3f, 0}, {2.6f, 0.32f}, color);
}

// An effect label: the number (first child) and what it is; hidden until the offer shows it.
SceneObject* effectLabel(SceneObject* panel, const char* name, const char* what, float y, eng::Color color) {
    SceneObject* o = ui::node(panel, name, {0, y});
    // Right-aligned, with the caption left-aligned beside it, so the number grows away from the
    // words: its box ends at x = -0.95 and the caption's begins at -0.75.
    eng::Text* value = ui::label(o, "Value", "+0", {-1.55f, 0}, {1.2f, 0.4f}, 0.36f, color);
    value->align = eng::TextAlign::Right;
    eng::Text* caption = ui::label(o, "What", what, {0.8f, 0}, {3.1f, 0.34f}, 0.28f, pal::ink, false);
    caption->align = eng::TextAlign::Left;
    o->setActive(false);
    return o;
}

// A price: the pill's first child is the number the offer writes.
SceneObject* pricePill(SceneObject* panel, const char* name, const char* sprite, Vec2 at) {
    SceneObject* pill =
        &ui::panel(panel, name, at, {1.9f, 0.66f}, eng::Color::rgba(236, 240, 255), 0.33f)->object();
    // The icon stands to the left of the number but is created after it, because the number has to
    // remain the first child.
    ui::label(pill, "Value", "0", {0.25f, -0.01f}, {1.2f, 0.42f}, 0.36f, pal::ink);
    ui::picture(pill, "Icon", sprite, {-0.6f, 0}, {0.52f, 0.52f});
    pill->setActive(false);
    return pill;
}

// Builds the panel for a shop's item that has already reached the given level. Levels 0 to 2 offer
// the next step, so level 0 is headed LEVEL 1; level 3 has nothing left to buy and is headed
// COMPLETE!.
void offerPanel(SceneObject* item, int shop, InteriorType type, int level) {
    const DecorLook& look = decorLook(shop, type);
    SceneObject* panel = ui::node(item, paths::levelChild(level));
    auto* offer = panel->addComponent<InteriorUpgradesPopupItem>();
    offer->interiorType = type;
    ui::label(panel, "Title", look.title, {0, 3.0f}, {5.8f, 0.5f}, 0.44f, pal::ink);
    ui::picture(panel, "Picture", std::string("emoji:") + look.glyph, {-1.9f, 1.75f}, {1.3f, 1.3f});
    eng::Text* about =
        ui::label(panel, "About", look.effect, {0.75f, 1.95f}, {3.6f, 0.34f}, 0.28f, pal::ink, false);
    about->align = eng::TextAlign::Left;
    const bool finished = level >= 3;
    ui::label(panel, "Heading", finished ? "COMPLETE!" : "LEVEL " + std::to_string(level + 1), {0.75f, 1.45f},
              {3.6f, 0.42f}, 0.38f, finished ? pal::teal : kInterior)
        ->align = eng::TextAlign::Left;
    // The effect labels are wired before the finished check, so a completed item can still show
    // its bonuses.
    offer->CoinsExtra = effectLabel(panel, "CoinsExtra", "coins for every order", 0.6f, pal::gold);
    offer->CookingTimeExtra =
        effectLabel(panel, "CookingTimeExtra", "faster at every station", 0.05f, pal::coral);
    offer->TipsExtra = effectLabel(panel, "TipsExtra", "on every tip", -0.5f, pal::lilac);
    offer->ClientsTimeExtra =
        effectLabel(panel, "ClientsTimeExtra", "of customer patience", -1.05f, pal::teal);
    // A finished panel leaves here without prices, XP badge or buy button, so CoinsText, GemsText,
    // XpText and BuyButton are not assigned for it. It has to be switched off here too, since the
    // return skips the call at the end.
    if (finished) {
        ui::label(panel, "FullText", "Every level is yours: enjoy the bonus!", {0, -2.2f}, {5.8f, 0.36f},
                  0.3f, pal::teal);
        panel->setActive(false);
        return;
    }
    offer->CoinsText = pricePill(panel, "CoinsText", "Images/coin", {-2.0f, -1.95f});
    offer->GemsText = pricePill(panel, "GemsText", "Images/gem", {0, -1.95f});
    // The XP badge is not a price pill: its node stays active, and the offer gets the text itself,
    // not the object around it.
    SceneObject* xp = ui::node(panel, "XpBadge", {2.0f, -1.95f});
    ui::panel(xp, "Pill", {0, 0}, {1.6f, 0.66f}, eng::Color::rgba(255, 244, 210), 0.33f);
    ui::picture(xp, "Icon", "emoji:⭐", {-0.48f, 0}, {0.46f, 0.46f});
    offer->XpText = ui::label(xp, "XpText", "+0", {0.2f, -0.01f}, {1.0f, 0.4f}, 0.34f, pal::ink);
    ui::label(xp, "Caption", "XP", {0, -0.52f}, {1.2f, 0.26f}, 0.22f, pal::ink, false);
    eng::Button* buy = ui::button(panel, "btnUpgrade", "UPGRADE", {0, -3.05f}, {3.2f, 0.9f}, pal::rose,
                                  [offer] { offer->Upgrade(); });
    // The offer gets the button's object, not the Button component.
    offer->BuyButton = &buy->object();
    panel->setActive(false);
}

void buildInteriorUpgradePopup(SceneObject& root) {
    auto* popup = root.addComponent<InteriorUpgradesPopup>();
    SceneObject* card = ui::popupCard(root, {14.0f, 8.6f}, kInterior);
    ui::label(card, "Title", "DECOR", {-3.3f, 3.65f}, {5, 0.6f}, 0.56f, kInterior)->shadow = true;
    // The card's corner is at (7.0, 4.3), so the button sits just inside it.
    ui::closeButton(card, {6.75f, 4.0f}, [popup] { popup->closePopup(); });

    ui::panel(card, "ProgressPanel", {-3.3f, -0.05f}, {6.6f, 6.5f}, eng::Color::rgba(236, 240, 255), 0.35f);
    ui::label(card, "ProgressCaption", "Your shop's decor", {-3.3f, 2.6f}, {5, 0.36f}, 0.32f, pal::ink);
    // The bar spans x = -6.2 to -1.6 and the percentage box begins at -1.5, so the two do not
    // overlap.
    popup->UpgradesLoaderTimer =
        ui::bar(card, "UpgradesLoaderTimer", {-3.9f, 1.95f}, {4.6f, 0.48f}, kInterior, 0);
    popup->UpgradesLoaderPercentage =
        ui::label(card, "UpgradesLoaderPercentage", "0%", {-0.95f, 1.95f}, {1.1f, 0.42f}, 0.38f, pal::ink);
    // The four effect rows share a pitch of 0.75, from y = 0.95 down to -1.3; a fifth at -2.05
    // would come close to the notice line at -2.55.
    popup->BoostDishPriceSlider =
        effectBar(card, "BoostDishPriceSlider", "emoji:💰", "Prices", 0.95f, pal::gold);
    popup->BoostCookingTimeSlider =
        effectBar(card, "BoostCookingTimeSlider", "emoji:⚡", "Speed", 0.2f, pal::coral);
    popup->TipsIncreaseSlider = effectBar(card, "TipsIncreaseSlider", "emoji:💝", "Tips", -0.55f, pal::lilac);
    popup->ClientsWaitingTimeSlider =
        effectBar(card, "ClientsWaitingTimeSlider", "emoji:⏳", "Patience", -1.3f, pal::teal);
    eng::Text* notice = ui::label(card, "Notice", "", {-3.3f, -2.55f}, {6.2f, 0.42f}, 0.36f, pal::coral);
    // The notice starts empty and hidden; the popup holds the Text so that it can fill in and show
    // a message.
    notice->object().setActive(false);
    popup->Notice = notice;

    SceneObject* area = ui::node(card, "UpgradeArea", {kRight, 0});
    popup->UpgradeArea = area;
    for (int shop = 1; shop <= 4; ++shop) {
        SceneObject* group = ui::node(area, paths::shopGroup(shop));
        for (InteriorType type : kInteriorTypes) {
            SceneObject* item = ui::node(group, std::string(interiorTypeName(type)));
            // The bound is inclusive: each item gets four panels, three offers and the finished
            // one. All of them exist from the start, so changing shop, item or level needs no
            // rebuilding.
            for (int level = 0; level <= 3; ++level) offerPanel(item, shop, type, level);
            item->setActive(false);
        }
        group->setActive(false);
    }
}

}  // namespace

void registerInteriorUpgradePopupTemplate(eng::Templates& templates) {
    templates.add(TemplatePaths::InteriorUpgradePopup, buildInteriorUpgradePopup);
}
