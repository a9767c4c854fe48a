/*
 * Turns the bot's played runs into CSV lines, verdicts, a Markdown summary and a chart. The rows
 * are grouped by shop, level, skill and kitchen into tallies, which judge, markdownSummary and
 * drawChart each build afresh. markdownSummary also takes the verdicts, so judge has to run before
 * it. Margins come straight from the rows through competentMargin, where NaN stands for no usable
 * data and has to be tested for before any arithmetic.
 */
#include "tools/autoplay/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "content/art/GameArt.h"
#include "content/ui/UiKit.h"
#include "engine/core/Engine.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/Screenshot.h"

namespace {

// The loops that judge, print and draw stop at these two limits, so rows for a higher shop or
// level get no entry of their own.
constexpr int kShops = 4;
constexpr int kLevels = 50;
constexpr const char* kShopTitles[kShops] = {"FASHION STORE", "MAKE-UP SHOP", "JEWELLERY SHOP",
                                             "ACCESSORIES SHOP"};
// A level whose coins over its 3-star threshold fall this far below both neighbours' is a spike.
constexpr double kSpikeRatio = 0.8;
// Share of runs that must reach 3 stars: with 10 runs, 9 are enough and 8 put the level on the
// list.
constexpr double kCompetentShare = 0.9;
constexpr int kSlowLevels = 10;

std::vector<std::string> split(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, sep)) out.push_back(cell);
    // getline yields no cell after a trailing separator, so the empty last one is added here:
    // "a,b," gives three cells, and the column count in parseCsvLine stays exact.
    if (!line.empty() && line.back() == sep) out.emplace_back();
    return out;
}

// The sums over all runs with one key. coins is a total, so readers divide it by runs; a tally is
// created together with its first run, so that divisor is at least 1.
struct Tally {
    int runs = 0, wins = 0, three = 0;
    double coins = 0;
    int star1 = 0, star2 = 0, star3 = 0;
};

using Key = std::tuple<int, int, std::string, KitchenKind>;  // shop, level, skill, kitchen

std::map<Key, Tally> tally(const std::vector<BalanceRow>& rows) {
    std::map<Key, Tally> out;
    for (const BalanceRow& r : rows) {
        Tally& t = out[{r.shop, r.level, r.skill, r.kitchen}];
        ++t.runs;
        t.wins += r.outcome.won ? 1 : 0;
        t.three += r.outcome.stars == 3 ? 1 : 0;
        t.coins += r.outcome.coins;
        // The thresholds are copied, not summed: the last row of a key decides them, which assumes
        // that they are the same for every seed of a level.
        t.star1 = r.outcome.star1;
        t.star2 = r.outcome.star2;
        t.star3 = r.outcome.star3;
    }
    return out;
}

// Null means that no run has this key, which callers treat as not played rather than as a zero
// result. Unlike operator[], the lookup adds no empty tally to the map.
const Tally* find(const std::map<Key, Tally>& t, int shop, int level, const std::string& skill,
                  KitchenKind k) {
    auto it = t.find({shop, level, skill, k});
    return it == t.end() ? nullptr : &it->second;
}

std::string where(int shop, int level) {
    return "shop " + std::to_string(shop) + " level " + std::to_string(level);
}

std::string percent(int part, int whole) {
    if (whole <= 0) return "-";
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.0f %%", 100.0 * part / whole);
    return buf;
}

}  // namespace

const char* kitchenKindName(KitchenKind kind) {
    return kind == KitchenKind::Start ? "start" : "bought";
}

// The highest threshold is tested first, so the order of the conditions matters. Level 27 gives
// items at 2 and decor at 2; level 12 gives items at 2 and decor at 1.
KitchenSetup boughtKitchen(int level) {
    KitchenSetup k;
    k.itemLevel = level >= 30 ? 3 : level >= 12 ? 2 : 1;
    k.decorLevel = level >= 40 ? 3 : level >= 25 ? 2 : level >= 10 ? 1 : 0;
    return k;
}

// The starting kitchen is a default KitchenSetup, so the level has no influence on it.
KitchenSetup kitchenFor(KitchenKind kind, int level) {
    return kind == KitchenKind::Start ? KitchenSetup{} : boughtKitchen(level);
}

// The 21 columns here, the format in csvLine and the cell numbers in parseCsvLine follow one
// order; a new column has to go into all three, and into the count that parseCsvLine checks.
std::string csvHeader() {
    return "shop,level,type,level_time,kitchen,skill,seed,finished,won,stars,coins,star1,star2,star3,"
           "customers,"
           "served,lost,burns,lose_type,taps,game_seconds";
}

