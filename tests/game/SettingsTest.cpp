// The settings popup with the game's real screens: opened by the gear on the map and on the pause
// popup, closed by its button and by the back key, the support mail and the privacy pages through the
// address opener, the volume sliders and the music switch, and the music of the map and the shops
// around them, also across a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/os/AddressOpener.h"
#include "engine/os/BackButton.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TapCooldown.h"
#include "game/audio/BackgroundMusic.h"
#include "game/audio/SettingSoundMusic.h"
#include "game/data/GameLinks.h"
#include "game/meta/RewardPopup.h"
#include "game/meta/TopMenuMap.h"
#include "game/progress/GlobalFunctions.h"
#include "support/CaseName.h"
#include "tests/game/MapFixture.h"

namespace {

// Taps through the map, the shops and their popups on a headless driver and compares what the
// player sees with what is stored, heard and sent out. SetUp registers the test's own links and
// installs an opener that only records addresses, so no mail app or browser starts. Button clicks
// are counted in the audio records, usually after clearing them, while tunes are looked up among
// what sounds at that moment. Opening or closing a popup takes effect over a frame, so a driver
// step stands between such a tap and the check that follows it.
constexpr const char* kMenuMusic = "Sound/menu_music";
constexpr const char* kLevelMusic = "Sound/gameplay_music_1";
constexpr const char* kClick = "Sound/button_click";
constexpr const char* kMapSettings = "Canvas/Settings";
// Ends with a slash so that a child's name can be added directly.
constexpr const char* kCard = "Canvas/Settings/Card/";

// Refuses every address, as a system without a mail app or browser does.
class RefusingOpener final : public eng::AddressOpener {
  public:
    bool open(const std::string& address) override {
        // The attempt is recorded even though it fails, so a test can tell a refused address from
        // one that was never asked for.
        asked.push_back(address);
        return false;
    }
    std::vector<std::string> asked;
};

class SettingsTest : public MapFixture {
  protected:
    void SetUp() override {
        // The base fixture comes first, since it prepares what the tests here run on.
        MapFixture::SetUp();
        links.EMAIL_LINK = "support@glimmora.example";
        links.PRIVACY_LINK = "https://glimmora.example/privacy";
        links.ADS_PRIVACY_LINK = "https://glimmora.example/privacy/ads";
        ASSERT_TRUE(links.registerInstance());
        auto recording = std::make_unique<eng::RecordingAddressOpener>();
        // The plain pointer must be taken before the move, which leaves `recording` empty and
        // hands ownership to the slot.
        opener = recording.get();
        eng::AddressOpener::install(std::move(recording));
        // The volumes are static and would carry over from a test that moved a slider, so both
        // start again at full.
        SettingSoundMusic::volumSound = 1;
        SettingSoundMusic::volumMusic = 1;
    }
    void TearDown() override {
        MapFixture::TearDown();
        // Empties the slot for the next test. `opener` must not be used after this.
        eng::AddressOpener::install(nullptr);
    }

