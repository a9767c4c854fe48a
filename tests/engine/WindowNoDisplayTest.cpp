// Started where there is no display, the program says so in one line, points at the screenshot
// mode and exits with status 2, before it touches the player's progress.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the built program as a child process with a chosen environment and judges it from outside,
// by its exit status, its error output and the files it leaves. The environment is a copy of the
// test's own without the display variables, plus what a case adds. Each test works in a temporary
// directory that holds the captured output and the program's files and is removed afterwards.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Tests live in build/<preset>/tests/, the program in build/<preset>/app/.
fs::path programPath() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "glimmora";
}

// A status of -1 means the program could not be started or did not exit by itself, so it matches
// neither 0 nor 2.
struct ProgramRun {
    int status = -1;
    std::string stderrText;
};

// Our environment minus the display variables, plus the given extras.
std::vector<std::string> environmentWithout(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string_view entry(*e);
        // rfind with position 0 tests for a prefix. The "=" belongs to it, so a variable whose
        // name merely begins with DISPLAY is kept.
        if (entry.rfind("DISPLAY=", 0) == 0 || entry.rfind("WAYLAND_DISPLAY=", 0) == 0 ||
            entry.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        env.emplace_back(entry);
    }
    // Extras are added after the filter, so a case can set a display variable again without
    // leaving two entries for it.
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

ProgramRun runProgram(const std::vector<std::string>& args, const std::vector<std::string>& env,
                      const fs::path& errFile) {
    std::string program = programPath().string();
    std::vector<char*> argv{program.data()};
    // posix_spawn takes pointers to writable characters, hence the copies. The pointer arrays
    // refer into these strings, so the copies must live, unchanged, until the spawn call has
    // returned.
    std::vector<std::string> argsCopy = args;
    for (auto& a : argsCopy) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envCopy = env;
    std::vector<char*> envp;
    for (auto& e : envCopy) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 of the child goes to a file, which needs no reader while the child runs, as a
    // pipe would.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ProgramRun run;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    int status = 0;
    // Waiting first makes sure the child has finished writing before the file is read, and also
    // collects its exit status.
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream text;
    text << in.rdbuf();
    run.stderrText = text.str();
    return run;
}

class NoDisplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(programPath())) << "build the glimmora program first: " << programPath();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("glimmora_nodisplay_" + std::to_string(getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// Adds a parameter to the shared fixture, so that tests with and without parameters use the same
// set-up and clean-up.
class NoDisplayEnvironment : public NoDisplayTest,
                             public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(NoDisplayEnvironment, SaysSoAndExitsWithStatusTwo) {
    fs::path prefs = dir / "prefs.sqlite";
    ProgramRun run =
        runProgram({"--prefs", prefs.string()}, environmentWithout(GetParam()), dir / "stderr.txt");
    EXPECT_EQ(run.status, 2) << run.stderrText;
    EXPECT_NE(run.stderrText.find("no display"), std::string::npos) << run.stderrText;
    EXPECT_NE(run.stderrText.find("--screenshot"), std::string::npos) << run.stderrText;
    // Exactly one line break means the message is a single, finished line, with no further output
    // from libraries around it.
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    EXPECT_FALSE(fs::exists(prefs)) << "the store was opened before the display was checked";
}

TEST_F(NoDisplayTest, TheScreenshotModeItPointsAtWorksThere) {
    fs::path png = dir / "start.png";
    ProgramRun run = runProgram({"--screenshot", png.string(), "--size", "320x180", "--after", "0.25"},
                                environmentWithout({}), dir / "stderr.txt");
    ASSERT_EQ(run.status, 0) << run.stderrText;
    std::ifstream in(png, std::ios::binary);
    // Zero-filled, so a missing or too short file leaves bytes that don't match the signature and
    // the comparison fails.
    char signature[8] = {};
    in.read(signature, sizeof signature);
    EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplayEnvironment,
    ::testing::Values(std::vector<std::string>{},  // no display server at all
                                                   // a display variable, but SDL only has a stand-in driver
                      std::vector<std::string>{"DISPLAY=:77", "SDL_VIDEODRIVER=dummy"},
                      std::vector<std::string>{"WAYLAND_DISPLAY=none", "SDL_VIDEODRIVER=offscreen"}));

}  // namespace