// Cells are written without quoting, so a skill name must not contain a comma. The outcome's error
// and shortest gap are not written and the game seconds keep one decimal, so a row read back holds
// less than the original.
std::string csvLine(const BalanceRow& r) {
    const LevelOutcome& o = r.outcome;
    char buf[512];
    std::snprintf(buf, sizeof buf, "%d,%d,%d,%d,%s,%s,%llu,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%.1f",
                  r.shop, r.level, o.levelType, o.levelTime, kitchenKindName(r.kitchen), r.skill.c_str(),
                  static_cast<unsigned long long>(r.seed), o.finished ? 1 : 0, o.won ? 1 : 0, o.stars,
                  o.coins, o.star1, o.star2, o.star3, o.customers, o.served, o.lost, o.burns, o.loseType,
                  o.taps, o.gameSeconds);
    return buf;
}

bool parseCsvLine(const std::string& line, BalanceRow& r) {
    const std::vector<std::string> c = split(line, ',');
    // The header has 21 cells as well, so it is told from a data line by its first cell.
    if (c.size() != 21 || c[0] == "shop") return false;
    try {
        // Values go into the row as they are read, so after a false return it may be partly filled
        // and should not be used.
        r.shop = std::stoi(c[0]);
        r.level = std::stoi(c[1]);
        r.outcome.levelType = std::stoi(c[2]);
        r.outcome.levelTime = std::stoi(c[3]);
        if (c[4] != "start" && c[4] != "bought") return false;
        r.kitchen = c[4] == "start" ? KitchenKind::Start : KitchenKind::Bought;
        r.skill = c[5];
        r.seed = std::stoull(c[6]);
        r.outcome.finished = c[7] == "1";
        r.outcome.won = c[8] == "1";
        r.outcome.stars = std::stoi(c[9]);
        r.outcome.coins = std::stoi(c[10]);
        r.outcome.star1 = std::stoi(c[11]);
        r.outcome.star2 = std::stoi(c[12]);
        r.outcome.star3 = std::stoi(c[13]);
        r.outcome.customers = std::stoi(c[14]);
        r.outcome.served = std::stoi(c[15]);
        r.outcome.lost = std::stoi(c[16]);
        r.outcome.burns = std::stoi(c[17]);
        r.outcome.loseType = std::stoi(c[18]);
        r.outcome.taps = std::stoi(c[19]);
        r.outcome.gameSeconds = std::stod(c[20]);
    } catch (const std::exception&) {
        // The number conversions throw on text without a number and on values out of range; both
        // reject just this line, and the caller can go on with the next.
        return false;
    }
    return true;
}

double competentMargin(const std::vector<BalanceRow>& rows, KitchenKind kitchen, int shop, int level) {
    int n = 0;
    double coins = 0;
    int star3 = 0;
    for (const BalanceRow& r : rows)
        if (r.shop == shop && r.level == level && r.kitchen == kitchen && r.skill == "competent") {
            ++n;
            coins += r.outcome.coins;
            star3 = r.outcome.star3;
        }
    // A goal of zero or less is treated like a level without runs, which also keeps the division
    // below defined.
    if (n == 0 || star3 <= 0) return std::nan("");
    // Runs of 80 and 100 coins against a goal of 120 give 90 / 120 - 1 = -0.25, a quarter short of
    // the goal.
    return coins / n / star3 - 1.0;
}

