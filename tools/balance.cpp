// Plays every level of every shop with the player bot, at each skill and a few seeds, with the starting
// kitchen and with the kitchen a player would have bought by then, and writes the balance report:
//
//   balance [--out DIR] [--jobs N] [--seeds N] [--shops 1,3] [--levels 1-10] [--skills competent,slow]
//           [--kitchens start,bought] [--from-csv FILE]
//
// DIR (default: the content folder's data/balance) receives balance.csv (every run), balance.md (the
// summary and its checks) and balance_start.png, balance_bought.png (the charts). --jobs plays that
// many levels at once in worker processes (default: every core); --seeds is the number of seeds of the
// competent bot (default 10; the slow bot plays half as many, the idle bot 2). --from-csv rewrites the
// summary and charts from an earlier CSV without playing. Exit code 1 when a check fails.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "tools/autoplay/BalanceReport.h"
#include "tools/autoplay/LevelPool.h"
#include "tools/autoplay/LevelRun.h"

namespace {

struct Options {
    std::string out = std::string(GLIMMORA_CONTENT_DIR) + "/data/balance";
    // hardware_concurrency may return 0 when the number of cores is unknown, so the floor of 1
    // keeps at least one worker.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int seeds = 10;
    std::set<int> shops{1, 2, 3, 4};
    int firstLevel = 1, lastLevel = 50;
    std::vector<std::string> skills{"competent", "slow", "idle"};
    std::vector<KitchenKind> kitchens{KitchenKind::Start, KitchenKind::Bought};
    // When this is set, main takes its rows from that file and neither installs the content nor
    // plays, so the shop, level, skill and kitchen choices have no effect.
    std::string fromCsv;
    std::string command;
};

std::vector<std::string> list(const std::string& s) {
    std::vector<std::string> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(item);
    return out;
}

// Reads the arguments as pairs of option and value. Returns false, which makes main print the
// usage, for an option without a value, an unknown option, skill or kitchen, or a choice that
// leaves no shop or no kitchen.
bool parse(int argc, char** argv, Options& o) {
    o.command = "balance";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        o.command += " " + a;
        if (i + 1 >= argc) return false;
        const std::string v = argv[++i];
        o.command += " " + v;
        if (a == "--out") {
            o.out = v;
        } else if (a == "--jobs") {
            o.jobs = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--seeds") {
            o.seeds = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--shops") {
            // The default shops go first, so only the named ones remain. Numbers outside 1 to 4
            // are dropped, and the set sorts and removes repeats: 3,1,9,3 leaves shops 1 and 3.
            o.shops.clear();
            for (const std::string& s : list(v))
                if (int n = std::atoi(s.c_str()); n >= 1 && n <= 4) o.shops.insert(n);
        } else if (a == "--levels") {
            // A single number fills only firstLevel, and the range then becomes that one level: 7
            // means 7-7. The second clamp has the corrected first level as its lower bound, so the
            // range cannot run backwards: 45-60 becomes 45-50 and 10-3 becomes 10-10.
            if (std::sscanf(v.c_str(), "%d-%d", &o.firstLevel, &o.lastLevel) != 2) o.lastLevel = o.firstLevel;
            o.firstLevel = std::clamp(o.firstLevel, 1, 50);
            o.lastLevel = std::clamp(o.lastLevel, o.firstLevel, 50);
        } else if (a == "--skills") {
            o.skills = list(v);
            // Names are checked here because runFor dereferences the result of BotSkill::named
            // without testing it.
            for (const std::string& s : o.skills)
                if (!BotSkill::named(s)) return false;
        } else if (a == "--kitchens") {
            o.kitchens.clear();
            for (const std::string& k : list(v)) {
                if (k == "start")
                    o.kitchens.push_back(KitchenKind::Start);
                else if (k == "bought")
                    o.kitchens.push_back(KitchenKind::Bought);
                else
                    return false;
            }
        } else if (a == "--from-csv") {
            o.fromCsv = v;
        } else {
            return false;
        }
    }
    return !o.shops.empty() && !o.kitchens.empty();
}

// Scales the competent bot's seed count down for the other two. With 10, slow gets 5 and idle 2;
// with 1, slow would get 1 / 2 = 0 and is raised to 1.
int seedsFor(const std::string& skill, int seeds) {
    if (skill == "idle") return std::min(seeds, 2);
    if (skill == "slow") return std::max(1, seeds / 2);
    return seeds;
}

// Lays out one row for each combination of shop, level, kitchen, skill and seed, its outcome still
// to be filled in by playAll. The defaults give 10 + 5 + 2 = 17 runs per level and kitchen, so 4 x
// 50 x 2 x 17 = 6800 rows.
std::vector<BalanceRow> plan(const Options& o) {
    std::vector<BalanceRow> out;
    for (int s : o.shops)
        for (int l = o.firstLevel; l <= o.lastLevel; ++l)
            for (KitchenKind k : o.kitchens)
                for (const std::string& skill : o.skills)
                    for (int seed = 1; seed <= seedsFor(skill, o.seeds); ++seed) {
                        BalanceRow r;
                        r.shop = s;
                        r.level = l;
                        r.kitchen = k;
                        r.skill = skill;
                        r.seed = static_cast<uint64_t>(seed);
                        out.push_back(r);
                    }
    return out;
}

