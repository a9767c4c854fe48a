/*
 * Fills one sprite catalogue from glyph tables and drawn shapes, and notes each path in a titled
 * group as it goes, so the art board can list what the catalogue holds. Both are built together on
 * first use and kept for the life of the program. GameArtTable then copies the catalogue and adds
 * a fallback: a path the copy lacks is parsed as a dish or a cooked item, composed from the
 * kitchen's glyphs and cached. Those composed pictures never enter the groups, so the groups list
 * the fixed entries alone.
 */
#include "content/art/GameArt.h"

#include <map>
#include <optional>

#include "content/art/GamePalette.h"
#include "content/scenes/KitchenObjects.h"

using eng::Color;
using eng::ShapeKind;
using eng::ShapeStyle;
using eng::SpriteArt;
using eng::SpriteLayer;

namespace {

// Both pointers refer to string literals, so a table row owns nothing and stays valid for the
// whole run.
struct Glyph {
    const char* path;
    const char* glyph;
};

// These names have no folder in front, unlike the tables below. build() puts them in one group
// with the two "no" signs, which need two layers and so cannot be rows here.
const Glyph kLevelTypes[] = {{"coinsIcon", "🪙"}, {"timerIcon", "⏱️"}};

const Glyph kReactions[] = {{"Graphics/CharacterExpressions/good", "👍"},
                            {"Graphics/CharacterExpressions/tasty", "😋"},
                            {"Graphics/CharacterExpressions/yummy", "😍"}};

// The order of rows in this and the other tables becomes the order of the sprites on the art
// board.
const Glyph kTopBar[] = {
    {"Images/coin", "🪙"},       {"Images/gem", "💎"},        {"Images/xp", "🌟"},
    {"Images/coin_pile", "💰"},     {"Images/minus_coin", "💸"}, {"Images/done_order", "✅"},
    {"Images/customer_icon", "🙋"}, {"Images/level_up", "🎉"}};

const Glyph kBoosters[] = {{"Images/booster_fastcook", "⚡"},
                           {"Images/booster_noburn", "🧯"},
                           {"Images/booster_profit", "📈"},
                           {"Images/booster_time", "⏳"}};

const Glyph kCustomers[] = {{"Customers/customer1", "👩"},           {"Customers/customer2", "👱‍♀️"},
                            {"Customers/customer3", "👩‍🦰"}, {"Customers/customer4", "🧔"},
                            {"Customers/customer5", "👧"},           {"Customers/customer6", "👵"},
                            {"Customers/customer7", "🧑‍🦱"}, {"Customers/customer8", "👨‍🦳"}};

const Glyph kMenu[] = {{"Images/shop1", "👗"},         {"Images/shop2", "💄"},      {"Images/shop3", "💍"},
                       {"Images/shop4", "👜"},         {"Images/lock", "🔒"},       {"Images/wheel", "🎡"},
                       {"Images/gift", "🎁"},          {"Images/calendar", "📅"},   {"Images/trophy", "🏆"},
                       {"Images/settings", "⚙️"}, {"Images/video", "🎬"},      {"Images/share", "📣"},
                       {"Images/heart", "❤️"},    {"Images/pause", "⏸️"}, {"Images/play", "▶️"},
                       {"Images/close", "✖️"},    {"Images/music", "🎵"},      {"Images/sound", "🔊"},
                       {"Images/mail", "✉️"},     {"Images/star_rate", "⭐"},  {"Images/plant", "🪴"},
                       {"Images/lamp", "🛋️"},    {"Images/kitchen", "🧵"}, {"Images/interior", "🏬"}};

// These share the "Kitchen/" prefix with the cooked items composed below. They cannot clash: a
// cooked path has a shop digit and a further slash, and the fixed entries are looked up first.
const Glyph kKitchen[] = {{"Kitchen/trash", "🗑️"},
                          {"Kitchen/steam", "💨"},
                          {"Kitchen/sewing", "🪡"},
                          {"Kitchen/yarn", "🧶"},
                          {"Kitchen/thread", "🧵"}};

// The four shops' goods, by the shop's number.
const Glyph kItems1[] = {{"Items/1/dress", "👗"},  {"Items/1/blouse", "👚"},  {"Items/1/tshirt", "👕"},
                         {"Items/1/jeans", "👖"},  {"Items/1/coat", "🧥"}, {"Items/1/shorts", "🩳"},
                         {"Items/1/heels", "👠"},  {"Items/1/sneaker", "👟"}, {"Items/1/boot", "👢"},
                         {"Items/1/sunhat", "👒"}, {"Items/1/ribbon", "🎀"},  {"Items/1/necklace", "📿"}};
const Glyph kItems2[] = {{"Items/2/lipstick", "💄"},    {"Items/2/nails", "💅"},   {"Items/2/mirror", "🪞"},
                         {"Items/2/lotion", "🧴"},   {"Items/2/soap", "🧼"}, {"Items/2/sponge", "🧽"},
                         {"Items/2/brush", "🖌️"}, {"Items/2/palette", "🎨"}, {"Items/2/blossom", "🌸"},
                         {"Items/2/bubbles", "🫧"},  {"Items/2/kiss", "💋"},    {"Items/2/comb", "🪮"}};
const Glyph kItems3[] = {{"Items/3/ring", "💍"},     {"Items/3/gem", "💎"},     {"Items/3/crown", "👑"},
                         {"Items/3/beads", "📿"}, {"Items/3/watch", "⌚"},   {"Items/3/medal", "🏅"},
                         {"Items/3/shell", "🐚"},    {"Items/3/crystal", "🔮"}, {"Items/3/coin", "🪙"},
                         {"Items/3/star", "🌟"},     {"Items/3/moon", "🌙"},    {"Items/3/box", "🎁"}};
const Glyph kItems4[] = {{"Items/4/glasses", "👓"},  {"Items/4/shades", "🕶️"}, {"Items/4/backpack", "🎒"},
                         {"Items/4/purse", "👛"},    {"Items/4/pouch", "👝"},        {"Items/4/gloves", "🧤"},
                         {"Items/4/umbrella", "🌂"}, {"Items/4/tophat", "🎩"},       {"Items/4/scarf", "🧣"},
                         {"Items/4/cap", "🧢"},   {"Items/4/fan", "🪭"},       {"Items/4/socks", "🧦"}};

// The number shrinks the glyph: the bigger it is, the smaller the picture, as stageArt shows with
// 0.14 for the large first step and 0.33 for the small ones. Here the glyph is drawn a little
// smaller so that the sign laid over it reaches past its edges.
SpriteArt forbidden(const char* glyph) {
    return SpriteArt::glyph(glyph, 0.12f).then(SpriteLayer::ofGlyph("🚫"));
}

// An order bubble: a soft card with a coloured rim whose fill empties as patience runs out.
SpriteArt bubble(Color rim) {
    // Neither layer clears `filled`, unlike the clock frame's layers below, so the rim and the
    // card empty together.
    return SpriteArt::shape({.kind = ShapeKind::Rounded, .cornerRadius = 0.3f}, rim)
        .then(SpriteLayer::ofShape({.kind = ShapeKind::Rounded, .cornerRadius = 0.22f, .gloss = 0.3f},
                                   GamePalette::cream, 0.07f));
}

// A clock's three pictures: a frame ring (drawn whole), an empty dial and a filling dial.
void clockSet(eng::SpriteCatalog& art, const std::string& base, const char* sep, Color dial) {
    // The frame's two layers are built by hand because `filled` has to be cleared on each.
    // Otherwise a fill amount on the frame would cut into the ring and the knob.
    SpriteLayer ring = SpriteLayer::ofShape({.kind = ShapeKind::Ring, .ringWidth = 0.2f}, GamePalette::plum);
    ring.filled = false;
    SpriteLayer knob = SpriteLayer::ofShape({.kind = ShapeKind::Circle}, GamePalette::plum, 0.44f);
    knob.filled = false;
    art.add(base, SpriteArt{{ring, knob}});
    // `sep` is a parameter because the sets are not named alike: "clock1_empty" but
    // "clock3-empty".
    art.add(base + sep + "empty", SpriteArt::shape({.kind = ShapeKind::Circle}, GamePalette::mist));
    art.add(base + sep + "full", SpriteArt::shape({.kind = ShapeKind::Circle, .gloss = 0.35f}, dial));
}

// Adds each glyph to the catalogue and its path to the group in the same step, so the two cannot
// drift apart. The range is half open: `end` itself is not read.
void addGlyphs(eng::SpriteCatalog& art, std::vector<std::string>& group, const Glyph* begin,
               const Glyph* end) {
    for (const Glyph* g = begin; g != end; ++g) {
        art.add(g->path, SpriteArt::glyph(g->glyph));
        group.emplace_back(g->path);
    }
}

// The catalogue and the group lists are filled side by side. A path put in `art` without a
// matching entry in `groups` still draws but is missing from the art board.
struct Built {
    eng::SpriteCatalog art;
    std::vector<ArtGroup> groups;
};

// N is deduced from the array, so rows can be added to a table without changing a count anywhere.
// The group is moved into the list last, once its paths are complete.
template <size_t N>
void glyphGroup(Built& b, const char* title, const Glyph (&list)[N]) {
    ArtGroup g{title, {}};
    addGlyphs(b.art, g.paths, list, list + N);
    b.groups.push_back(std::move(g));
}

void addShapes(Built& b) {
    using namespace GamePalette;
    ArtGroup orders{"Order bubbles and clocks", {}};
    // The three bubbles have the same shape and differ in rim colour alone, so changing from one
    // to the next does not alter the outline.
    b.art.add("Images/requests-full-noborder-elapse", bubble(mint));
    b.art.add("Images/requests-half-noborder-elapse", bubble(sun));
    b.art.add("Images/requests-danger-noborder-elapse", bubble(coral));
    // The bubbles are added directly above, so their paths are repeated here by hand. A new bubble
    // has to be named in both places.
    for (const char* p : {"Images/requests-full-noborder-elapse", "Images/requests-half-noborder-elapse",
                          "Images/requests-danger-noborder-elapse"})
        orders.paths.emplace_back(p);
    const std::string gui = "Graphics/INGAME Top GUI/";
    clockSet(b.art, gui + "clock1", "_", mint);
    clockSet(b.art, gui + "clock2", "_", coral);
    clockSet(b.art, gui + "clock3", "-", sky);
    for (const char* set : {"clock1", "clock2", "clock3"}) {
        // This must give the same separator as the clockSet calls above, or the group would list
        // paths the catalogue does not have.
        const char* sep = std::string(set) == "clock3" ? "-" : "_";
        // The empty part stands for the frame, which takes no separator. For clock1 the three
        // paths end in "clock1", "clock1_empty" and "clock1_full"; for clock3 they end in
        // "clock3", "clock3-empty" and "clock3-full".
        for (const char* part : {"", "empty", "full"})
            orders.paths.push_back(gui + set + (*part ? sep : "") + part);
    }
    b.groups.push_back(std::move(orders));

    ArtGroup bars{"Bars, stars and stations", {}};
    // Does for single shapes what addGlyphs does for tables. It holds `bars` by reference, so
    // every call has to come before the group is moved away at the end of the function.
    auto add = [&](const char* path, SpriteArt art) {
        b.art.add(path, std::move(art));
        bars.paths.emplace_back(path);
    };
    // The lit and the unlit star share kind and outline, so swapping one sprite for the other does
    // not shift the silhouette.
    add("Images/star_on", SpriteArt::shape({.kind = ShapeKind::Star, .outline = 0.05f, .gloss = 0.6f}, sun));
    add("Images/star_off", SpriteArt::shape({.kind = ShapeKind::Star, .outline = 0.05f}, mist));
    add("Images/bar_back", SpriteArt::shape({.kind = ShapeKind::Pill, .outline = 0.05f}, night));
    add("Images/coin_bar", SpriteArt::shape({.kind = ShapeKind::Pill, .gloss = 0.7f}, sun));
    // This bar and the next borrow shop colours, so a change to the main colour of shop 4 or shop
    // 2 recolours them too.
    add("Images/time_bar", SpriteArt::shape({.kind = ShapeKind::Pill, .gloss = 0.7f}, shop(4).main));
    add("Images/xp_bar", SpriteArt::shape({.kind = ShapeKind::Pill, .gloss = 0.7f}, shop(2).main));
    add("Images/panel",
        SpriteArt::shape({.kind = ShapeKind::Rounded, .cornerRadius = 0.35f, .outline = 0.06f}, cream));
    add("Images/button", SpriteArt::shape({.kind = ShapeKind::Rounded,
                                           .cornerRadius = 0.25f,
                                           .outline = 0.04f,
                                           .gloss = 0.7f,
                                           .bevel = 0.09f},
                                          shop(1).main));
    // A plain shape with default settings; the 0.6 alpha lets what lies behind show through
    // darkened.
    add("Images/dim", SpriteArt::shape({}, Color{0.1f, 0.05f, 0.12f, 0.6f}));
    add("Kitchen/pan",
        SpriteArt::shape({.kind = ShapeKind::Circle, .outline = 0.06f}, mist)
            .then(SpriteLayer::ofShape({.kind = ShapeKind::Circle, .gloss = 0.3f}, cream, 0.12f)));
    add("Kitchen/plate",
        SpriteArt::shape({.kind = ShapeKind::Rounded, .cornerRadius = 0.2f, .outline = 0.04f, .bevel = 0.06f},
                         cream));
    add("Kitchen/belt",
        SpriteArt::shape(
            {.kind = ShapeKind::Rounded, .cornerRadius = 0.15f, .outline = 0.05f, .bevel = 0.08f},
            Color::rgba(150, 130, 170)));
    add("Images/order_place",
        SpriteArt::shape({.kind = ShapeKind::Circle, .feather = 0.6f}, Color{1, 1, 1, 0.35f}));
    b.groups.push_back(std::move(bars));
}

// The order of the calls is the order of the groups, and the art board packs its cards in that
// order. Moving a call rearranges the board but does not change any lookup.
Built build() {
    Built b;
    addShapes(b);
    {
        // Put together by hand because it mixes plain table rows with the two layered signs.
        ArtGroup g{"Level types", {}};
        addGlyphs(b.art, g.paths, std::begin(kLevelTypes), std::end(kLevelTypes));
        b.art.add("noBurn", forbidden("🔥"));
        b.art.add("noRun", forbidden("🏃"));
        g.paths.emplace_back("noBurn");
        g.paths.emplace_back("noRun");
        b.groups.push_back(std::move(g));
    }
    glyphGroup(b, "Top bar, coins and rewards", kTopBar);
    glyphGroup(b, "Reactions", kReactions);
    glyphGroup(b, "Boosters", kBoosters);
    glyphGroup(b, "Customers", kCustomers);
    glyphGroup(b, "Map and menus", kMenu);
    glyphGroup(b, "Workshop", kKitchen);
    glyphGroup(b, "FASHION STORE", kItems1);
    glyphGroup(b, "MAKE-UP SHOP", kItems2);
    glyphGroup(b, "JEWELLERY SHOP", kItems3);
    glyphGroup(b, "ACCESSORIES SHOP", kItems4);
    return b;
}

// A stage picture shows its plate with the first step large and every later step small around it:
// "Dishes/<shop>/<first>+<later>+...", composed when first asked for, from the kitchen's glyphs.
constexpr std::string_view kDishes = "Dishes/";
constexpr std::string_view kKitchenShop = "Kitchen/";

// The four corners come first, then the middle of one edge. Offsets are measured from the centre
// of the picture.
const eng::Vec2 kToppingSpots[] = {{0.3f, -0.3f}, {-0.3f, -0.3f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0, -0.36f}};

// Returns at least one piece and keeps empty ones: "a+b" gives "a" and "b", "1/" gives "1" and an
// empty piece, and a string without the separator comes back whole. Callers can therefore read the
// first piece without checking for an empty list.
std::vector<std::string> split(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = s.find(sep, from)) != std::string_view::npos; from = at + 1)
        out.emplace_back(s.substr(from, at - from));
    // The loop stops at the last separator, so the text after it is added here.
    out.emplace_back(s.substr(from));
    return out;
}