// Each skill is looked up on its own, so a set of runs with only some skills still gets the checks
// it has data for. A skill that was not played adds no entry, so an empty list can also mean that
// nothing was tested.
std::vector<BalanceVerdict> judge(const std::vector<BalanceRow>& rows) {
    const std::map<Key, Tally> t = tally(rows);
    std::vector<BalanceVerdict> out;
    for (KitchenKind k : {KitchenKind::Start, KitchenKind::Bought}) {
        BalanceVerdict v;
        v.kitchen = k;
        for (int s = 1; s <= kShops; ++s)
            for (int l = 1; l <= kLevels; ++l) {
                bool played = false;
                if (const Tally* c = find(t, s, l, "competent", k)) {
                    played = true;
                    if (c->three < kCompetentShare * c->runs)
                        v.competentShort.push_back(where(s, l) + ": " + std::to_string(c->three) + "/" +
                                                   std::to_string(c->runs) + " at 3 stars");
                    const double m = competentMargin(rows, k, s, l);
                    // A neighbour without runs comes back as NaN and the spike check is skipped,
                    // so the first and last levels played in a shop are not tested.
                    const double before = competentMargin(rows, k, s, l - 1);
                    const double after = competentMargin(rows, k, s, l + 1);
                    // 1 + m is coins divided by goal. Taking the lower neighbour means the level
                    // must fall below both: with neighbours at 1.50 and 1.30 the limit is 0.8 *
                    // 1.30 = 1.04, so 1.00 is a spike and 1.10 is not.
                    if (!std::isnan(m) && !std::isnan(before) && !std::isnan(after) &&
                        1 + m < kSpikeRatio * std::min(1 + before, 1 + after)) {
                        char buf[160];
                        std::snprintf(buf, sizeof buf,
                                      "%s: %+.0f %% over 3 stars, neighbours %+.0f %% and %+.0f %%",
                                      where(s, l).c_str(), 100 * m, 100 * before, 100 * after);
                        v.spikes.push_back(buf);
                    }
                }
                if (const Tally* c = find(t, s, l, "slow", k)) {
                    played = true;
                    // A single lost seed is enough for an entry. Later levels are not held to
                    // this, but they still count as played.
                    if (l <= kSlowLevels && c->wins < c->runs)
                        v.slowLost.push_back(where(s, l) + ": won " + std::to_string(c->wins) + "/" +
                                             std::to_string(c->runs));
                }
                if (const Tally* c = find(t, s, l, "idle", k)) {
                    played = true;
                    if (c->wins > 0)
                        v.idleWon.push_back(where(s, l) + ": won " + std::to_string(c->wins) + "/" +
                                            std::to_string(c->runs));
                }
                // Counts the level once, however many skills played it.
                v.levelsPlayed += played ? 1 : 0;
            }
        // A kitchen without runs gets no verdict, and so no section in the summary.
        if (v.levelsPlayed > 0) out.push_back(std::move(v));
    }
    return out;
}

std::string markdownSummary(const std::vector<BalanceRow>& rows, const std::vector<BalanceVerdict>& verdicts,
                            const std::string& command) {
    const std::map<Key, Tally> t = tally(rows);
    std::ostringstream md;
    // This text and the list titles below spell out the thresholds of boughtKitchen,
    // kCompetentShare, kSlowLevels and kSpikeRatio as plain words, so a change to one of those has
    // to be repeated here.
    md << "# Level balance report\n\n"
       << "Written by `" << command << "` (" << rows.size()
       << " runs). The player bot plays each level by taps: "
       << "competent taps every 0.25 s, slow every 1.5 s, idle never; no boosters; a continue offer is "
          "declined.\n"
       << "Kitchens: **start** is a new game's (every kitchen item at level 1, no decor); **bought** is what "
          "a "
       << "player would have bought by then, set directly in the store: kitchen items at level 2 from level "
          "12 "
       << "and 3 from level 30, the four decor items at level 1 from level 10, 2 from 25 and 3 from 40.\n\n";
    for (const BalanceVerdict& v : verdicts) {
        md << "## Kitchen: " << kitchenKindName(v.kitchen) << "\n\n";
        md << "| shop | skill | levels won (all seeds) | runs won | runs at 3 stars | mean coins / 3-star "
              "goal |\n"
           << "|---|---|---|---|---|---|\n";
        for (int s = 1; s <= kShops; ++s)
            for (const char* skill : {"competent", "slow", "idle"}) {
                int levels = 0, levelsWon = 0, runs = 0, wins = 0, three = 0;
                double ratio = 0;
                for (int l = 1; l <= kLevels; ++l)
                    if (const Tally* c = find(t, s, l, skill, v.kitchen)) {
                        ++levels;
                        // A level counts as won only when every seed was won, while the next
                        // column counts single runs: 9 wins in 10 add 9 there and nothing here.
                        levelsWon += c->wins == c->runs ? 1 : 0;
                        runs += c->runs;
                        wins += c->wins;
                        three += c->three;
                        // Each level weighs the same in the mean, whatever its number of runs:
                        // ratios of 1.2 and 1.0 give 1.10. A level without a 3-star goal adds 0
                        // but still counts in the divisor.
                        ratio += c->star3 > 0 ? c->coins / c->runs / c->star3 : 0;
                    }
                if (levels == 0) continue;
                char buf[256];
                std::snprintf(buf, sizeof buf, "| %s | %s | %d / %d | %s | %s | %.2f |\n", kShopTitles[s - 1],
                              skill, levelsWon, levels, percent(wins, runs).c_str(),
                              percent(three, runs).c_str(), ratio / levels);
                md << buf;
            }
        auto list = [&](const char* title, const std::vector<std::string>& items) {
            md << "\n**" << title << ":** " << (items.empty() ? "none" : std::to_string(items.size()))
               << "\n";
            for (const std::string& i : items) md << "- " << i << "\n";
        };
        // The check is the same for both kitchens; only the title differs, because
        // BalanceVerdict::ok ignores this list for the starting kitchen.
        list(v.kitchen == KitchenKind::Start
                 ? "Levels where the competent bot reaches 3 stars on fewer than 90 % of seeds (shown, not "
                   "held: "
                   "with the starting kitchen late levels ask for upgrades)"
                 : "Levels where the competent bot reaches 3 stars on fewer than 90 % of seeds",
             v.competentShort);
        list("Levels 1-10 that the slow bot lost on some seed", v.slowLost);
        list("Levels the idle bot won", v.idleWon);
        list(
            "Levels far harder than both neighbours (competent coins over the 3-star goal below 80 % of "
            "both)",
            v.spikes);
        md << "\nCompetent margin over the 3-star goal, by level (mean coins / goal − 1):\n\n";
        md << "| shop | 1-10 | 11-20 | 21-30 | 31-40 | 41-50 |\n|---|---|---|---|---|---|\n";
        for (int s = 1; s <= kShops; ++s) {
            md << "| " << kShopTitles[s - 1];
            for (int b = 0; b < 5; ++b) {
                double sum = 0;
                int n = 0;
                // Bands of ten levels: b = 2 covers 21 to 30. Levels without a margin are left out
                // of the sum and the count, so a band played in part shows the mean of what was
                // played.
                for (int l = b * 10 + 1; l <= b * 10 + 10; ++l) {
                    const double m = competentMargin(rows, v.kitchen, s, l);
                    if (!std::isnan(m)) {
                        sum += m;
                        ++n;
                    }
                }
                char buf[32];
                // A band without data prints a dash. That format has no conversion, so the extra
                // 0.0 is ignored; it only spares a division by zero.
                std::snprintf(buf, sizeof buf, n ? " | %+.0f %%" : " | -", n ? 100 * sum / n : 0.0);
                md << buf;
            }
            md << " |\n";
        }
        md << "\n";
    }
    return md.str();
}

