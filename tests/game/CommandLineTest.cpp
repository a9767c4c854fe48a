// The glimmora command line: modes, options, and the arguments it refuses; and the choice of the
// scene the program opens.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/StartScene.h"
#include "support/CaseName.h"

namespace {

using Args = std::vector<std::string>;

// With no arguments parsing succeeds, and the options that were not given stay empty. Here and
// below ok() is asserted first, so that a refusal prints its own message before any field is
// compared.
TEST(CommandLine, PlainStartOpensTheWindowWithDefaults) {
    CommandLine cl = parseCommandLine(Args{});
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.mode, RunMode::Window);
    EXPECT_TRUE(cl.prefsPath.empty());
    EXPECT_TRUE(cl.contentDir.empty());
    EXPECT_TRUE(cl.scene.empty());
}

// These three options fill their fields and leave the mode at Window; naming a scene does not
// change it.
TEST(CommandLine, WindowOptions) {
    CommandLine cl =
        parseCommandLine(Args{"--scene", "Restaurant2", "--prefs", "/tmp/p.sqlite", "--content", "data"});
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.mode, RunMode::Window);
    EXPECT_EQ(cl.scene, "Restaurant2");
    EXPECT_EQ(cl.prefsPath, "/tmp/p.sqlite");
    EXPECT_EQ(cl.contentDir, "data");
}

// Sets every screenshot option at once. The size is split at the "x" into width and height, and
// each --tap adds to the list instead of replacing the last one, with the order kept because the
// taps form a sequence.
TEST(CommandLine, Screenshot) {
    CommandLine cl =
        parseCommandLine(Args{"--screenshot", "out.png", "--scene", "Map", "--size", "1920x1080", "--tap",
                              "Canvas/Play", "--tap", "Canvas/Next", "--after", "2.5", "--prefs", "p"});
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.mode, RunMode::Screenshot);
    EXPECT_EQ(cl.screenshotPath, "out.png");
    EXPECT_EQ(cl.scene, "Map");
    EXPECT_EQ(cl.width, 1920);
    EXPECT_EQ(cl.height, 1080);
    EXPECT_DOUBLE_EQ(cl.afterSeconds, 2.5);
    EXPECT_EQ(cl.taps, (std::vector<std::string>{"Canvas/Play", "Canvas/Next"}));
    EXPECT_EQ(cl.prefsPath, "p");
}

// The flag takes no value and does not choose a mode: alone it leaves the window, and with
// --screenshot it keeps the screenshot. Content checking refuses it, as a row of kBadCases shows.
TEST(CommandLine, FrameStatsGoWithTheWindowAndTheScreenshot) {
    EXPECT_FALSE(parseCommandLine(Args{}).frameStats);
    CommandLine window = parseCommandLine(Args{"--frame-stats", "--scene", "Map"});
    ASSERT_TRUE(window.ok()) << window.error;
    EXPECT_EQ(window.mode, RunMode::Window);
    EXPECT_TRUE(window.frameStats);
    CommandLine shot = parseCommandLine(Args{"--screenshot", "a.png", "--frame-stats", "--after", "2"});
    ASSERT_TRUE(shot.ok()) << shot.error;
    EXPECT_EQ(shot.mode, RunMode::Screenshot);
    EXPECT_TRUE(shot.frameStats);
}

TEST(CommandLine, ScreenshotDefaults) {
    // --scene comes before the option that sets the mode, so the parser cannot judge which options
    // fit together until it has seen them all.
    CommandLine cl = parseCommandLine(Args{"--scene", "Map", "--screenshot", "a.png"});
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.mode, RunMode::Screenshot) << "order of options does not matter";
    EXPECT_EQ(cl.width, 1280);
    EXPECT_EQ(cl.height, 720);
    EXPECT_DOUBLE_EQ(cl.afterSeconds, 0);
}

TEST(CommandLine, CheckContent) {
    CommandLine cl = parseCommandLine(Args{"--check-content", "--content", "/srv/content"});
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.mode, RunMode::CheckContent);
    EXPECT_EQ(cl.contentDir, "/srv/content");
    // The content directory is optional in this mode.
    EXPECT_EQ(parseCommandLine(Args{"--check-content"}).mode, RunMode::CheckContent);
}

TEST(CommandLine, Help) {
    EXPECT_EQ(parseCommandLine(Args{"--help"}).mode, RunMode::Help);
    EXPECT_EQ(parseCommandLine(Args{"-h"}).mode, RunMode::Help);
}

