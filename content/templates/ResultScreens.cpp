/*
 * Builds the three end-of-level screens as trees of scene objects: the win result, the loss result
 * and the offer to keep playing. A builder puts a game component on a new root, lays out a titled
 * card with the shared helpers, and stores the texts, icons and some buttons in the component's
 * fields. The texts hold starting values such as "0" until they are filled through those fields.
 * Button callbacks capture the component, so it has to exist before the buttons are made. The root
 * is switched off as the last step before it is returned.
 */
#include "content/templates/ResultScreens.h"

#include "content/sound/SoundPaths.h"
#include "content/ui/UiKit.h"
#include "engine/audio/AudioSource.h"
#include "game/contract/ObjectNames.h"
#include "game/flow/CustomerBuyTime.h"
#include "game/flow/GameLost.h"
#include "game/flow/GameWin.h"

namespace {

using eng::SceneObject;
namespace pal = ui::palette;

// Centred at -0.35, a card 7.7 high runs from -4.2 to 3.5. The shift down makes room for the
// ribbon, which straddles the top edge and reaches about 4.08.
constexpr float kCardW = 9.6f;
constexpr float kCardH = 7.7f;
constexpr float kCardY = -0.35f;

// A dimmed view with a cream card and a ribbon carrying the title; returns the card.
SceneObject* screenCard(SceneObject* root, const char* title, eng::Color ribbonColor,
                        eng::Vec2 size = {kCardW, kCardH}, float y = kCardY) {
    // The backdrop is added before the card so that it lies behind it. Callers hang their contents
    // on the returned card, so their positions count from the card's centre and not from the
    // root's.
    ui::backdrop(root);
    eng::Image* card = ui::panel(root, "Card", {0, y}, size, pal::cream, 0.5f);
    card->shape.outline = 0.08f;
    card->shape.bevel = 0.06f;
    SceneObject* c = &card->object();
    // Ribbon and title scale with the card: a width of 9.6 gives a ribbon of 6.912 and a title box
    // of 6.336. The box stays narrower so that long titles keep clear of the ribbon's rounded
    // ends.
    eng::Image* ribbon =
        ui::panel(c, "Ribbon", {0, size.y / 2 + 0.05f}, {size.x * 0.72f, 1.05f}, ribbonColor, 0.52f);
    ribbon->shape.gloss = 0.35f;
    ribbon->shape.bevel = 0.08f;
    eng::Text* t =
        ui::label(&ribbon->object(), "Title", title, {0, 0.02f}, {size.x * 0.66f, 0.66f}, 0.58f, pal::white);
    t->outline = true;
    return c;
}

// Stacks four icons on one spot, each named after its own sprite and switched off. Because they
// overlap completely, whoever uses the returned node should show one at a time.
SceneObject* levelTypeIcons(SceneObject* parent, eng::Vec2 at) {
    SceneObject* types = ui::node(parent, "LevelType", at);
    for (const char* icon : {"coinsIcon", "timerIcon", "noBurn", "noRun"})
        ui::picture(types, icon, icon, {0, 0}, {0.85f, 0.85f})->object().setActive(false);
    return types;
}

// A reward tile: the picture, the amount in large figures and a caption.
eng::Text* rewardTile(SceneObject* parent, const char* name, const char* glyph, const char* caption, float x,
                      float y, eng::Color tint) {
    // Tiles are 2.7 wide and the callers place them 3.0 apart, which leaves a gap of 0.3. A wider
    // tile needs new x values in both the win and the loss screen.
    eng::Image* tile = ui::panel(parent, name, {x, y}, {2.7f, 1.5f}, pal::white, 0.3f);
    tile->shape.outline = 0.05f;
    SceneObject* t = &tile->object();
    ui::picture(t, "Icon", glyph, {-0.8f, 0.1f}, {0.85f, 0.85f});
    // The figure's box spans -0.35 to 1.25, starting just right of the icon, which ends at -0.375.
    // Growing either one makes them overlap.
    eng::Text* amount = ui::label(t, "Amount", "0", {0.45f, 0.12f}, {1.6f, 0.62f}, 0.56f, tint);
    amount->shadow = true;
    ui::label(t, "Caption", caption, {0, -0.5f}, {2.5f, 0.3f}, 0.24f, pal::ink, false);
    return amount;
}

// A small figure with its picture and caption, for the secondary results.
eng::Text* statChip(SceneObject* parent, const char* name, const char* glyph, const char* caption, float x,
                    float y) {
    eng::Image* chip = ui::panel(parent, name, {x, y}, {2.8f, 0.62f}, pal::shade, 0.31f);
    // Only the alpha is lowered, so the chip becomes a faint tint of the card beneath it while its
    // icon and texts, separate objects, keep their full strength.
    chip->color.a = 0.13f;
    SceneObject* c = &chip->object();
    ui::picture(c, "Icon", glyph, {-1.12f, 0}, {0.46f, 0.46f});
    ui::label(c, "Caption", caption, {-0.2f, 0}, {1.3f, 0.3f}, 0.24f, pal::ink, false)->align =
        eng::TextAlign::Left;
    // Right-aligned a little inside the chip's rounded end (at 1.4), not on it.
    eng::Text* value = ui::label(c, "Value", "0", {0.85f, 0}, {0.85f, 0.36f}, 0.32f, pal::ink);
    value->align = eng::TextAlign::Right;
    return value;
}

// Builds each star twice at the same place: an empty slot that stays visible and an earned star
// above it that starts hidden. Showing the earned one covers its slot, so nothing has to be
// swapped. The middle star is larger and sits higher than its neighbours.
std::array<eng::Ref<SceneObject>, 3> starRow(SceneObject* card) {
    SceneObject* stars = ui::node(card, "Stars", {0, 2.3f});
    const float xs[3] = {-2.05f, 0, 2.05f};
    const float ys[3] = {-0.12f, 0.22f, -0.12f};
    const float sizes[3] = {1.45f, 1.85f, 1.45f};
    std::array<eng::Ref<SceneObject>, 3> earned;
    for (int i = 0; i < 3; ++i) {
        // Object names count from 1 while the returned array counts from 0, so "Star1" is element
        // 0, the left star.
        std::string n = std::to_string(i + 1);
        eng::Vec2 at{xs[i], ys[i]}, size{sizes[i], sizes[i]};
        ui::picture(stars, "Slot" + n, "Images/star_off", at, size);
        eng::Image* star = ui::picture(stars, "Star" + n, "Images/star_on", at, size);
        star->object().setActive(false);
        earned[static_cast<size_t>(i)] = &star->object();
    }
    return earned;
}

}  // namespace

