// The synthesised clip table: every clip the game names is there, sounds, has its length, and the
// looping ones join up without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "content/sound/EffectClips.h"
#include "content/sound/MusicClips.h"
#include "content/sound/SoundPaths.h"
#include "content/sound/SoundTable.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "game/audio/SoundManager.h"

namespace {

// Fills the shared clip library once for a whole suite rather than for each test. The
// parameterised suites derived from it run the same set-up again for themselves, so none depends
// on which suite ran before.
class SoundTableTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        eng::log::setEcho(false);
        // The library is global: clips left by another suite would upset the exact count below, so
        // it is emptied before the table goes in.
        eng::ClipLibrary::clear();
        SoundTable::synthesise();
    }
    static void TearDownTestSuite() {
        eng::ClipLibrary::clear();
        eng::log::setEcho(true);
    }
};

// The root mean square is the clip's average loudness, whatever the sign of its samples: a steady
// 0.5 and a steady -0.5 both give 0.5. An empty clip gives 0 instead of dividing by zero.
double rms(const eng::AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples()) sum += static_cast<double>(s) * s;
    return clip.sampleCount() ? std::sqrt(sum / clip.sampleCount()) : 0;
}

struct ClipCase {
    const char* path;
    double seconds;  // the clip's length
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.path;
}

class EveryClip : public SoundTableTest, public ::testing::WithParamInterface<ClipCase> {};

// Presence is asserted first, since the length and loudness of an empty clip would only add
// misleading failures. Length may be off by a millisecond, which leaves room for rounding to whole
// samples.
TEST_P(EveryClip, IsThereAudibleAndOfItsLength) {
    const ClipCase c = GetParam();
    eng::AudioClip clip = eng::ClipLibrary::load(c.path);
    ASSERT_FALSE(clip.empty()) << c.path;
    EXPECT_NEAR(clip.duration(), c.seconds, 0.001) << c.path;
    // Loudness is judged over the whole clip, so one loud click in a silent clip does not pass as
    // sound.
    EXPECT_GT(rms(clip), 0.02) << c.path << " is too quiet to hear";
    float peak = 0;
    for (float s : clip.samples()) peak = std::max(peak, std::abs(s));
    // The peak is the largest distance from zero on either side. The added 1e-4 forgives float
    // rounding in a clip scaled to exactly 0.8.
    EXPECT_LE(peak, 0.8f + 1e-4f) << c.path << " would clip when mixed";
}

// A clip's length is pinned here by hand, so changing its synthesis means changing its row. The
// two music lengths come from 16 beats: 16 * 60 / 120 = 8 s, and 16 * 60 / 132 is about 7.27 s.
INSTANTIATE_TEST_SUITE_P(
    Table, EveryClip,
    ::testing::Values(ClipCase{SoundPaths::ButtonClick, 0.07}, ClipCase{SoundPaths::ButtonPlay, 0.35},
                      ClipCase{SoundPaths::TapFood, 0.13}, ClipCase{SoundPaths::MaterialOther, 0.12},
                      ClipCase{SoundPaths::Meat, 0.19}, ClipCase{SoundPaths::Cheese, 0.15},
                      ClipCase{SoundPaths::Salad, 0.16}, ClipCase{SoundPaths::Tomato, 0.16},
                      ClipCase{SoundPaths::Cash, 0.45}, ClipCase{SoundPaths::CashRegister, 0.8},
                      ClipCase{SoundPaths::CollectGem, 0.55}, ClipCase{SoundPaths::DoneDrink, 0.6},
                      ClipCase{SoundPaths::RecycleBin, 0.5}, ClipCase{SoundPaths::BuyTime, 0.35},
                      ClipCase{SoundPaths::ClickCoin, 0.1}, ClipCase{SoundPaths::Dish, 0.3},
                      ClipCase{SoundPaths::CircleTutorial, 0.4}, ClipCase{SoundPaths::GarbageThrow, 0.7},
                      ClipCase{SoundPaths::Cooking, 1.2}, ClipCase{SoundPaths::CookingDone, 0.7},
                      ClipCase{SoundPaths::BurnWarning, 0.26}, ClipCase{SoundPaths::CustomerHello, 0.45},
                      ClipCase{SoundPaths::CustomerAngry, 0.6}, ClipCase{SoundPaths::Footsteps, 0.6},
                      ClipCase{SoundPaths::Eat, 0.45}, ClipCase{SoundPaths::Drink, 0.4},
                      ClipCase{SoundPaths::WheelSpin, 0.12}, ClipCase{SoundPaths::LevelWon, 1.1},
                      ClipCase{SoundPaths::LevelLost, 1.0},
                      // Four bars of 4/4: at 120 and at 132 beats a minute.
                      ClipCase{SoundPaths::MenuMusic, 8.0},
                      ClipCase{SoundPaths::GameplayMusic, 16 * 60.0 / 132}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so a path such
        // as "Sound/tune" becomes "Sound_tune". Two paths that differ only in punctuation would
        // get the same name, which it rejects. The cast is needed because isalnum is undefined for
        // negative char values.
        std::string name = info.param.path;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); },
            '_');
        return name;
    });

