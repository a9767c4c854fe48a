// The system opener must say when nothing could open an address: the settings and reward screens
// tell the player so instead of doing nothing on a tap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/os/AddressOpener.h"

#if defined(__linux__)

namespace {

namespace fs = std::filesystem;

// Runs a test with PATH pointing only at a fresh folder, and puts the old PATH back afterwards.
class AddressOpenerPath : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("PATH");
        hadPath = old != nullptr;
        if (hadPath) oldPath = old;
        dir = fs::temp_directory_path() /
              ("glimmora-opener-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("PATH", dir.c_str(), 1);
    }
    void TearDown() override {
        if (hadPath)
            setenv("PATH", oldPath.c_str(), 1);
        else
            unsetenv("PATH");
        fs::remove_all(dir);
    }
    // A stand-in for the desktop's opener that accepts everything.
    void installHandler() {
        const fs::path script = dir / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nexit 0\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    fs::path dir;
    std::string oldPath;
    bool hadPath = false;
};

TEST_F(AddressOpenerPath, NoProgramToOpenAddressesIsAFailure) {
    eng::SystemAddressOpener opener;
    EXPECT_FALSE(opener.open("mailto:help@example.org"));
    EXPECT_FALSE(opener.open("https://example.org/privacy"));
}

TEST_F(AddressOpenerPath, AnOpenerThatCannotRunDoesNotCount) {
    std::ofstream(dir / "xdg-open") << "#!/bin/sh\nexit 0\n";
    fs::permissions(dir / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(eng::SystemAddressOpener().open("https://example.org/privacy"));
}

TEST_F(AddressOpenerPath, AnAddressGoesToTheSystemsOpener) {
    installHandler();
    EXPECT_TRUE(eng::SystemAddressOpener().open("https://example.org/privacy"));
}

TEST_F(AddressOpenerPath, OtherSchemesAreRefusedEvenWithAnOpener) {
    installHandler();
    eng::SystemAddressOpener opener;
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_FALSE(opener.open("javascript:alert(1)"));
}

}  // namespace

#endif