// Builds the chart as a scene of panels and labels in a headless engine of its own and saves a
// picture of it. A shop without runs in this kitchen keeps its card, with axis and level numbers
// but no bars.
bool drawChart(const std::vector<BalanceRow>& rows, KitchenKind kitchen, const std::string& pngPath) {
    namespace pal = ui::palette;
    const std::map<Key, Tally> t = tally(rows);
    eng::HeadlessDriver driver;
    eng::Engine& e = driver.engine();
    eng::SceneObject* root = e.create("Chart");
    eng::Image* bg = ui::panel(root, "Background", {0, 0}, {17.78f, 10.0f}, pal::cream, 0);
    bg->shape.outline = 0;
    ui::label(root, "Title",
              std::string("Coins reached against the star goals, kitchen: ") + kitchenKindName(kitchen),
              {0, 4.7f}, {16, 0.4f}, 0.3f, pal::ink);
    const eng::Color bronze = eng::Color::rgba(205, 127, 50), silver = eng::Color::rgba(150, 150, 165);
    const float panelW = 8.6f, panelH = 4.35f;
    for (int s = 1; s <= kShops; ++s) {
        // Odd shops go to the left column and even ones to the right, shops 1 and 2 in the upper
        // row.
        const float cx = s % 2 == 1 ? -4.45f : 4.45f;
        const float cy = s <= 2 ? 2.1f : -2.55f;
        eng::Image* card =
            ui::panel(root, "Shop" + std::to_string(s), {cx, cy}, {panelW, panelH}, pal::white, 0.15f);
        card->shape.outline = 0.03f;
        eng::SceneObject* p = &card->object();
        ui::label(p, "Title", kShopTitles[s - 1], {0, panelH / 2 - 0.22f}, {panelW, 0.3f}, 0.24f, pal::plum);
        // The plot area, measured from the centre of the card. The margins leave room for the
        // scale on the left, the level numbers below and the title above.
        const float left = -panelW / 2 + 0.55f, width = panelW - 0.75f;
        const float bottom = -panelH / 2 + 0.4f, height = panelH - 0.95f;
        // Starts at 1 so that y never divides by zero. The scale takes in both bots' means and the
        // 3-star goal, so bars, dots and the highest tick fit the same axis; each shop gets its
        // own scale.
        double top = 1;
        for (int l = 1; l <= kLevels; ++l)
            for (const char* skill : {"competent", "slow"})
                if (const Tally* c = find(t, s, l, skill, kitchen))
                    top = std::max({top, c->coins / c->runs, static_cast<double>(c->star3)});
        top *= 1.08;
        // Maps coins to a height on the card. With top at 108, 54 coins land halfway up: -1.775 +
        // 0.5 * 3.4 = -0.075.
        auto y = [&](double coins) { return bottom + static_cast<float>(coins / top) * height; };
        eng::Image* axis =
            ui::panel(p, "Axis", {left + width / 2, bottom - 0.01f}, {width, 0.02f}, pal::ink, 0);
        axis->shape.outline = 0;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", top);
        ui::label(p, "Top", buf, {left - 0.28f, bottom + height}, {0.6f, 0.2f}, 0.15f, pal::ink, false);
        ui::label(p, "Zero", "0", {left - 0.28f, bottom}, {0.6f, 0.2f}, 0.15f, pal::ink, false);
        const float step = width / kLevels;
        for (int l = 1; l <= kLevels; ++l) {
            // Half a step is taken off so that each level sits in the middle of its slot.
            const float x = left + (static_cast<float>(l) - 0.5f) * step;
            if (l == 1 || l % 10 == 0)
                ui::label(p, "L" + std::to_string(l), std::to_string(l), {x, bottom - 0.17f}, {0.5f, 0.2f},
                          0.14f, pal::ink, false);
            if (const Tally* c = find(t, s, l, "competent", kitchen)) {
                const double mean = c->coins / c->runs;
                // A level with no coins still gets a thin bar, which tells it from one that was
                // not played. Panels are placed by their centre, so half the height is added to
                // stand the bar on the axis.
                const float h = std::max(0.01f, y(mean) - bottom);
                eng::Image* bar = ui::panel(p, "Coins" + std::to_string(l), {x, bottom + h / 2},
                                            {step * 0.62f, h}, pal::teal, 0);
                bar->shape.outline = 0;
                const eng::Color marks[3] = {bronze, silver, pal::gold};
                const int goals[3] = {c->star1, c->star2, c->star3};
                // The goals are taken from the competent tally, so a level that only the slow bot
                // played shows its dot without star marks.
                for (int g = 0; g < 3; ++g) {
                    eng::Image* tick = ui::panel(p, "Star" + std::to_string(g + 1) + "_" + std::to_string(l),
                                                 {x, y(goals[g])}, {step * 0.95f, 0.035f}, marks[g], 0);
                    tick->shape.outline = 0;
                }
            }
            if (const Tally* c = find(t, s, l, "slow", kitchen)) {
                eng::Image* dot = ui::panel(p, "Slow" + std::to_string(l), {x, y(c->coins / c->runs)},
                                            {step * 0.4f, step * 0.4f}, pal::rose, step * 0.2f);
                dot->shape.outline = 0;
            }
        }
    }
    // The legend.
    const float ly = -4.85f;
    struct Entry {
        const char* text;
        eng::Color color;
    } legend[] = {{"competent bot, mean coins", pal::teal},
                  {"slow bot, mean coins", pal::rose},
                  {"1 star", bronze},
                  {"2 stars", silver},
                  {"3 stars", pal::gold}};
    // Five entries, 3.2 apart, run from -7.2 to 5.6. Each label is 2.5 wide and centred 1.45
    // further right, so its text begins just past the colour swatch.
    float lx = -7.2f;
    for (const Entry& en : legend) {
        eng::Image* sw =
            ui::panel(root, std::string("Key") + en.text, {lx, ly}, {0.3f, 0.18f}, en.color, 0.03f);
        sw->shape.outline = 0;
        eng::Text* t = ui::label(root, std::string("Legend") + en.text, en.text, {lx + 1.45f, ly},
                                 {2.5f, 0.22f}, 0.17f, pal::ink, false);
        t->align = eng::TextAlign::Left;
        lx += 3.2f;
    }
    driver.step();
    // The picture has the 16:9 shape of the background panel, 17.78 by 10, so the chart fills it.
    return eng::renderScreenshot(e, 2400, 1350, pngPath, &gameArt());
}
