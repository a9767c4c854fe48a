/*
 * Lays out one still screen, in view units measured from the centre with y pointing up. The left
 * part is packed from gameArtGroups(), so new table entries appear there without a change here.
 * The right part is a column of samples at hand-picked positions: shop banners, bars and clocks,
 * shapes, fonts, animators and particles. Every piece goes through the helpers node, image and
 * label, and buildArtBoard decides where each row sits.
 */
#include "content/scenes/ArtBoard.h"

#include <algorithm>
#include <string>

#include "content/art/GameArt.h"
#include "content/art/GamePalette.h"
#include "engine/core/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "game/contract/Tags.h"

using eng::Color;
using eng::SceneObject;
using eng::ShapeKind;

namespace {

// The sprite cards may use x from -8.7 to 2.9, a strip 11.6 wide. The samples on the right start
// just past that edge, so widening the strip would run cards under them.
constexpr float kLeft = -8.7f, kSpritesRight = 2.9f, kTop = 4.55f;
// A cell is taller than it is wide because the sprite's name is written below the picture.
constexpr float kCell = 0.56f, kCellH = 0.74f, kTitleH = 0.3f;

// x and y place the centre of the new object, relative to its parent's centre.
SceneObject* node(SceneObject* parent, std::string name, float x, float y, float w, float h) {
    SceneObject* o = parent->createChild(std::move(name));
    o->setLocalPosition(x, y);
    o->setSize(w, h);
    return o;
}

// Turns off raycastTarget, so the pictures on the board do not catch pointer hits, the sample
// buttons included.
eng::Image* image(SceneObject* o, std::string sprite, Color color = Color::white()) {
    auto* img = o->addComponent<eng::Image>(std::move(sprite));
    img->color = color;
    img->raycastTarget = false;
    return img;
}

// The box is 1.2 times the font size high, enough for one line. The two-line samples run past it.
eng::Text* label(SceneObject* parent, std::string name, std::string text, float x, float y, float w,
                 float size, Color color = GamePalette::plum, bool bold = false) {
    SceneObject* o = node(parent, std::move(name), x, y, w, size * 1.2f);
    auto* t = o->addComponent<eng::Text>(std::move(text), size);
    t->color = color;
    t->bold = bold;
    return t;
}

// A path without a slash, such as "coinsIcon", comes back whole.
std::string lastSegment(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// One group of sprites on a card: its title, then its sprites in rows, each with its name.
float groupBlock(SceneObject* board, const ArtGroup& g, float x, float y, int cols) {
    // Rounds up: 13 sprites in 8 columns give 20 / 8 = 2 rows.
    int rows = (static_cast<int>(g.paths.size()) + cols - 1) / cols;
    // The width formula is repeated in spriteSheet, which needs it before the card exists. Change
    // both together or the cards will overlap.
    float w = cols * kCell + 0.16f, h = kTitleH + rows * kCellH + 0.1f;
    // The x and y passed in are the card's top left corner, while node wants a centre, hence the
    // half sizes.
    SceneObject* card = node(board, g.title, x + w / 2, y - h / 2, w, h);
    image(card, "shape:card", GamePalette::cream);
    label(card, "Title", g.title, 0, h / 2 - 0.17f, w - 0.1f, 0.17f, GamePalette::plum, true);
    for (size_t i = 0; i < g.paths.size(); ++i) {
        int r = static_cast<int>(i) / cols, c = static_cast<int>(i) % cols;
        // Measured from the card's centre. With 6 columns the card is 3.52 wide and the first cell
        // sits at -1.76 + 0.08 + 0.28 = -1.4.
        float cx = -w / 2 + 0.08f + kCell * (c + 0.5f), cy = h / 2 - kTitleH - kCellH * (r + 0.5f);
        // The picture is moved up and the name below moved down within the same cell.
        SceneObject* cell = node(card, lastSegment(g.paths[i]), cx, cy + 0.09f, 0.44f, 0.44f);
        image(cell, g.paths[i]);
        auto* name = label(card, "Name", lastSegment(g.paths[i]), cx, cy - 0.24f, kCell - 0.03f, 0.11f);
        name->color = Color::rgba(120, 90, 120);
    }
    return h;
}

// Shelf packing: cards left to right, a new shelf when the next does not fit.
void spriteSheet(SceneObject* board) {
    // x and y are the top left corner of the next card; `shelf` is the height of the tallest card
    // on the current shelf.
    float x = kLeft, y = kTop, shelf = 0;
    for (const ArtGroup& g : gameArtGroups()) {
        int n = static_cast<int>(g.paths.size());
        // Up to 4 sprites get one row, 5 to 8 get 4 columns and 9 to 12 get 6. The lower limit of
        // 2 keeps a tiny group wide enough for its title.
        int cols = std::clamp(n <= 4 ? n : (n <= 8 ? 4 : 6), 2, 6);
        // Larger groups get 8 columns to keep them low: the 24 menu pictures take 3 rows.
        if (g.paths.size() > 12) cols = 8;
        float w = cols * kCell + 0.16f;
        // The first three cards are 3.52, 4.64 and 2.4 wide and end at x = 2.1. The fourth would
        // end at 4.62, past the edge, so a new shelf starts at y = 4.55 - 1.88 - 0.12 = 2.55. The
        // extra 0.01 absorbs float rounding.
        if (x + w > kSpritesRight + 0.01f) {
            x = kLeft;
            y -= shelf + 0.12f;
            shelf = 0;
        }
        shelf = std::max(shelf, groupBlock(board, g, x, y, cols));
        x += w + 0.12f;
    }
}

SceneObject* button(SceneObject* parent, const std::string& text, float x, float y, Color c) {
    SceneObject* b = node(parent, "Button " + text, x, y, 1.5f, 0.56f);
    image(b, "shape:button", c);
    auto* t = label(b, "Label", text, 0, 0.03f, 1.3f, 0.3f, Color::white(), true);
    t->outline = true;
    // Darkens the button's own colour for the outline, so the white caption stands out on any
    // shop's colour.
    t->outlineColor = Color{c.r * 0.55f, c.g * 0.45f, c.b * 0.55f, 1};
    return b;
}

void shopRow(SceneObject* board, int shop, float y) {
    ShopColors c = GamePalette::shop(shop);
    SceneObject* banner = node(board, "Shop" + std::to_string(shop), 5.85f, y, 5.6f, 0.62f);
    image(banner, "shape:panel", c.light);
    SceneObject* pill = node(banner, "Title", -1.05f, 0, 3.3f, 0.46f);
    image(pill, "shape:pill", c.main);
    auto* t = label(pill, "Text", GamePalette::shopTitle(shop), 0, 0.01f, 3.1f, 0.26f, Color::white(), true);
    t->shadow = true;
    t->shadowColor = Color{c.dark.r, c.dark.g, c.dark.b, 0.8f};
    // Odd shops show PLAY and even ones NEXT. The scale of 0.8 below shrinks the button from 1.5
    // to 1.2 wide, its caption with it.
    SceneObject* b = button(banner, shop % 2 ? "PLAY" : "NEXT", 1.85f, 0, c.main);
    b->setLocalScale(0.8f);
    SceneObject* coin = node(banner, "Accent", 0.95f, 0, 0.34f, 0.34f);
    image(coin, "shape:diamond", c.accent);
}

void barsAndDials(SceneObject* board, float y) {
    SceneObject* bar = node(board, "CoinBar", 4.4f, y, 2.7f, 0.34f);
    image(bar, "Images/bar_back");
    // The fill object spans nearly the whole bar; the fill amount decides how much of it is drawn,
    // so its size need not change with progress.
    SceneObject* fill = node(bar, "Fill", 0, 0, 2.6f, 0.24f);
    auto* f = image(fill, "Images/coin_bar");
    f->fillMethod = eng::FillMethod::Horizontal;
    f->setFillAmount(0.68f);
    for (float mark : {0.6f, 0.75f, 1.0f}) {
        // The bar runs from -1.35 to 1.35, so a mark of 0.6 lands at 0.27 and a mark of 1.0 on the
        // right end.
        SceneObject* star = node(bar, "Star", -1.35f + 2.7f * mark, 0.02f, 0.44f, 0.44f);
        // The limit of 0.7 is picked to agree with the fill of 0.68 above: the bar has passed the
        // first mark and not the other two. Change the two numbers together.
        image(star, mark < 0.7f ? "Images/star_on" : "Images/star_off");
    }
    SceneObject* time = node(board, "TimeBar", 4.4f, y - 0.45f, 2.7f, 0.26f);
    image(time, "Images/bar_back");
    auto* tf = image(node(time, "Fill", 0, 0, 2.6f, 0.18f), "Images/time_bar");
    tf->fillMethod = eng::FillMethod::Horizontal;
    tf->setFillAmount(0.4f);

    const std::string gui = "Graphics/INGAME Top GUI/";
    // Each row is frame, empty dial, full dial. The names must match those built in GameArt.cpp,
    // including the dashes of clock3.
    const char* sets[][3] = {{"clock1", "clock1_empty", "clock1_full"},
                             {"clock2", "clock2_empty", "clock2_full"},
                             {"clock3", "clock3-empty", "clock3-full"}};
    for (int i = 0; i < 3; ++i) {
        SceneObject* clock = node(board, std::string("Clock") + std::to_string(i + 1), 6.2f + i * 0.8f,
                                  y - 0.2f, 0.62f, 0.62f);
        // The parts are added back to front: empty dial, filling dial, then the frame over their
        // edges.
        image(node(clock, "Empty", 0, 0, 0.54f, 0.54f), gui + sets[i][1]);
        auto* dial = image(node(clock, "Full", 0, 0, 0.54f, 0.54f), gui + sets[i][2]);
        dial->fillMethod = eng::FillMethod::Radial;
        // The three clocks show a quarter, a half and three quarters.
        dial->setFillAmount(0.25f + 0.25f * i);
        image(node(clock, "Frame", 0, 0, 0.62f, 0.62f), gui + sets[i][0]);
    }
    SceneObject* bubble = node(board, "OrderBubble", 8.45f, y - 0.2f, 0.5f, 0.62f);
    auto* b = image(bubble, "Images/requests-half-noborder-elapse");
    b->fillMethod = eng::FillMethod::Vertical;
    b->setFillAmount(0.45f);
}

void shapeRow(SceneObject* board, float y) {
    const char* shapes[] = {"shape:card", "shape:pill",    "shape:circle",  "shape:ring",
                            "shape:star", "shape:sparkle", "shape:diamond", "shape:heart"};
    Color tones[] = {GamePalette::shop(1).main, GamePalette::shop(2).main, GamePalette::shop(3).main,
                     GamePalette::shop(4).main, GamePalette::sun,          GamePalette::shop(2).accent,
                     GamePalette::shop(4).main, GamePalette::coral};
    for (int i = 0; i < 8; ++i) {
        // Adding 6 skips the "shape:" prefix, so the object is called "card" and not "shape:card".
        // The loop's 8 must match the length of both arrays.
        SceneObject* s = node(board, shapes[i] + 6, 3.55f + i * 0.66f, y, 0.52f, 0.52f);
        image(s, shapes[i], tones[i]);
    }
}

void fontLadder(SceneObject* board, float y) {
    float sizes[] = {0.16f, 0.22f, 0.3f, 0.4f, 0.55f};
    float x = 3.3f;
    for (float s : sizes) {
        // The caption is the size in hundredths, so 0.16 reads "Aa16". Adding 0.5 before the cast
        // rounds to the nearest number, since float values can land just below a whole one. With
        // zero width and left alignment, x is where the text starts.
        auto* t = label(board, "Font", "Aa" + std::to_string(static_cast<int>(s * 100 + 0.5f)), x, y, 0, s);
        t->align = eng::TextAlign::Left;
        // The step grows with the font size, so larger samples get more room.
        x += 1.6f * s + 0.2f;
    }
    auto* bold =
        label(board, "Bold", "1,250 / 2,000", 7.45f, y - 0.62f, 2.2f, 0.36f, GamePalette::plum, true);
    bold->outline = true;
    bold->outlineColor = Color::white();
    auto* body = label(board, "Body", "Tap the dress, then the hanger!\nServe quickly for a tip.", 4.65f,
                       y - 0.62f, 3.3f, 0.22f, GamePalette::plum);
    body->shadow = true;
    body->shadowColor = Color{1, 1, 1, 0.7f};
}

void animated(SceneObject* board, float y) {
    image(node(board, "AnimatorCard", 5.0f, y - 0.08f, 3.6f, 1.05f), "shape:card", GamePalette::cream);
    const char* states[] = {"Idle", "Moving", "Angry", "WobbleEffect", "Happy"};
    const char* who[] = {"Customers/customer1", "Customers/customer2", "Customers/customer4", "Images/shop1",
                         "Customers/customer5"};
    for (int i = 0; i < 5; ++i) {
        SceneObject* o = node(board, states[i], 3.6f + i * 0.7f, y, 0.56f, 0.56f);
        image(o, who[i]);
        // The state is both given to the animator as its start and added to its list, so each
        // figure has exactly one state to show. The names are repeated in the caption below it.
        auto* a = o->addComponent<eng::Animator>(states[i]);
        a->addState(states[i]);
        label(board, "State", states[i], 3.6f + i * 0.7f, y - 0.4f, 0.68f, 0.11f);
    }
}

void particles(SceneObject* board, float y) {
    eng::ParticleKind kinds[] = {eng::ParticleKind::Stars, eng::ParticleKind::Sparkles,
                                 eng::ParticleKind::Smoke, eng::ParticleKind::Confetti};
    const char* names[] = {"Stars", "Sparkles", "Smoke", "Confetti"};
    image(node(board, "ParticleCard", 7.68f, y - 0.18f, 1.9f, 2.1f), "shape:card", GamePalette::night);
    for (int i = 0; i < 4; ++i) {
        // A grid of two by two: i % 2 picks the column and i / 2 the row, with integer division.
        // The captions use the same sums and must move with it.
        SceneObject* o =
            node(board, names[i], 7.25f + (i % 2) * 0.85f, y + 0.3f - (i / 2) * 0.95f, 0.1f, 0.1f);
        auto* p = o->addComponent<eng::ParticleBurst>();
        p->kind = kinds[i];
        p->spread = 0.38f;
        p->count = kinds[i] == eng::ParticleKind::Confetti ? 22 : 12;
        p->duration = 1.6f;
        // Looping and starting on enable keep the bursts running without any code to trigger them.
        p->loop = true;
        p->playOnEnable = true;
        label(board, "Kind", names[i], 7.25f + (i % 2) * 0.85f, y - 0.05f - (i / 2) * 0.95f, 0.8f, 0.11f,
              GamePalette::mist);
    }
}

}  // namespace

void buildArtBoard(eng::Scene& scene) {
    SceneObject* canvas = scene.create("Canvas");
    canvas->setTag(Tags::Canvas);
    canvas->setSize(eng::Camera::kViewWidth, eng::Camera::kViewHeight);
    image(canvas, "", Color::rgba(250, 232, 240));
    // The board is as large as the canvas and centred on it, so positions given to the rows below
    // are view positions.
    SceneObject* board = node(canvas, "Board", 0, 0, eng::Camera::kViewWidth, eng::Camera::kViewHeight);
    spriteSheet(board);
    auto* title =
        label(board, "Heading", "Glimmora art board", 5.85f, 4.62f, 5.6f, 0.34f, GamePalette::plum, true);
    title->shadow = true;
    title->shadowColor = Color{1, 1, 1, 0.8f};
    // The banners sit at 4.0, 3.28, 2.56 and 1.84. A fifth would fall at 1.12, onto the bars
    // placed at 0.95.
    for (int shop = 1; shop <= 4; ++shop) shopRow(board, shop, 4.0f - (shop - 1) * 0.72f);
    barsAndDials(board, 0.95f);
    shapeRow(board, -0.1f);
    fontLadder(board, -0.85f);
    animated(board, -2.35f);
    particles(board, -2.6f);
    SceneObject* note = node(board, "Panel", 5.1f, -3.95f, 3.7f, 1.0f);
    image(note, "shape:panel", GamePalette::cream);
    label(note, "Text", "Panels, buttons, bars,\nrings and stars are drawn shapes.", 0, 0, 3.5f, 0.2f);
}

void registerArtBoard(eng::SceneManager& scenes) {
    scenes.registerScene("ArtBoard", buildArtBoard);
}