// The loss screen uses the same layout, with rows placed lower to fit a coin pill. Names such as
// "CoinsTile" and "Wallet" repeat in both, so a lookup by name has to start from the right root.
SceneObject* buildGameWinScreen(SceneObject* canvas) {
    SceneObject* root = ui::node(canvas, "GameWin");
    auto* win = root->addComponent<GameWin>();
    SceneObject* c = screenCard(root, "LEVEL COMPLETE!", pal::rose);
    win->Star = starRow(c);
    win->LevelType = levelTypeIcons(c, {-4.05f, 3.25f});

    win->txtCoins = rewardTile(c, "CoinsTile", "emoji:🪙", "COINS", -3.0f, 0.35f, pal::ink);
    win->txtGems = rewardTile(c, "GemsTile", "emoji:💎", "GEMS", 0, 0.35f, pal::ink);
    win->txtXP = rewardTile(c, "XpTile", "emoji:🌟", "EXPERIENCE", 3.0f, 0.35f, pal::ink);

    win->clientServed = statChip(c, "Served", "emoji:🙋", "Served", -3.0f, -0.95f);
    win->coinTips = statChip(c, "Tips", "emoji:💝", "Tips", 0, -0.95f);
    win->coinsGlobal = statChip(c, "Wallet", "emoji:👛", "Wallet", 3.0f, -0.95f);

    // The callback holds a plain pointer to the component. The button is a descendant of the
    // object that carries it, so both belong to the same tree.
    eng::Button* doubleBtn = ui::button(c, "DoubleCoinsBtn", "", {0, -2.05f}, {5.6f, 0.95f}, pal::teal,
                                        [win] { win->DoubleCoins(); });
    SceneObject* d = &doubleBtn->object();
    ui::picture(d, "Video", "emoji:🎬", {-2.25f, 0.02f}, {0.6f, 0.6f});
    ui::label(d, "Label", "WATCH & DOUBLE", {-0.35f, 0.02f}, {3.1f, 0.46f}, 0.4f, pal::white)->outline = true;
    eng::Image* chip = ui::panel(d, "Coins", {1.95f, 0.02f}, {1.35f, 0.6f}, pal::white, 0.3f);
    ui::picture(&chip->object(), "Coin", "emoji:🪙", {-0.4f, 0}, {0.38f, 0.38f});
    // This figure sits inside the double-coins button, so it is hidden and shown together with it.
    win->coinsLevel =
        ui::label(&chip->object(), "coinsLevel", "0", {0.18f, 0}, {0.8f, 0.36f}, 0.32f, pal::ink);
    // The button starts hidden. The note below it is a child of the card, not of the button, so it
    // is switched off separately and can be shown without the button.
    d->setActive(false);
    win->DoubleCoinsBtn = d;
    eng::Text* note = ui::label(c, "VideoNote", "", {0, -2.65f}, {5.6f, 0.24f}, 0.21f, pal::coral);
    note->object().setActive(false);
    win->VideoNote = note;

    ui::button(c, "btnReplay", "REPLAY", {-2.25f, -3.3f}, {3.0f, 0.95f}, pal::lilac,
               [win] { win->Replay(); });
    ui::button(c, "btnNext", "NEXT", {2.25f, -3.3f}, {3.4f, 1.05f}, pal::rose, [win] { win->GoNext(); });
    root->setActive(false);
    return root;
}