SpriteLayer plateLayer(int shop) {
    return SpriteLayer::ofShape({.kind = ShapeKind::Circle, .outline = 0.05f, .gloss = 0.25f},
                                GamePalette::shop(shop).light, 0.02f);
}

// "Plate" names the empty plate itself: the plate layer alone.
constexpr std::string_view kEmptyPlate = "Plate";

// Starts from the shop's plate and adds one glyph layer per step, in path order. One unknown name
// fails the whole picture, so a misspelt step shows up as a missing sprite and not as a dish with
// a part left out.
std::optional<SpriteArt> stageArt(int shop, const std::vector<std::string>& steps) {
    SpriteArt art{{plateLayer(shop)}};
    // The plate's name counts alone. In a longer list it is looked up as a kitchen object like any
    // other step.
    if (steps.size() == 1 && steps[0] == kEmptyPlate) return art;
    for (size_t i = 0; i < steps.size(); ++i) {
        const KitchenObject* o = kitchenObject(shop, steps[i]);
        if (!o) return std::nullopt;
        // Later steps take the spots in turn: step index 1 uses spot 0, index 5 uses spot 4, and
        // index 6 wraps round to spot 0 and lands on top of the first topping.
        if (i == 0)
            art.layers.push_back(SpriteLayer::ofGlyph(o->glyph, 0.14f));
        else
            art.layers.push_back(
                SpriteLayer::ofGlyph(o->glyph, 0.33f, kToppingSpots[(i - 1) % std::size(kToppingSpots)]));
    }
    return art;
}