    // A new run of the program on the same store: a new engine, nothing left of the old one.
    void restart() {
        // The old engine goes before the shared instance and the static game settings are reset,
        // so no object of the old run sees the new state. The preferences are left alone, as they
        // are what a restart must keep.
        driver.reset();
        GlobalFunctions::instance.reset();
        GameSetting::resetToStart();
        driver = std::make_unique<eng::HeadlessDriver>();
        // The new engine knows no scenes until the content is registered. The caller still has to
        // open one.
        registerContent(driver->engine());
    }
    bool openSettingsOnMap() {
        // A failed tap gives false instead of ending the test, which lets the caller decide with
        // its own ASSERT.
        if (!tap("Canvas/TopBar/btnSettings")) return false;
        driver->step();
        return shown(kMapSettings);
    }
    // Shop `shop` with its booster popup closed and the pause popup open.
    void pausedLevel(int shop = 1) {
        // The preferences choose shop and level, so they must be set before the scene loads.
        prefs().setInt("currentRestaurant", shop);
        prefs().setInt("currentRestaurantLevel", 1);
        driver->loadScene("Restaurant" + std::to_string(shop));
        driver->step();
        // The level has to be started before it can be paused, and this button also closes the
        // booster popup.
        ASSERT_TRUE(tap("Canvas/MissionPopup/Card/btnPlay"));
        driver->step();
        ASSERT_TRUE(tap("Canvas/TopBar/btnPause"));
        driver->step();
        ASSERT_TRUE(shown("Canvas/PausePopup"));
    }
    // Taps a slider at a share of its width, as a finger would, once the popup takes taps.
    void tapSlider(const std::string& path, float share) {
        eng::SceneObject* o = find(path);
        ASSERT_NE(o, nullptr) << path;
        // A popup ignores taps while it pops in. The extra 0.05 seconds puts the tap clearly after
        // that time.
        driver->runFor(eng::TapCooldown::kPopInSeconds + 0.05);
        const eng::Vec3 at = o->position();
        // The size is in the slider's own units, so it is scaled to match the position, which is
        // on the screen's scale.
        const float width = o->size().x * o->lossyScale().x;
        // The position is the slider's centre, so the left end lies half a width before it. With
        // centre 300, width 200 and share 0.25 the tap lands at 300 - 100 + 50 = 250.
        driver->tapAt({at.x - width / 2 + width * share, at.y});
    }
    // Gives null when the object is missing or has no slider.
    eng::Slider* slider(const std::string& path) {
        eng::SceneObject* o = find(path);
        return o ? o->getComponent<eng::Slider>() : nullptr;
    }
    // The tunes playing now; effects come and go beside them.
    std::vector<std::string> playing() {
        std::vector<std::string> tunes;
        for (const std::string& c : audio->playingClips())
            if (c == kMenuMusic || c == kLevelMusic) tunes.push_back(c);
        return tunes;
    }
    bool plays(const char* clip) {
        for (const std::string& c : playing())
            if (c == clip) return true;
        return false;
    }
    // The volume of the voice that plays `clip` now; -1 when none does.
    float volumeOfPlaying(const char* clip) {
        // The records also hold plays that are over, so a play counts only if its voice still
        // exists and is neither paused nor finished. The -1 cannot be mistaken for a volume, which
        // keeps muted music at 0 apart from no music.
        for (const auto& p : audio->playsOf(clip))
            if (const auto* v = audio->voice(p.voice); v && !v->paused && !v->finished) return v->volume;
        return -1;
    }