SceneObject* buildGameLoseScreen(SceneObject* canvas) {
    SceneObject* root = ui::node(canvas, "GameLose");
    auto* lost = root->addComponent<GameLost>();
    // The audio source goes on the root beside the component, which receives both the source and
    // the jingle to use. Nothing is played while the screen is built.
    lost->audio = root->addComponent<eng::AudioSource>();
    lost->jingle = SoundPaths::LevelLost;
    SceneObject* c = screenCard(root, "LEVEL FAILED", pal::coral);
    lost->LevelType = levelTypeIcons(c, {-4.05f, 3.25f});
    ui::picture(c, "Face", "emoji:😢", {-1.6f, 2.3f}, {1.3f, 1.3f});
    ui::label(c, "Hint", "So close!", {0.75f, 2.3f}, {3.2f, 0.6f}, 0.52f, pal::ink);
    eng::Image* pill = ui::panel(c, "CoinsPill", {0, 1.2f}, {3.2f, 0.75f}, pal::white, 0.37f);
    pill->shape.outline = 0.05f;
    ui::picture(&pill->object(), "Coin", "emoji:🪙", {-1.1f, 0}, {0.5f, 0.5f});
    lost->coinsLevel =
        ui::label(&pill->object(), "coinsLevel", "0", {0.3f, 0}, {2.0f, 0.46f}, 0.42f, pal::ink);

    // These tiles sit 0.6 lower than on the win screen because of the coin pill above: the pill
    // ends at 0.825 and the tiles begin at 0.5.
    lost->txtCoins = rewardTile(c, "CoinsTile", "emoji:🪙", "COINS", -3.0f, -0.25f, pal::ink);
    lost->txtGems = rewardTile(c, "GemsTile", "emoji:💎", "GEMS", 0, -0.25f, pal::ink);
    lost->txtXP = rewardTile(c, "XpTile", "emoji:🌟", "EXPERIENCE", 3.0f, -0.25f, pal::ink);

    lost->clientServed = statChip(c, "Served", "emoji:🙋", "Served", -3.0f, -1.5f);
    lost->coinTips = statChip(c, "Tips", "emoji:💝", "Tips", 0, -1.5f);
    lost->coinsGlobal = statChip(c, "Wallet", "emoji:👛", "Wallet", 3.0f, -1.5f);
    ui::label(c, "Note", "Coins of a lost level are not kept.", {0, -2.3f}, {8, 0.32f}, 0.27f, pal::ink,
              false);

    ui::button(c, "btnMap", "MAP", {-2.25f, -3.3f}, {3.0f, 0.95f}, pal::lilac, [lost] { lost->BackMap(); });
    ui::button(c, "btnReplay", "REPLAY", {2.25f, -3.3f}, {3.4f, 1.05f}, pal::rose,
               [lost] { lost->Replay(); });
    root->setActive(false);
    return root;
}