// The first entry must be dropped: a bare word is refused as an argument, as "Map" is in
// kBadCases, so a program name passed on would fail every start.
TEST(CommandLine, ArgvSkipsTheProgramName) {
    const char* argv[] = {"glimmora", "--scene", "Map"};
    CommandLine cl = parseCommandLine(3, argv);
    ASSERT_TRUE(cl.ok()) << cl.error;
    EXPECT_EQ(cl.scene, "Map");
}

struct BadCase {
    Args args;
    // A part of the message that must appear, so the rest of the wording can change without
    // breaking the case.
    const char* errorMentions;
};

// GoogleTest finds this by argument type and uses it to show a failing case as the command line it
// stands for.
void PrintTo(const BadCase& c, std::ostream* os) {
    for (const std::string& a : c.args) *os << a << ' ';
}

class CommandLineRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(CommandLineRefuses, WithAMessage) {
    CommandLine cl = parseCommandLine(GetParam().args);
    EXPECT_FALSE(cl.ok());
    EXPECT_NE(cl.error.find(GetParam().errorMentions), std::string::npos) << cl.error;
}

// The rows go from unknown words and missing values to bad numbers and then to options that clash.
// An option name is not accepted as a value, so --prefs followed by --scene counts as having none.
// A size needs two whole positive numbers within a limit: "0x720", "12a0x720" and "99999x720" all
// fail. A delay must be a plain number that is not negative, so "2s" fails as well.
const BadCase kBadCases[] = {
    {{"--fly"}, "--fly"},
    {{"Map"}, "Map"},
    {{"--scene"}, "--scene needs a value"},
    {{"--prefs", "--scene", "Map"}, "--prefs needs a value"},
    {{"--screenshot"}, "--screenshot needs a value"},
    {{"--screenshot", "a.png", "--size", "1280"}, "--size"},
    {{"--screenshot", "a.png", "--size", "0x720"}, "--size"},
    {{"--screenshot", "a.png", "--size", "12a0x720"}, "--size"},
    {{"--screenshot", "a.png", "--size", "1280x-720"}, "--size"},
    {{"--screenshot", "a.png", "--size", "99999x720"}, "--size"},
    {{"--screenshot", "a.png", "--after", "soon"}, "--after"},
    {{"--screenshot", "a.png", "--after", "2s"}, "--after"},
    {{"--screenshot", "a.png", "--after", "-1"}, "--after"},
    {{"--size", "800x600"}, "belong to --screenshot"},
    {{"--after", "3"}, "belong to --screenshot"},
    {{"--tap", "Canvas/Play"}, "belong to --screenshot"},
    {{"--screenshot", "a.png", "--tap"}, "--tap needs a value"},
    {{"--check-content", "--screenshot", "a.png"}, "do not go together"},
    {{"--check-content", "--scene", "Map"}, "only --content"},
    {{"--check-content", "--frame-stats"}, "only --content"},
};
// Without a name generator the cases are named by their index, so inserting a row in the middle
// renames those after it.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineRefuses, ::testing::ValuesIn(kBadCases));

// One choice of scene: what was asked for, what is registered, and the name that should come back.
// An empty request means that no scene was asked for, and an empty result means that there is none
// to open.
struct StartCase {
    const char* what;
    std::string requested;
    std::vector<std::string> registered;
    std::string expected;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.what;
}

class StartScene : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartScene, IsChosen) {
    const StartCase& c = GetParam();
    // The chooser takes both a list and a test for a known name. Building the set from the same
    // list keeps the two in agreement.
    std::set<std::string> known(c.registered.begin(), c.registered.end());
    std::string got =
        chooseStartScene(c.requested, c.registered, [&](const std::string& n) { return known.count(n) > 0; });
    EXPECT_EQ(got, c.expected) << c.what;
}

// A request is settled first: a known one wins even over "Map", and an unknown one gives an empty
// name. Without a request the order is "Map", then "ArtBoard", then whatever is registered.
const StartCase kStartCases[] = {
    {"the map first", "", {"ArtBoard", "Map", "Restaurant1"}, "Map"},
    {"the art board while there is no map", "", {"ArtBoard", "Restaurant1"}, "ArtBoard"},
    {"any scene when neither exists", "", {"Restaurant1"}, "Restaurant1"},
    {"nothing registered", "", {}, ""},
    {"the asked-for scene", "Restaurant1", {"Map", "Restaurant1"}, "Restaurant1"},
    {"an unknown asked-for scene is not swapped for another", "Restaurant9", {"Map"}, ""},
};
// GoogleTest accepts only letters, digits and underscores in a case name, so the descriptions,
// which have spaces and hyphens, go through caseName first.
INSTANTIATE_TEST_SUITE_P(Scenes, StartScene, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return caseName(info.param.what); });

}  // namespace