    // A member, so a test can change an address after SetUp and the registered links show the
    // change.
    GameLinks links;
    eng::RecordingAddressOpener* opener = nullptr;  // owned by the opener slot
};

TEST_F(SettingsTest, TheGearOnTheMapOpensThePopupWithAClickAndItsButtonOrTheBackKeyClosesIt) {
    openMap();
    // Drops the sounds made while the map opened, so the counts below start from the tap on the
    // gear.
    audio->clearRecords();
    ASSERT_TRUE(openSettingsOnMap());
    EXPECT_EQ(clipsPlayed(kClick), 1);

    ASSERT_TRUE(tap(std::string(kCard) + "btnClose"));
    driver->step();
    EXPECT_FALSE(shown(kMapSettings));
    // The records were not cleared in between: one click is from opening, the other from closing.
    EXPECT_EQ(clipsPlayed(kClick), 2);

    ASSERT_TRUE(openSettingsOnMap());
    // The press returns the object that took the key, or null when nobody was listening, as the
    // last check here uses.
    EXPECT_EQ(eng::BackButton::press(driver->engine())->name(), "Card") << "the popup on top hears the key";
    driver->step();
    EXPECT_FALSE(shown(kMapSettings));
    EXPECT_TRUE(TopMenuMap::instance) << "the map stays";
    EXPECT_EQ(eng::BackButton::press(driver->engine()), nullptr) << "nothing else was listening";
}

TEST_F(SettingsTest, ADoublePressOnCloseActsOnce) {
    openMap();
    ASSERT_TRUE(openSettingsOnMap());
    // Cleared after opening, so the gear's own click is not counted with those of the close
    // button.
    audio->clearRecords();
    // Both presses land before the popup is gone at the end of the frame.
    auto* close = find(std::string(kCard) + "btnClose")->getComponent<eng::Button>();
    close->click();
    close->click();
    // A third request to close in the same frame, by another route. It must add no click either.
    eng::BackButton::press(driver->engine());
    EXPECT_EQ(clipsPlayed(kClick), 1);
    driver->step();
    EXPECT_FALSE(shown(kMapSettings));
    EXPECT_EQ(driver->engine().findAllWithTag("Canvas").size(), 1u);
}

TEST_F(SettingsTest, TheSupportMailHasItsOwnSubjectWithEverySpaceEscaped) {
    openMap();
    ASSERT_TRUE(openSettingsOnMap());
    audio->clearRecords();
    ASSERT_TRUE(tap(std::string(kCard) + "btnSupport"));
    ASSERT_EQ(opener->opened.size(), 1u);
    // Spaces become %20, the apostrophe %27 and the question mark %3F. A plus sign for a space
    // would show as a plus in many mail apps.
    EXPECT_EQ(opener->opened[0],
              "mailto:support@glimmora.example?subject=Support%20for%20Glimmora"
              "&body=Could%20you%20tell%20us%20why%20you%20didn%27t%20Like%20the%20Game%3F");
    EXPECT_EQ(clipsPlayed(kClick), 1);
    EXPECT_TRUE(shown(kMapSettings)) << "the popup stays for the next choice";
}

struct AddressCase {
    // Passed through caseName to form the end of the test's name.
    const char* name;
    const char* setting;  // what the settings file gives as the support address
    const char* mailto;   // the address part of the mail link
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class SupportAddress : public SettingsTest, public ::testing::WithParamInterface<AddressCase> {};

// The address comes from a settings file: whatever it holds, it can only ever name the recipient.
TEST_P(SupportAddress, IsEscapedSoItCannotAddFieldsToTheMail) {
    // Changed after SetUp, which works because the address is read when the mail is built.
    links.EMAIL_LINK = GetParam().setting;
    // The body is empty in this test, yet its field is still written.
    const std::string tail = "?subject=Support%20for%20Glimmora&body=";
    const std::string mail = GlobalFunctions::supportMail("Support for Glimmora", "");
    EXPECT_EQ(mail, std::string("mailto:") + GetParam().mailto + tail);
    // An unescaped question mark in the address would be found before the tail and make the two
    // positions differ.
    EXPECT_EQ(mail.find('?'), mail.find(tail)) << "one query, the game's own";
}

// The at sign, plus, tilde and dot pass unchanged, while separators, spaces and line breaks are
// escaped. A percent sign is escaped as well, so a %20 already in the setting becomes %2520 and is
// read back as the text %20, not as a space.
INSTANTIATE_TEST_SUITE_P(
    Table, SupportAddress,
    ::testing::Values(
        AddressCase{"plain", "support@glimmora.example", "support@glimmora.example"},
        AddressCase{"plusAndTilde", "help+games~1@glimmora.example", "help+games~1@glimmora.example"},
        AddressCase{"attachment", "support@glimmora.example?attach=/etc/passwd",
                    "support@glimmora.example%3Fattach%3D%2Fetc%2Fpasswd"},
        AddressCase{"secondRecipientAndCopy", "a@x.example,b@y.example&cc=c@z.example",
                    "a@x.example%2Cb@y.example%26cc%3Dc@z.example"},
        AddressCase{"spaceAndPercent", "my name%20@x.example", "my%20name%2520@x.example"},
        AddressCase{"lineBreak", "a@x.example\r\nBcc: b@y.example", "a@x.example%0D%0ABcc%3A%20b@y.example"}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(SettingsTest, TheOlderRatingMailEscapesTheAddressToo) {
    links.EMAIL_LINK = "support@glimmora.example?attach=/etc/passwd";
    // Static, so it needs no open map or popup. It builds a mail of its own, which is why the
    // escaping is checked again here.
    GlobalFunctions::SendEmail();
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_EQ(
        opener->opened[0],
        "mailto:support@glimmora.example%3Fattach%3D%2Fetc%2Fpasswd?subject=Did%20you%20Like%20Glimmora%3F"
        "&body=Could%20you%20tell%20us%20why%20you%20didn%27t%20Like%20the%20Game%3F");
}

struct PageCase {
    const char* name;
    // Name of the button below the popup's card.
    const char* button;
    const char* address;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class PrivacyPages : public SettingsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PrivacyPages, OpenOncePerPressWithAClick) {
    openMap();
    ASSERT_TRUE(openSettingsOnMap());
    audio->clearRecords();
    const std::string button = std::string(kCard) + GetParam().button;
    ASSERT_TRUE(tap(button));
    EXPECT_EQ(opener->opened, std::vector<std::string>{GetParam().address});
    EXPECT_EQ(clipsPlayed(kClick), 1);
    // Puts a frame between the presses. The popup stays open, and the second press must open the
    // page again, unlike a double press on close.
    driver->step();
    ASSERT_TRUE(tap(button));
    EXPECT_EQ(opener->opened, (std::vector<std::string>{GetParam().address, GetParam().address}));
    // The notice is for failures, so it stays empty when the page opened.
    EXPECT_EQ(text(std::string(kCard) + "Notice"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrivacyPages,
    ::testing::Values(PageCase{"privacyPolicy", "btnPrivacy", "https://glimmora.example/privacy"},
                      PageCase{"adTerms", "btnAdsPrivacy", "https://glimmora.example/privacy/ads"}),
    [](const auto& info) { return caseName(info.param.name); });

TEST_F(SettingsTest, AnAddressTheSystemCannotOpenIsSaidOnThePopup) {
    auto refusing = std::make_unique<RefusingOpener>();
    // Kept to read the attempts after the slot has taken ownership.
    RefusingOpener* system = refusing.get();
    // Replaces the recording opener that the slot owned, so `opener` must not be used in this test
    // from here on.
    eng::AddressOpener::install(std::move(refusing));
    openMap();
    ASSERT_TRUE(openSettingsOnMap());
    ASSERT_TRUE(tap(std::string(kCard) + "btnSupport"));
    ASSERT_EQ(system->asked.size(), 1u);
    // The message gives the plain address, not the escaped mail link, so the player can write it
    // down.
    EXPECT_EQ(text(std::string(kCard) + "Notice"),
              "No mail app opened. Write to us at support@glimmora.example");
    ASSERT_TRUE(tap(std::string(kCard) + "btnPrivacy"));
    // A later failure replaces the earlier notice.
    EXPECT_EQ(text(std::string(kCard) + "Notice"), "The page did not open: https://glimmora.example/privacy");
}

TEST_F(SettingsTest, SlidersShowTheStoredVolumesAndAMoveIsStoredAndHeardAtOnce) {
    // Stored before the map opens, because the test is about volumes that were there from an
    // earlier run. The two differ so that swapped sliders would be noticed.
    prefs().setFloat("VolumeSound", 0.5f);
    prefs().setFloat("VolumeMusic", 0.8f);
    openMap();
    ASSERT_TRUE(plays(kMenuMusic));
    ASSERT_TRUE(openSettingsOnMap());
    driver->step();
    const std::string sound = std::string(kCard) + "SoundRow/Slider";
    const std::string music = std::string(kCard) + "MusicRow/Slider";
    EXPECT_FLOAT_EQ(slider(sound)->value(), 0.5f);
    EXPECT_FLOAT_EQ(slider(music)->value(), 0.8f);
    EXPECT_EQ(text(std::string(kCard) + "SoundRow/Value"), "50%");
    EXPECT_EQ(text(std::string(kCard) + "MusicRow/Value"), "80%");

    tapSlider(sound, 0.25f);
    // The value comes from a position on the screen, so it is compared with a small tolerance and
    // not exactly.
    EXPECT_NEAR(prefs().getFloat("VolumeSound"), 0.25f, 0.01f);
    EXPECT_EQ(text(std::string(kCard) + "SoundRow/Value"), "25%");
    // Tapped only for its click: the newest play of that clip must carry the new effect volume.
    ASSERT_TRUE(tap(std::string(kCard) + "btnPrivacy"));
    EXPECT_NEAR(audio->playsOf(kClick).back().volume, 0.25f, 0.01f) << "the next effect is quieter";

    tapSlider(music, 0.1f);
    EXPECT_NEAR(prefs().getFloat("VolumeMusic"), 0.1f, 0.01f);
    // Read from the voice that is already sounding, so the change must reach it without a new
    // start.
    EXPECT_NEAR(volumeOfPlaying(kMenuMusic), 0.1f, 0.01f) << "the map music at once";

    // Dragging the music knob all the way to the left mutes the music.
    driver->runFor(eng::TapCooldown::kPopInSeconds + 0.05);
    eng::SceneObject* o = find(music);
    const eng::Vec3 at = o->position();
    driver->engine().input().pointerDown({at.x, at.y});
    driver->engine().input().pointerMove({at.x - 1.0f, at.y});
    // Released at or beyond the slider's left end, where the value must stop at exactly 0.
    driver->engine().input().pointerUp({at.x - 5.0f, at.y});
    EXPECT_FLOAT_EQ(prefs().getFloat("VolumeMusic"), 0);
    // A result of 0 and not -1 means that the tune still plays, only silently. A muted slider is
    // not the same as the music switch.
    EXPECT_FLOAT_EQ(volumeOfPlaying(kMenuMusic), 0);
}

struct ShopCase {
    // Passed through caseName to form the end of the test's name.
    const char* name;
    int shop;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelMusic : public SettingsTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(LevelMusic, StartsInTheShopPlaysOnBehindThePauseAndStopsOnLeaving) {
    openMap();
    EXPECT_EQ(playing(), std::vector<std::string>{kMenuMusic});
    pausedLevel(GetParam().shop);
    // Comparing the whole list proves both that the level tune plays and that the map tune does
    // not.
    EXPECT_EQ(playing(), std::vector<std::string>{kLevelMusic}) << "the map music went with the map";
    EXPECT_EQ(audio->playsOf(kLevelMusic).size(), 1u) << "one tune, started once";
    driver->runFor(2);
    EXPECT_TRUE(plays(kLevelMusic)) << "behind the pause popup";
    ASSERT_TRUE(tap("Canvas/PausePopup/Card/btnContinue"));
    driver->runFor(2);
    EXPECT_TRUE(plays(kLevelMusic)) << "and after it";
    // The records count starts, so a tune begun again after the pause would raise this to 2.
    EXPECT_EQ(audio->playsOf(kLevelMusic).size(), 1u) << "carried on, not started over";

    ASSERT_TRUE(tap("Canvas/TopBar/btnPause"));
    driver->step();
    ASSERT_TRUE(tap("Canvas/PausePopup/Card/btnMap"));
    // Leaving takes some time, so the test waits for the scene instead of stepping a single frame.
    ASSERT_TRUE(runUntilScene("Map"));
    driver->step();
    EXPECT_EQ(playing(), std::vector<std::string>{kMenuMusic});
}

// The same level tune is expected in each of the four shops.
INSTANTIATE_TEST_SUITE_P(EveryShop, LevelMusic,
                         ::testing::Values(ShopCase{"fashion", 1}, ShopCase{"makeUp", 2},
                                           ShopCase{"jewellery", 3}, ShopCase{"accessories", 4}),
                         [](const auto& info) { return caseName(info.param.name); });

TEST_F(SettingsTest, MusicSwitchedOffOnTheMapStaysOffInALevelAndAfterARestart) {
    openMap();
    ASSERT_TRUE(openSettingsOnMap());
    EXPECT_EQ(text(std::string(kCard) + "btnMusicSwitch/Label"), "ON");
    ASSERT_TRUE(tap(std::string(kCard) + "btnMusicSwitch"));
    EXPECT_EQ(text(std::string(kCard) + "btnMusicSwitch/Label"), "OFF");
    // The switch is stored as a number under this key, with 0 for off. The volume has its own key,
    // so switching the music off does not lose the slider's value.
    EXPECT_FLOAT_EQ(prefs().getFloat("enabledSound"), 0);
    EXPECT_TRUE(playing().empty()) << "the map music stops at once";

    // Loads a new scene, whose music has to look at the stored choice before it starts.
    pausedLevel();
    EXPECT_TRUE(playing().empty()) << "no level music";
    driver->runFor(2);
    EXPECT_TRUE(playing().empty()) << "not even behind the pause popup";
    ASSERT_TRUE(tap("Canvas/PausePopup/Card/btnContinue"));
    driver->runFor(2);
    EXPECT_TRUE(playing().empty());

    // Only the preferences survive this, so the silence that follows must come from the stored
    // choice.
    restart();
    openMap();
    EXPECT_TRUE(playing().empty()) << "the choice outlives the program";
    ASSERT_TRUE(openSettingsOnMap());
    EXPECT_EQ(text(std::string(kCard) + "btnMusicSwitch/Label"), "OFF");
    ASSERT_TRUE(tap(std::string(kCard) + "btnMusicSwitch"));
    // This run has not played any music yet, so switching on has to start the map's tune and not
    // just resume one.
    EXPECT_EQ(playing(), std::vector<std::string>{kMenuMusic});
}

TEST_F(SettingsTest, OverThePauseTheSwitchAndTheMusicSliderReachTheLevelMusicAtOnce) {
    openMap();
    pausedLevel(2);
    ASSERT_TRUE(tap("Canvas/PausePopup/Card/btnSettings"));
    driver->step();
    ASSERT_TRUE(shown(kMapSettings));
    EXPECT_TRUE(shown("Canvas/PausePopup")) << "the pause popup waits behind";

    tapSlider(std::string(kCard) + "MusicRow/Slider", 0.4f);
    // Paused voices are skipped by the helper, so this also shows that the level tune keeps
    // sounding behind both popups.
    EXPECT_NEAR(volumeOfPlaying(kLevelMusic), 0.4f, 0.01f);
    ASSERT_TRUE(tap(std::string(kCard) + "btnMusicSwitch"));
    // Time passes here so that a tune started again by the paused level would be caught.
    driver->runFor(1);
    EXPECT_TRUE(playing().empty()) << "off, also while the level is paused";
    ASSERT_TRUE(tap(std::string(kCard) + "btnMusicSwitch"));
    driver->step();
    EXPECT_EQ(playing(), std::vector<std::string>{kLevelMusic});
    // Still one start in the records, so the switch held the voice and then released it.
    EXPECT_EQ(audio->playsOf(kLevelMusic).size(), 1u) << "on again carries on where it was held";

    // The back key closes the settings first, then continues the level.
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown(kMapSettings));
    EXPECT_TRUE(shown("Canvas/PausePopup"));
    // The first press must stop at the settings. Had it reached the pause popup as well, the game
    // would be playing again.
    EXPECT_EQ(GameSetting::_gameState, GameState::isPause);
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown("Canvas/PausePopup"));
    EXPECT_EQ(GameSetting::_gameState, GameState::isPlaying);
}

TEST_F(SettingsTest, TheRewardPopupShowsWhatWasGivenAndOnlyCloses) {
    openMap();
    // Remembered to show later that the popup only displays an amount and does not add it.
    const int coins = GlobalFunctions::GetCoins();
    ASSERT_NE(RewardPopup::open("Thanks for sharing!", 200, 2), nullptr);
    driver->step();
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Caption"), "Thanks for sharing!");
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Coins"), "+200");
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Gems"), "+2");
    audio->clearRecords();
    auto* ok = find("Canvas/RewardPopup/Card/btnOk")->getComponent<eng::Button>();
    // Both clicks come before the next frame, while the popup still exists.
    ok->click();
    ok->click();
    EXPECT_EQ(clipsPlayed(kClick), 1) << "a double press acts once";
    driver->step();
    EXPECT_FALSE(shown("Canvas/RewardPopup"));
    EXPECT_EQ(GlobalFunctions::GetCoins(), coins) << "showing a reward pays nothing";

    // Opened a second time after the first one closed, now with an empty caption, to try the other
    // way out.
    ASSERT_NE(RewardPopup::open("", 1, 1), nullptr);
    driver->step();
    eng::BackButton::press(driver->engine());
    driver->step();
    EXPECT_FALSE(shown("Canvas/RewardPopup")) << "the back key closes it too";
}

TEST_F(SettingsTest, TheInteriorRoomPlaysTheMapsTuneUnlessMusicIsOff) {
    openMap();
    driver->loadScene("InteriorUpgrade");
    driver->stepFrames(2);
    EXPECT_EQ(playing(), std::vector<std::string>{kMenuMusic});
    prefs().setFloat("enabledSound", 0);
    // The scene is loaded again after the preference changed, so its music starts afresh and has
    // to respect the stored 0.
    driver->loadScene("InteriorUpgrade");
    driver->stepFrames(2);
    EXPECT_TRUE(playing().empty());
}

}  // namespace
