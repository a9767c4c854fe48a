// The house rules, read from the source tree: includes point down the layers only
// (app -> content -> game -> engine), the engine's modules keep to the lines drawn below, the game's
// data and progress records stay beneath its behaviours, and the engine's tests use nothing above the
// engine. A new include that breaks a rule fails here with the file, the line and the rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Include {
    std::string file;  // "engine/core/Engine.cpp"
    int line = 0;
    std::string target;  // "engine/time/Time.h"
};

std::vector<std::string> parts(const std::string& path) {
    std::vector<std::string> out;
    for (const auto& p : fs::path(path)) out.push_back(p.string());
    return out;
}

std::vector<Include> includesUnder(const std::string& folder) {
    std::vector<Include> found;
    const fs::path root = GLIMMORA_SOURCE_DIR;
    if (!fs::exists(root / folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(entry.path());
        std::string text;
        int number = 0;
        while (std::getline(in, text)) {
            ++number;
            const auto start = text.find_first_not_of(" \t");
            if (start == std::string::npos || text.compare(start, 10, "#include \"") != 0) continue;
            const auto open = start + 10;
            const auto close = text.find('"', open);
            if (close == std::string::npos) continue;
            found.push_back(
                {fs::relative(entry.path(), root).generic_string(), number, text.substr(open, close - open)});
        }
    }
    return found;
}

// Which top-level layers each layer may include.
const std::map<std::string, std::set<std::string>> kLayers = {
    {"engine", {"engine"}},
    {"game", {"engine", "game"}},
    {"content", {"engine", "game", "content"}},
    {"app", {"engine", "game", "content", "app"}},
};

// The lines inside the engine: which modules each module may include besides itself. The core holds
// the scene objects and the frame loop; the clock lives beside it. Everything that draws, sounds or
// talks to the operating system sits above.
const std::map<std::string, std::set<std::string>> kEngineModules = {
    {"core", {"time"}},
    {"time", {"core"}},
    {"input", {"core"}},
    {"physics", {"core"}},
    {"ui", {"core", "input", "time"}},
    {"tween", {"core", "ui"}},
    {"render", {"core", "input", "ui"}},
    {"audio", {"core"}},
    {"store", {"core"}},
    {"services", {"core", "time", "ui"}},
    {"os", {"core", "input", "render", "audio", "store"}},
    {"driver",
     {"core", "time", "input", "physics", "ui", "tween", "render", "audio", "store", "services", "os"}},
};
// The engine object owns the tap router, the physics world and the tweens, so its source (not its
// header, which only names them) builds them.
const std::map<std::string, std::set<std::string>> kEngineFileExtras = {
    {"engine/core/Engine.cpp", {"input", "physics", "tween"}},
};

// The game's plain records and stored progress sit beneath every behaviour: they may read each other
// (progress reads data) and the shared names of the contract, nothing else of the game.
const std::map<std::string, std::set<std::string>> kGameBase = {
    {"data", {"data", "contract"}},
    {"contract", {"contract"}},
    {"progress", {"data", "progress", "contract"}},
};

std::string describe(const Include& inc) {
    return inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
}

std::vector<std::string> layerBreaks() {
    std::vector<std::string> breaks;
    for (const auto& [layer, allowed] : kLayers) {
        for (const Include& inc : includesUnder(layer)) {
            const auto target = parts(inc.target);
            if (target.size() < 2 || !kLayers.count(target[0])) continue;
            if (!allowed.count(target[0]))
                breaks.push_back(describe(inc) + ": " + layer + " may not include " + target[0]);
        }
    }
    return breaks;
}

std::vector<std::string> engineModuleBreaks() {
    std::vector<std::string> breaks;
    for (const Include& inc : includesUnder("engine")) {
        const auto from = parts(inc.file);
        const auto to = parts(inc.target);
        if (from.size() < 3 || to.size() < 3 || to[0] != "engine" || from[1] == to[1]) continue;
        const auto rule = kEngineModules.find(from[1]);
        if (rule == kEngineModules.end()) {
            breaks.push_back(inc.file + ": engine/" + from[1] +
                             " is a module without a rule; add it to the table");
            continue;
        }
        const auto extra = kEngineFileExtras.find(inc.file);
        const bool allowed =
            rule->second.count(to[1]) || (extra != kEngineFileExtras.end() && extra->second.count(to[1]));
        if (!allowed)
            breaks.push_back(describe(inc) + ": engine/" + from[1] + " may not include engine/" + to[1]);
    }
    return breaks;
}

std::vector<std::string> gameBaseBreaks() {
    std::vector<std::string> breaks;
    for (const Include& inc : includesUnder("game")) {
        const auto from = parts(inc.file);
        const auto to = parts(inc.target);
        if (from.size() < 3 || to.size() < 3 || to[0] != "game") continue;
        const auto rule = kGameBase.find(from[1]);
        if (rule != kGameBase.end() && !rule->second.count(to[1]))
            breaks.push_back(describe(inc) + ": game/" + from[1] + " may not include game/" + to[1]);
    }
    return breaks;
}

std::vector<std::string> engineTestBreaks() {
    const std::set<std::string> support = {"support/TempFolder.h", "support/CaseName.h"};
    std::vector<std::string> breaks;
    for (const Include& inc : includesUnder("tests/engine")) {
        const auto to = parts(inc.target);
        if (to.empty() || to[0] == "engine" || support.count(inc.target)) continue;
        breaks.push_back(describe(inc) +
                         ": the engine's tests use the engine and the header-only helpers only");
    }
    return breaks;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(LayerRules, TheSourceTreeIsFound) {
    // Guards the other checks: an empty walk would pass them all.
    EXPECT_GT(includesUnder("engine").size(), 100u);
    EXPECT_GT(includesUnder("game").size(), 100u);
}

TEST(LayerRules, IncludesPointDownTheLayers) {
    EXPECT_EQ(joined(layerBreaks()), "");
}

TEST(LayerRules, EngineModulesKeepTheirLines) {
    EXPECT_EQ(joined(engineModuleBreaks()), "");
}

TEST(LayerRules, GameRecordsStayBeneathTheBehaviours) {
    EXPECT_EQ(joined(gameBaseBreaks()), "");
}

TEST(LayerRules, EngineTestsUseNothingAboveTheEngine) {
    EXPECT_EQ(joined(engineTestBreaks()), "");
}

}  // namespace