LevelRun runFor(const BalanceRow& r) {
    LevelRun run;
    run.shop = r.shop;
    run.level = r.level;
    run.skill = *BotSkill::named(r.skill);
    // Shop and level together give 101 to 450, far less than the multiplier, so no two
    // combinations of shop, level and seed share a number: seed 3 in shop 2, level 7 gives 3000009
    // + 207 = 3000216. Skill and kitchen are left out, so bots and kitchens meet a level with the
    // same seed.
    run.seed = r.seed * 1000003ull + static_cast<uint64_t>(r.shop * 100 + r.level);
    run.kitchen = kitchenFor(r.kitchen, r.level);
    return run;
}

// Plays the rows on `jobs` worker processes, printing progress; false when a run did not finish.
bool playAll(std::vector<BalanceRow>& rows, int jobs) {
    std::vector<LevelRun> runs;
    // Runs are built in the order of the rows, because the outcomes are matched back to them by
    // index below.
    for (const BalanceRow& r : rows) runs.push_back(runFor(r));
    const auto t0 = std::chrono::steady_clock::now();
    const std::vector<LevelOutcome> outcomes = playLevels(runs, jobs, [&](size_t done, size_t all) {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Assumes the remaining levels take as long on average as those done: 100 of 400 in 50 s
        // leaves 0.5 x 300 = 150 s. With none done there is no average, and the test avoids a
        // division by zero.
        const double left = done ? elapsed / static_cast<double>(done) * static_cast<double>(all - done) : 0;
        std::fprintf(stderr, "%zu / %zu levels played (%.0f %%), %.0f s, about %.0f s to go\n", done, all,
                     100.0 * static_cast<double>(done) / static_cast<double>(all), elapsed, left);
    });
    bool ok = true;
    // The loop goes on past an unfinished run so that each one is named on stderr with its error.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].outcome = outcomes[i];
        if (!outcomes[i].finished) {
            ok = false;
            std::fprintf(stderr, "shop %d level %d %s seed %llu: %s\n", rows[i].shop, rows[i].level,
                         rows[i].skill.c_str(), static_cast<unsigned long long>(rows[i].seed),
                         outcomes[i].error.c_str());
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: balance [--out DIR] [--jobs N] [--seeds N] [--shops 1,2] [--levels A-B] "
                     "[--skills competent,slow,idle] [--kitchens start,bought] [--from-csv FILE]\n");
        return 2;
    }
    eng::log::setEcho(false);
    std::vector<BalanceRow> rows;
    if (!o.fromCsv.empty()) {
        std::ifstream in(o.fromCsv);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", o.fromCsv.c_str());
            return 1;
        }
        // All rows are in memory before any output is opened, so the file may be the very
        // balance.csv that is rewritten below. Lines that parseCsvLine refuses are skipped.
        for (std::string line; std::getline(in, line);) {
            BalanceRow r;
            if (parseCsvLine(line, r)) rows.push_back(r);
        }
    } else {
        std::string problems;
        if (!installGameContent(defaultContentDir(), &problems)) {
            std::fprintf(stderr, "%s", problems.c_str());
            return 1;
        }
        rows = plan(o);
        std::fprintf(stderr, "playing %zu levels on %d cores\n", rows.size(), o.jobs);
        // Stops before anything is written, so an earlier report in the output folder stays as it
        // was.
        if (!playAll(rows, o.jobs)) {
            std::fprintf(stderr, "some levels did not finish; the report would be incomplete\n");
            return 1;
        }
    }
    std::filesystem::create_directories(o.out);
    {
        std::ofstream csv(o.out + "/balance.csv", std::ios::trunc);
        csv << csvHeader() << "\n";
        for (const BalanceRow& r : rows) csv << csvLine(r) << "\n";
    }
    const std::vector<BalanceVerdict> verdicts = judge(rows);
    {
        std::ofstream md(o.out + "/balance.md", std::ios::trunc);
        md << markdownSummary(rows, verdicts, o.command);
    }
    // One failed verdict is enough to turn this false for good, but the loop still draws and
    // prints the rest.
    bool ok = true;
    for (const BalanceVerdict& v : verdicts) {
        const std::string png = o.out + "/balance_" + kitchenKindName(v.kitchen) + ".png";
        if (!drawChart(rows, v.kitchen, png)) std::fprintf(stderr, "could not draw %s\n", png.c_str());
        std::printf(
            "kitchen %s: %zu levels short of 3 stars for the competent bot, %zu early levels lost by the "
            "slow bot, %zu levels won by the idle bot, %zu spikes\n",
            kitchenKindName(v.kitchen), v.competentShort.size(), v.slowLost.size(), v.idleWon.size(),
            v.spikes.size());
        ok = ok && v.ok();
    }
    std::printf("wrote %s/balance.csv, balance.md and the charts\n", o.out.c_str());
    return ok ? 0 : 1;
}