SceneObject* buildCustomerBuyTimeScreen(SceneObject* canvas) {
    SceneObject* root = ui::node(canvas, "CustomerBuyTime");
    auto* offer = root->addComponent<CustomerBuyTime>();
    const eng::Vec2 size{8.8f, 5.9f};
    // This card has its own size and height, so the positions below are measured for half extents
    // of 4.4 by 2.95 and cannot be copied from the other two screens.
    SceneObject* c = screenCard(root, "KEEP GOING?", pal::lilac, size, -0.25f);
    offer->LevelTypeContainer = levelTypeIcons(c, {-3.6f, 2.3f});
    eng::Button* close = ui::button(c, "btnClose", "", {4.05f, 2.6f}, {0.8f, 0.8f}, pal::coral,
                                    [offer] { offer->LoseAndHide(); });
    ui::picture(&close->object(), "X", "emoji:✖️", {0, 0}, {0.42f, 0.42f});

    offer->Reason = ui::label(c, "Reason", "", {0, 1.75f}, {7.5f, 0.6f}, 0.5f, pal::ink);
    eng::Image* goal = ui::panel(c, "GoalPill", {0, 0.85f}, {4.2f, 0.85f}, pal::white, 0.42f);
    goal->shape.outline = 0.05f;
    ui::picture(&goal->object(), "Coin", "emoji:🪙", {-1.55f, 0}, {0.58f, 0.58f});
    offer->Goal = ui::label(&goal->object(), "Goal", "0/0", {0.35f, 0}, {3.0f, 0.52f}, 0.46f, pal::ink);
    offer->Offer = ui::label(c, "Offer", "", {0, -0.05f}, {8, 0.5f}, 0.44f, pal::teal);

    eng::Button* buy = ui::button(c, "BuyTime", "", {-2.05f, -1.25f}, {3.7f, 1.15f}, pal::teal,
                                  [offer] { offer->BuyGemAndContinue(); });
    SceneObject* b = &buy->object();
    ui::label(b, "Label", "CONTINUE", {-0.55f, 0.02f}, {2.2f, 0.45f}, 0.4f, pal::white)->outline = true;
    eng::Image* price = ui::panel(b, "Price", {1.15f, 0.02f}, {1.15f, 0.62f}, pal::white, 0.31f);
    ui::picture(&price->object(), "Gem", "emoji:💎", {-0.3f, 0}, {0.38f, 0.38f});
    // The price label is a child of the button, not of the price pill, and takes its name from the
    // shared contract. Its x is therefore in button space: 1.37 is 0.22 right of the pill's centre
    // at 1.15. Moving it under the pill would change both its path and its position.
    ui::label(b, names::CustomerCostGems, "10", {1.37f, 0.02f}, {0.6f, 0.36f}, 0.32f, pal::ink);
    offer->BuyTime = b;

    eng::Button* video = ui::button(c, "WatchVideo", "", {2.05f, -1.25f}, {3.7f, 1.15f}, pal::rose,
                                    [offer] { offer->ShowRewardedVideo(); });
    SceneObject* v = &video->object();
    ui::picture(v, "Icon", "emoji:🎬", {-1.35f, 0.02f}, {0.6f, 0.6f});
    ui::label(v, "Label", "WATCH VIDEO", {0.3f, 0.02f}, {2.5f, 0.45f}, 0.38f, pal::white)->outline = true;
    // The hint hangs below the button's lower edge, at -0.82 against -0.575, yet is its child, so
    // it disappears together with the video button.
    ui::label(v, "Hint", "free once every 2 hours", {0, -0.82f}, {3.7f, 0.3f}, 0.25f, pal::ink, false);
    offer->WatchVideo = v;

    // Shares its place and size with the video button and starts hidden, so the two are
    // alternatives: showing one calls for hiding the other. It runs the same action as the close
    // button.
    eng::Button* lose = ui::button(c, "LoseGame", "GIVE UP", {2.05f, -1.25f}, {3.7f, 1.15f}, pal::coral,
                                   [offer] { offer->LoseAndHide(); });
    lose->object().setActive(false);
    offer->LoseGame = &lose->object();
    root->setActive(false);
    return root;
}
