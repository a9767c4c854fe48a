#pragma once
// The command line of the glimmora program. Kept free of the engine so it can be tested on its own.
//
//   glimmora [--prefs PATH] [--content DIR] [--scene NAME] [--frame-stats]
//   glimmora --check-content [--content DIR]
//   glimmora --screenshot OUT.png [--scene NAME] [--size WxH] [--tap PATH]... [--after SECONDS] [--prefs
//   PATH]
//            [--frame-stats]

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

enum class RunMode { Window, CheckContent, Screenshot, Help };

struct CommandLine {
    RunMode mode = RunMode::Window;
    std::string prefsPath;   // empty: the player's own store (window) or a fresh one (screenshot)
    std::string contentDir;  // empty: the folder the game was built with
    std::string scene;       // empty: the first scene of the game
    std::string screenshotPath;
    int width = 1280;  // screenshot size in pixels
    int height = 720;
    double afterSeconds = 0;        // game time played before the screenshot is taken
    std::vector<std::string> taps;  // objects tapped, in order, a frame apart, before that time runs
    bool frameStats = false;        // print the frame times' p50, p99 and max at exit
    std::string error;              // set when the arguments make no sense; the rest is then unreliable

    bool ok() const { return error.empty(); }
};

inline constexpr const char* kUsage =
    "usage: glimmora [--prefs PATH] [--content DIR] [--scene NAME] [--frame-stats]\n"
    "       glimmora --check-content [--content DIR]\n"
    "       glimmora --screenshot OUT.png [--scene NAME] [--size WxH] [--tap PATH]... [--after SECONDS]\n"
    "                [--prefs PATH] [--frame-stats]\n"
    "--frame-stats prints the frame times (median, 99th percentile, longest) when the game ends.\n";

namespace commandline_detail {

inline bool parseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "1280x720"; both sides positive and small enough for a texture.
inline bool parseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    int pw = 0, ph = 0;
    if (!parseInt(text.substr(0, x), pw) || !parseInt(text.substr(x + 1), ph)) return false;
    if (pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) return false;
    w = pw;
    h = ph;
    return true;
}

inline bool parseSeconds(const std::string& text, double& out) {
    // from_chars for double is in GCC 12's library; stod would accept "5abc".
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 86400) return false;
    out = value;
    return true;
}

}  // namespace commandline_detail

inline CommandLine parseCommandLine(const std::vector<std::string>& args) {
    using namespace commandline_detail;
    CommandLine cl;
    bool screenshot = false, check = false, sizeGiven = false, afterGiven = false;
    auto fail = [&](std::string message) {
        if (cl.error.empty()) cl.error = std::move(message);
    };
    for (size_t i = 0; i < args.size() && cl.ok(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
                return fail(arg + " needs a value");
            into = args[++i];
        };
        if (arg == "--help" || arg == "-h")
            cl.mode = RunMode::Help;
        else if (arg == "--prefs")
            value(cl.prefsPath);
        else if (arg == "--content")
            value(cl.contentDir);
        else if (arg == "--scene")
            value(cl.scene);
        else if (arg == "--screenshot") {
            screenshot = true;
            value(cl.screenshotPath);
        } else if (arg == "--check-content")
            check = true;
        else if (arg == "--frame-stats")
            cl.frameStats = true;
        else if (arg == "--size") {
            std::string text;
            value(text);
            if (cl.ok() && !parseSize(text, cl.width, cl.height))
                fail("--size wants WIDTHxHEIGHT, e.g. 1280x720");
            sizeGiven = true;
        } else if (arg == "--tap") {
            std::string path;
            value(path);
            if (cl.ok()) cl.taps.push_back(path);
            afterGiven = true;
        } else if (arg == "--after") {
            std::string text;
            value(text);
            if (cl.ok() && !parseSeconds(text, cl.afterSeconds))
                fail("--after wants seconds of game time, e.g. 2.5");
            afterGiven = true;
        } else
            fail("unknown argument " + arg);
    }
    if (!cl.ok() || cl.mode == RunMode::Help) return cl;
    if (screenshot && check)
        fail("--screenshot and --check-content do not go together");
    else if (check && (!cl.scene.empty() || !cl.prefsPath.empty() || cl.frameStats))
        fail("--check-content takes only --content");
    else if (!screenshot && (sizeGiven || afterGiven))
        fail("--size, --tap and --after belong to --screenshot");
    if (screenshot)
        cl.mode = RunMode::Screenshot;
    else if (check)
        cl.mode = RunMode::CheckContent;
    return cl;
}

inline CommandLine parseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return parseCommandLine(args);
}