TEST_F(SoundTableTest, NothingButTheTableIsInTheLibrary) {
    // The same number as the rows of the Table cases above: a clip added to the synthesis but not
    // to those rows fails here, so it cannot go untested.
    EXPECT_EQ(eng::ClipLibrary::size(), 31u);
}

class LoopSeam : public SoundTableTest, public ::testing::WithParamInterface<const char*> {};

// At the seam, the step from the last sample to the first is no bigger than the steps inside the
// clip: a cut there would click on every repeat.
TEST_P(LoopSeam, TheEndRunsIntoTheBeginning) {
    eng::AudioClip clip = eng::ClipLibrary::load(GetParam());
    const auto& s = clip.samples();
    // Guards front() and back() against an empty clip and makes sure there are steps inside it to
    // measure against.
    ASSERT_GT(s.size(), 2u);
    // The clip is its own yardstick: if its samples move by at most 0.1 from one to the next, a
    // jump of 0.3 from the last back to the first fails, while a noisier clip may have a larger
    // seam.
    float largestStep = 0;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Loops, LoopSeam,
                         ::testing::Values(SoundPaths::MenuMusic, SoundPaths::GameplayMusic,
                                           SoundPaths::Cooking, SoundPaths::Footsteps,
                                           SoundPaths::WheelSpin));

// Each clip is listed under the path its synthesis names it by, so the library finds what it plays.
TEST(SoundMakers, EveryClipIsListedUnderItsOwnName) {
    size_t count = 0;
    // A generic lambda, so it takes both lists even if their element types differ. The count runs
    // on across the two calls.
    auto check = [&](auto makers) {
        for (auto& m : makers) {
            EXPECT_EQ(m.make().name(), m.path);
            ++count;
        }
    };
    check(EffectClips::makers());
    check(MusicClips::makers());
    // Ties the lists of makers to the clips actually made, so a list that leaves one out is
    // noticed.
    EXPECT_EQ(count, EffectClips::make().size() + MusicClips::make().size());
}

// The fixture has already filled the library, so this call must report 0 and leave the stored clip
// equal to the one loaded before it.
TEST_F(SoundTableTest, ASecondRegistrationDoesNotSynthesiseAgain) {
    eng::AudioClip before = eng::ClipLibrary::load(SoundPaths::MenuMusic);
    EXPECT_EQ(SoundTable::synthesise(), 0);
    EXPECT_TRUE(eng::ClipLibrary::load(SoundPaths::MenuMusic) == before);
}

TEST_F(SoundTableTest, TheEffectPlayersTemplateHasEveryClipWired) {
    auto silent = std::make_unique<eng::SilentAudioSystem>();
    // The audio system takes ownership below; this plain pointer is kept to read the recorded
    // plays and is valid only until another system is installed.
    eng::SilentAudioSystem* audio = silent.get();
    eng::AudioSystem::install(std::move(silent));
    {
        // The inner block ends the driver and its engine while the silent audio system is still
        // installed; it is removed only afterwards.
        eng::HeadlessDriver driver;
        registerSounds(driver.engine());
        // The test creates no manager itself: after registerSounds, instance() has to supply one.
        SoundManager* m = SoundManager::instance();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->object().name(), "SoundManager");
        m->Sound_Register();
        m->Sound_CollectGem();
        // Plays are recorded in call order, so the first belongs to Sound_Register and the second
        // to Sound_CollectGem. at() fails the test with an exception if a call played nothing.
        EXPECT_EQ(audio->plays().at(0).clip, SoundPaths::CashRegister);
        EXPECT_EQ(audio->plays().at(1).clip, SoundPaths::CollectGem);
        // The two plays above prove only their own clips; this goes through the manager's clip
        // fields to find one left empty.
        for (const eng::AudioClip* clip :
             {&m->sound_tap_food, &m->sound_button_click, &m->sound_cash, &m->sound_doneDrink,
              &m->sound_RecycleBin, &m->sound_meat, &m->sound_cheese, &m->sound_salad, &m->sound_tomato,
              &m->sound_materialOther, &m->sound_register, &m->sound_buyTime, &m->sound_clickCoin,
              &m->sound_dish, &m->sound_circleTutorial, &m->sound_button_play, &m->soundCollectGem})
            EXPECT_FALSE(clip->empty());
    }
    eng::AudioSystem::install(nullptr);
}

}  // namespace