// "Kitchen/<shop>/<name>_raw" and "_done": a cooked item before and after its station.
std::optional<SpriteArt> cookedArt(int shop, std::string_view rest) {
    // Cuts at the last underscore, so a name may contain underscores itself: "a_b_raw" is the raw
    // form of "a_b".
    const size_t cut = rest.rfind('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const KitchenObject* o = kitchenObject(shop, rest.substr(0, cut));
    if (!o) return std::nullopt;
    const std::string_view form = rest.substr(cut + 1);
    // An object with an empty rawGlyph has no raw picture, and the path falls through to the null
    // result below. The done form is drawn larger, with 0.04 in place of 0.12.
    if (form == "raw" && !o->rawGlyph.empty()) return SpriteArt::glyph(o->rawGlyph, 0.12f);
    if (form == "done") return SpriteArt::glyph(o->glyph, 0.04f);
    return std::nullopt;
}

// A catalogue that can also make pictures on demand. The base catalogue is taken by value, so the
// table keeps its own copy of the fixed entries.
class GameArtTable : public eng::SpriteCatalog {
  public:
    explicit GameArtTable(eng::SpriteCatalog base) : eng::SpriteCatalog(std::move(base)) {}

    // Looks in the fixed entries, then in the cache, and composes last. Returns null when nothing
    // fits. Failures are not cached, so an unknown path is parsed again on each call.
    const SpriteArt* find(std::string_view path) const override {
        if (const SpriteArt* art = eng::SpriteCatalog::find(path)) return art;
        if (auto it = composed_.find(path); it != composed_.end()) return &it->second;
        std::optional<SpriteArt> art = compose(path);
        if (!art) return nullptr;
        // The key is copied into a string because the caller's view may not outlive the call. The
        // returned pointer stays good as long as the table does, since nothing is ever erased from
        // the map.
        return &composed_.emplace(std::string(path), std::move(*art)).first->second;
    }

  private:
    // Accepts a prefix, one digit from 1 to 4, a slash and one last part. "Dishes/2/a+b" becomes
    // shop 2 with steps "a" and "b", while "Dishes/5/a" and "Dishes/2/a/b" give no picture.
    static std::optional<SpriteArt> compose(std::string_view path) {
        for (std::string_view prefix : {kDishes, kKitchenShop}) {
            // Taking substr from position 0 is clamped to the length, so a path shorter than the
            // prefix simply fails to match.
            if (path.substr(0, prefix.size()) != prefix) continue;
            const std::vector<std::string> parts = split(path.substr(prefix.size()), '/');
            if (parts.size() != 2 || parts[0].size() != 1 || parts[0][0] < '1' || parts[0][0] > '4')
                return std::nullopt;
            const int shop = parts[0][0] - '0';
            return prefix == kDishes ? stageArt(shop, split(parts[1], '+')) : cookedArt(shop, parts[1]);
        }
        return std::nullopt;
    }

    // Mutable because find() is const yet fills it. Lookups on the shared table must therefore not
    // run at the same time on several threads. std::less<> lets a string_view be looked up without
    // making a string first.
    mutable std::map<std::string, SpriteArt, std::less<>> composed_;  // node-stable: handed-out pointers stay
};

// Built on the first call and shared by both functions below, so either may be called first.
const Built& built() {
    static const Built b = build();
    return b;
}

}  // namespace

// One table serves the whole program, so a picture composed for one caller is found in the cache
// by the next.
const eng::SpriteCatalog& gameArt() {
    static const GameArtTable table(built().art);
    return table;
}

// The reference stays valid for the rest of the run, and the lists do not change after the first
// call.
const std::vector<ArtGroup>& gameArtGroups() {
    return built().groups;
}
