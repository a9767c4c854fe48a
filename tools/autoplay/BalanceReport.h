#pragma once
// The balance report of the level set: what the player bot reached on every level, at each skill, with
// the starting kitchen and with the kitchen a player would have bought by then. Written as a CSV of
// every run, a short Markdown summary with the checks we hold the levels to, and a chart (coins reached
// against the three star thresholds, one panel per shop) drawn by our own renderer.

#include <string>
#include <vector>

#include "tools/autoplay/LevelRun.h"

// The two kitchens a level is played with.
enum class KitchenKind { Start, Bought };
const char* kitchenKindName(KitchenKind kind);

// The kitchen and decor a player has bought by the time they reach `level` of a shop: the items to
// level 2 from level 12 and to level 3 from level 30; each decor item to level 1 from level 10, 2 from
// 25 and 3 from 40.
KitchenSetup boughtKitchen(int level);
KitchenSetup kitchenFor(KitchenKind kind, int level);

struct BalanceRow {
    int shop = 1;
    int level = 1;
    std::string skill;
    KitchenKind kitchen = KitchenKind::Start;
    uint64_t seed = 1;
    LevelOutcome outcome;
};

// One line of the CSV (no newline), and its header.
std::string csvHeader();
std::string csvLine(const BalanceRow& row);
// Parses a line written by csvLine; false when it is not one.
bool parseCsvLine(const std::string& line, BalanceRow& row);

// The checks, per kitchen: a competent bot at 3 stars on at least 90 % of the seeds of every level; a
// slow bot winning every seed of levels 1 to 10 of each shop; an idle bot losing every level; and the
// competent margin over the 3-star threshold, with the levels far below both neighbours.
struct BalanceVerdict {
    KitchenKind kitchen = KitchenKind::Start;
    int levelsPlayed = 0;
    std::vector<std::string> competentShort;  // "shop 2 level 17: 7/10 at 3 stars"
    std::vector<std::string> slowLost;        // early levels a slow bot lost on some seed
    std::vector<std::string> idleWon;         // levels an idle bot won
    std::vector<std::string> spikes;          // levels far harder than both neighbours
    // The 3-star check holds for the kitchen a player has bought by then; with the starting kitchen the
    // late levels are meant to ask for upgrades, so there it is shown, not held.
    bool ok() const {
        return (kitchen == KitchenKind::Start || competentShort.empty()) && slowLost.empty() &&
               idleWon.empty() && spikes.empty();
    }
};

// The competent bot's mean coins over the 3-star threshold, minus 1 (0.25: a quarter above it); NaN
// where the level was not played at that skill.
double competentMargin(const std::vector<BalanceRow>& rows, KitchenKind kitchen, int shop, int level);

std::vector<BalanceVerdict> judge(const std::vector<BalanceRow>& rows);
std::string markdownSummary(const std::vector<BalanceRow>& rows, const std::vector<BalanceVerdict>& verdicts,
                            const std::string& command);
// Draws the chart of one kitchen's runs to a PNG; false when it cannot be drawn or saved.
bool drawChart(const std::vector<BalanceRow>& rows, KitchenKind kitchen, const std::string& pngPath);
