/*
 * Builds the whole workshop popup as a tree of objects, with the items of all four shops already
 * in it but switched off, for the KitchenUpgrades component to show, fill and price. Each shop
 * gets two groups under the same name, tiles on the left and details on the right, both made from
 * one pass over the shop's kitchen rows. A tile and its detail object both take the row's
 * upgradeItem as their name, and the panels and markers for a level share paths::levelChild. Taps
 * run back to the component: a tile hands itself to showRestaurantUpgrade, a buy button hands its
 * level panel to Upgrade.
 */
#include "content/templates/KitchenUpgradesTemplate.h"

#include <string>

#include "content/scenes/ShopTheme.h"
#include "content/ui/PopupCard.h"
#include "content/ui/UiKit.h"
#include "engine/core/Templates.h"
#include "engine/ui/ParticleBurst.h"
#include "game/audio/SoundManager.h"
#include "game/contract/TemplatePaths.h"
#include "game/contract/UpgradePaths.h"
#include "game/level/KitchenTable.h"
#include "game/meta/KitchenUpgrades.h"

namespace {

using eng::SceneObject;
using eng::Vec2;
namespace pal = ui::palette;
namespace paths = upgradePaths;

const eng::Color kWorkshop = eng::Color::rgba(255, 150, 90);
// tileAt steps by 3.3 and 1.4, so this size leaves gaps of 0.15 across and 0.1 down. The selection
// frame sticks out 0.08 on each side and just fits into them; a larger tile needs larger steps.
constexpr float kTileW = 3.15f;
constexpr float kTileH = 1.3f;

// "dress stand" -> "dress stands", "hatbox" -> "hatboxes", "place on the belt" -> "places on the belt".
std::string plural(const std::string& unit) {
    // Only the words before " on " take the plural: "place on the belt" splits into "place" and "
    // on the belt". The recursion goes one step deep, because the part before the first " on "
    // can't contain another.
    const size_t space = unit.find(" on ");
    if (space != std::string::npos) return plural(unit.substr(0, space)) + unit.substr(space);
    const auto ends = [&](const char* tail) {
        const std::string t(tail);
        // The length is checked first, because the subtraction is unsigned and would wrap round
        // for a unit shorter than the ending.
        return unit.size() >= t.size() && unit.compare(unit.size() - t.size(), t.size(), t) == 0;
    };
    if (ends("x") || ends("s") || ends("ch") || ends("sh")) return unit + "es";
    return unit + "s";
}

// One keeps the singular: 1 and "hatbox" give "1 hatbox", 3 gives "3 hatboxes".
std::string units(int n, const std::string& unit) {
    return std::to_string(n) + " " + (n == 1 ? unit : plural(unit));
}

Vec2 tileAt(size_t i) {
    // Two columns, filled row by row. The integer division picks the row before the cast: index 3
    // is column 1, row 1, so x = -5.55 + 3.3 = -2.25 and y = 2.0 - 1.4 = 0.6.
    return {-5.55f + 3.3f * static_cast<float>(i % 2), 2.0f - 1.4f * static_cast<float>(i / 2)};
}

// A picture on the left: the item's glyph and title, its three level markers and a selection frame.
void itemTile(SceneObject* group, const KitchenRow& row, Vec2 at, KitchenUpgrades* screen) {
    // The button is made without an action, since its listener needs a reference to the finished
    // tile and is added at the end.
    eng::Button* tile = ui::button(group, row.upgradeItem, "", at, {kTileW, kTileH}, pal::white);
    SceneObject* o = &tile->object();
    eng::Image* face = o->getComponent<eng::Image>();
    face->shape.kind = eng::ShapeKind::Rounded;
    face->shape.cornerRadius = 0.3f;
    face->shape.outline = 0.04f;
    eng::Image* frame = ui::panel(o, "Selected", {0, 0}, {kTileW + 0.16f, kTileH + 0.16f}, kWorkshop, 0.36f);
    frame->color.a = 0.45f;
    frame->object().setActive(false);
    ui::picture(o, "Picture", std::string("emoji:") + row.glyph, {-1.0f, 0.05f}, {0.85f, 0.85f});
    eng::Text* title = ui::label(o, "Title", row.title, {0.48f, 0.22f}, {1.95f, 0.5f}, 0.24f, pal::ink);
    title->align = eng::TextAlign::Left;
    for (int j = 1; j <= 3; ++j) {
        // The lit star starts hidden and lies exactly over its empty slot, at x 0.40, 0.85 and
        // 1.30 for levels 1 to 3.
        eng::Image* marker = ui::picture(o, paths::levelChild(j), "Images/star_on",
                                         {-0.05f + 0.45f * static_cast<float>(j), -0.3f}, {0.4f, 0.4f});
        marker->object().setActive(false);
        // The slot is created after the lit star, so it is moved to the front of the child list to
        // be drawn beneath it. Without that the empty star would cover the earned one.
        ui::picture(o, "Slot" + std::to_string(j), "Images/star_off",
                    {-0.05f + 0.45f * static_cast<float>(j), -0.3f}, {0.4f, 0.4f})
            ->object()
            .setSiblingIndex(0);
    }
    auto* sparkles = ui::node(o, paths::PurchaseSparkles)->addComponent<eng::ParticleBurst>();
    sparkles->kind = eng::ParticleKind::Sparkles;
    sparkles->color = pal::gold;
    sparkles->count = 16;
    sparkles->spread = 1.2f;
    // The tile is held through an eng::Ref and tested before use, so without a tile the tap does
    // no more than play the click. The raw screen pointer belongs to the popup's root, which is an
    // ancestor of the tile.
    tile->addListener([screen, ref = eng::Ref<SceneObject>(o)] {
        SoundManager::instance()->SoundButtonClick();
        if (ref) screen->showRestaurantUpgrade(ref.get());
    });
}

// A price pill: icon and the number the buy button reads back.
void pricePill(SceneObject* items, const char* name, const char* textName, const char* sprite, Vec2 at,
               eng::Color color) {
    // Background, icon and number hang under one named node, so switching that node off removes a
    // whole price, for instance when a level costs coins but no gems.
    SceneObject* pill = ui::node(items, name, at, {1.9f, 0.66f});
    ui::panel(pill, "Pill", {0, 0}, {1.9f, 0.66f}, eng::Color::rgba(255, 236, 244), 0.33f);
    ui::picture(pill, "Icon", sprite, {-0.6f, 0}, {0.52f, 0.52f});
    // No price until the screen writes the catalogue's: a panel never priced sells nothing.
    ui::label(pill, textName, "", {0.25f, -0.01f}, {1.2f, 0.42f}, 0.36f, color);
}

// Level panel j: what the level brings, its price and experience, the buy button; "FullText" once the
// item is complete.
void levelPanel(SceneObject* detail, const KitchenRow& row, int j, KitchenUpgrades* screen) {
    // The three panels of an item lie on the same spot and start hidden, so at most one of them
    // may be active at a time.
    SceneObject* panel = ui::node(detail, paths::levelChild(j), {0, -1.15f});
    ui::label(panel, "Heading", "LEVEL " + std::to_string(j), {0, 0.75f}, {4, 0.42f}, 0.38f, kWorkshop);
    // Level j stands for j units in total, not for j more: level 2 of "dress stand" reads "2 dress
    // stands in your shop".
    ui::label(panel, "Brings", units(j, row.unit) + " in your shop", {0, 0.25f}, {6.4f, 0.34f}, 0.3f,
              pal::ink, false);
    // Prices, experience and the buy button are grouped here, apart from the heading and the
    // "FullText" line. That line lies across the same area, so the offer has to be hidden as a
    // group when the text is shown.
    SceneObject* items = ui::node(panel, "mainItems");
    pricePill(items, "Coins", "CoinsText", "Images/coin", {-2.15f, -0.55f}, pal::ink);
    pricePill(items, "Gems", "GemsText", "Images/gem", {0, -0.55f}, pal::ink);
    SceneObject* xp = ui::node(items, "XpBadge", {2.15f, -0.55f}, {1.6f, 0.66f});
    ui::panel(xp, "Pill", {0, 0}, {1.6f, 0.66f}, eng::Color::rgba(255, 244, 210), 0.33f);
    ui::picture(xp, "Icon", "emoji:⭐", {-0.48f, 0}, {0.46f, 0.46f});
    ui::label(xp, "XpVal", "+0", {0.2f, -0.01f}, {1.0f, 0.4f}, 0.34f, pal::ink);
    ui::label(xp, "Caption", "XP", {0, -0.52f}, {1.2f, 0.26f}, 0.22f, pal::ink, false);
    // The button passes its panel instead of a level or a price, so Upgrade has to work from what
    // the panel holds. Renaming the panel or its children therefore affects buying, not just the
    // looks.
    ui::button(items, "Button", "UPGRADE", {0, -1.65f}, {3.0f, 0.85f}, pal::rose,
               [screen, ref = eng::Ref<SceneObject>(panel)] {
                   if (ref) screen->Upgrade(ref.get());
               });
    eng::Text* full =
        ui::label(panel, paths::PanelFullText, "Complete! All " + units(3, row.unit) + " are in your shop.",
                  {0, -0.9f}, {6.6f, 0.42f}, 0.34f, pal::teal);
    full->object().setActive(false);
    panel->setActive(false);
}

void detailObject(SceneObject* group, const KitchenRow& row, KitchenUpgrades* screen) {
    // All detail objects of a shop share this position and start hidden, so selecting one means
    // hiding the one before.
    SceneObject* detail = ui::node(group, row.upgradeItem, {3.75f, 0});
    ui::label(detail, "Title", row.title, {0, 2.4f}, {6.6f, 0.5f}, 0.44f, pal::ink);
    ui::picture(detail, "Picture", std::string("emoji:") + row.glyph, {-2.1f, 1.2f}, {1.4f, 1.4f});
    eng::Text* about =
        ui::label(detail, "About",
                  std::string("Every level puts one more\n") + row.unit + " into play:\nmore orders at once.",
                  {0.85f, 1.2f}, {4.2f, 1.2f}, 0.28f, pal::ink, false);
    about->align = eng::TextAlign::Left;
    // Bought early, the units wait until the shop's levels bring the line.
    if (row.unlockLevel > 1)
        ui::label(detail, "InPlayFrom", "In play from level " + std::to_string(row.unlockLevel), {0, 0.3f},
                  {6.4f, 0.34f}, 0.28f, pal::coral);
    // The level panels stay consecutive children: a purchase moves the view on to the next one.
    for (int j = 1; j <= 3; ++j) levelPanel(detail, row, j, screen);
    detail->setActive(false);
}

void buildKitchenUpgrades(SceneObject& root) {
    // The component comes first because the tiles and buttons below capture its pointer in their
    // listeners.
    auto* screen = root.addComponent<KitchenUpgrades>();
    ui::backdrop(&root);
    const Vec2 size{15.6f, 8.2f};
    // Below the map's top bar, so the wallet stays in sight while the player spends it.
    const Vec2 centre{0, -0.45f};
    // Built before the card and 0.24 larger both ways, so a rim of 0.12 stays visible around it.
    eng::Image* frame = ui::panel(&root, "Frame", centre, {size.x + 0.24f, size.y + 0.24f}, kWorkshop, 0.62f);
    frame->shape.gloss = 0.2f;
    eng::Image* bg = ui::panel(&root, "BG", centre, size, pal::cream, 0.5f);
    bg->shape.outline = 0.05f;
    // The card takes taps itself, so one that misses every button stops here instead of reaching
    // what lies behind the popup.
    bg->raycastTarget = true;
    SceneObject* card = &bg->object();
    ui::label(card, "Title", "WORKSHOP", {-3.95f, 3.5f}, {5, 0.6f}, 0.56f, kWorkshop)->shadow = true;
    screen->txtCoins = ui::iconNumber(card, "txtCoins", "Images/coin", {2.2f, 3.5f}, 0.5f, pal::ink);
    screen->txtGems = ui::iconNumber(card, "txtGems", "Images/gem", {4.9f, 3.5f}, 0.5f, pal::ink);
    // The panel is a sibling of the detail objects, not their parent, and is created before them
    // so that it is drawn beneath. Its x of 3.75 is the one detailObject uses; move both together.
    ui::panel(card, "DetailPanel", {3.75f, -0.4f}, {7.3f, 6.8f}, eng::Color::rgba(255, 240, 228), 0.35f);

    SceneObject* pictures = ui::node(card, "Items");
    SceneObject* details = ui::node(card, "UpgradeArea");
    for (int shop = 1; shop <= 4; ++shop) {
        SceneObject* left = ui::node(pictures, paths::shopGroup(shop));
        ui::label(left, "ShopTitle", ShopTheme::of(shop).title, {-3.95f, 2.95f}, {6, 0.4f}, 0.34f, pal::rose);
        SceneObject* right = ui::node(details, paths::shopGroup(shop));
        const std::vector<const KitchenRow*> items = kitchenUpgradeItems(shop);
        for (size_t i = 0; i < items.size(); ++i) {
            itemTile(left, *items[i], tileAt(i), screen);
            detailObject(right, *items[i], screen);
        }
        left->setActive(false);
        right->setActive(false);
        // Both lists grow together in shop order, so index shop - 1 gives the left and right
        // groups of the same shop: shop 3 is at index 2 in each.
        screen->RestaurantUpgrades.emplace_back(left);
        screen->RestaurantUpgradesRight.emplace_back(right);
    }

    eng::Text* notice = ui::label(card, "Notice", "", {3.75f, -3.45f}, {6.6f, 0.42f}, 0.36f, pal::coral);
    notice->object().setActive(false);
    screen->Notice = notice;
    ui::button(card, "btnContinue", "DONE", {-3.95f, -3.5f}, {3.0f, 0.85f}, kWorkshop,
               [screen] { screen->closeKitchenPopup(); });
    ui::closeButton(card, {7.45f, 3.75f}, [screen] { screen->closeKitchenPopup(); });
}

}  // namespace

void registerKitchenUpgradesTemplate(eng::Templates& templates) {
    templates.add(TemplatePaths::KitchenUpgrades, buildKitchenUpgrades);
}
