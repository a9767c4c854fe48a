// Sound sources on the silent audio system: what a source starts, how long it plays, and how pause,
// volume and the object's life steer it.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"

namespace {

using eng::AudioClip;
using eng::AudioSource;
using eng::SilentAudioSystem;

// A clip of the given length; the samples do not matter to the silent system.
AudioClip clipOf(const char* name, double seconds) {
    // At 1000 samples a second each sample stands for a millisecond, so 0.5 s becomes 500 samples.
    return AudioClip::fromSamples(name, 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.5f));
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        auto silent = std::make_unique<SilentAudioSystem>();
        // The raw pointer is taken before the move hands ownership to the slot. It is valid only
        // while that system stays installed, so a test that installs another must point `audio` at
        // the new one.
        audio = silent.get();
        eng::AudioSystem::install(std::move(silent));
        source = engine.create("Speaker")->addComponent<AudioSource>();
        source->setClip(clipOf("Sound/half_second", 0.5));
    }
    void TearDown() override {
        eng::AudioSystem::install(nullptr);
        eng::log::setEcho(true);
    }

    // Time moves in frames of 0.01 s, so the tolerance of 0.011 used in the tests is one frame and
    // a little rounding.
    eng::HeadlessDriver driver{eng::HeadlessDriver::Options{.frameSeconds = 0.01}};
    // Bound to the driver's engine, so it must be declared after `driver`.
    eng::Engine& engine = driver.engine();
    SilentAudioSystem* audio = nullptr;  // owned by the process-wide slot
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlayRecordsClipSettingsAndTime) {
    // Lets some game time pass first, so that the recorded start time can be told from zero.
    driver.runFor(0.25);
    source->setVolume(0.3f);
    source->setPitch(1.5f);
    source->setLoop(true);
    source->play();

    ASSERT_EQ(audio->plays().size(), 1u);
    const auto& p = audio->plays().front();
    EXPECT_EQ(p.clip, "Sound/half_second");
    EXPECT_FLOAT_EQ(p.volume, 0.3f);
    EXPECT_FLOAT_EQ(p.pitch, 1.5f);
    EXPECT_TRUE(p.loop);
    EXPECT_NEAR(p.gameTime, 0.25, 0.011);
    EXPECT_EQ(p.voice, source->voice());
}

// Both times are seconds since `play`; the sound must end between them.
struct LengthCase {
    float pitch;
    double stillPlayingAt;
    double finishedBy;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const LengthCase& c, std::ostream* os) {
    *os << "pitch " << c.pitch;
}

// Takes the parameter interface and not `TestWithParam`, which would bring in a second
// `testing::Test` base beside the fixture's.
class OneShotLength : public AudioSourceTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(OneShotLength, EndsAfterTheClipAtItsPitch) {
    const LengthCase c = GetParam();
    source->setPitch(c.pitch);
    source->play();
    driver.runFor(c.stillPlayingAt);
    EXPECT_TRUE(source->isPlaying());
    // `runFor` takes a span and not a point in time, so only the difference is run: 0.45 s and
    // then 0.10 s reach 0.55 s.
    driver.runFor(c.finishedBy - c.stillPlayingAt);
    EXPECT_FALSE(source->isPlaying());
}

// The 0.5 s clip lasts 0.5 divided by the pitch: 0.5 s, 0.25 s and 1 s. Each case checks 0.05 s,
// or five frames, either side of that.
INSTANTIATE_TEST_SUITE_P(Pitches, OneShotLength,
                         ::testing::Values(LengthCase{1.0f, 0.45, 0.55}, LengthCase{2.0f, 0.2, 0.3},
                                           LengthCase{0.5f, 0.95, 1.05}));

TEST_F(AudioSourceTest, LoopPlaysPastTheEndOfItsClip) {
    source->setLoop(true);
    source->play();
    // Three seconds are six times the clip's length.
    driver.runFor(3);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayingAgainCutsTheFirstSoundOff) {
    source->play();
    // Kept now, because after the second `play` the source answers with its new voice.
    eng::VoiceId first = source->voice();
    source->setClip(clipOf("Sound/second", 0.5));
    source->play();
    EXPECT_FALSE(audio->isPlaying(first));
    // Comparing the whole list also shows that nothing besides the second clip is left sounding.
    EXPECT_EQ(audio->playingClips(), std::vector<std::string>{"Sound/second"});
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumeCarriesOn) {
    source->play();
    driver.runFor(0.2);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    // The pause is longer than the clip, so the sound would be over by the resume if paused time
    // counted.
    driver.runFor(2);
    source->resume();
    driver.runFor(0.25);
    EXPECT_TRUE(source->isPlaying()) << "0.45 s of a 0.5 s clip have played";
    driver.runFor(0.1);
    EXPECT_FALSE(source->isPlaying());
}

// Covers a resume before anything has played and one during play. Neither may start a sound, so
// the only recorded play is the one asked for.
TEST_F(AudioSourceTest, ResumeWithoutPauseChangesNothing) {
    source->resume();
    EXPECT_TRUE(audio->plays().empty());
    source->play();
    source->resume();
    EXPECT_EQ(audio->plays().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeChangeIsHeardAtOnceAndClamped) {
    source->setLoop(true);
    source->play();
    source->setVolume(0.4f);
    EXPECT_FLOAT_EQ(audio->voice(source->voice())->volume, 0.4f);
    source->setVolume(7);
    EXPECT_FLOAT_EQ(audio->voice(source->voice())->volume, 1.0f);
    // `plays()` keeps the settings a sound started with, while `voice()` shows the current ones;
    // the later 0.4 must not alter the record.
    EXPECT_FLOAT_EQ(audio->plays().front().volume, 1.0f) << "started at full volume";
}

TEST_F(AudioSourceTest, SwitchingTheObjectOffOrDestroyingItStopsTheSound) {
    source->setLoop(true);
    source->play();
    // The id is saved first so that the system can be asked about the voice itself, whatever the
    // source then reports.
    eng::VoiceId voice = source->voice();
    source->object().setActive(false);
    EXPECT_FALSE(audio->isPlaying(voice));

    auto* other = engine.create("Other")->addComponent<AudioSource>();
    other->setClip(clipOf("Sound/other", 1));
    other->setLoop(true);
    other->play();
    // Here saving the id is essential, as the source goes away with its object.
    voice = other->voice();
    eng::destroy(other->objectPtr());
    EXPECT_FALSE(audio->isPlaying(voice));
}

TEST_F(AudioSourceTest, NothingStartsWithoutAClipOrOnAHiddenObject) {
    source->setClip({});
    source->play();
    EXPECT_FALSE(source->isPlaying());
    source->setClip(clipOf("Sound/x", 1));
    // The clip is valid now, so the inactive object is the only thing that can prevent the start.
    source->object().setActive(false);
    source->play();
    EXPECT_TRUE(audio->plays().empty());
}

TEST_F(AudioSourceTest, PauseAllStopsTheClockButNotThePlayingState) {
    source->play();
    driver.runFor(0.2);
    audio->pauseAll();
    driver.runFor(5);
    // This differs from the source's own pause, which makes `isPlaying` false.
    EXPECT_TRUE(source->isPlaying()) << "held with everything, it carries on afterwards";
    // The 5 s spent paused have not moved the position from 0.2 s. The 0.35 s run after the resume
    // bring it to 0.55 s, past the end of the clip.
    EXPECT_NEAR(audio->voice(source->voice())->position, 0.2, 0.011);
    audio->resumeAll();
    driver.runFor(0.35);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SourcePausedBeforePauseAllStaysPausedAfterResumeAll) {
    source->setLoop(true);
    source->play();
    source->pause();
    // Pausing and resuming everything must not clear the source's own pause, though the voice was
    // held by both for a while.
    audio->pauseAll();
    audio->resumeAll();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
}

TEST_F(AudioSourceTest, AReplacedSystemForgetsTheOldVoices) {
    source->setLoop(true);
    source->play();
    auto fresh = std::make_unique<SilentAudioSystem>();
    SilentAudioSystem* next = fresh.get();
    eng::AudioSystem::install(std::move(fresh));
    // `audio` follows the replacement, since the old system is no longer the one in use.
    audio = next;

    auto* other = engine.create("Other")->addComponent<AudioSource>();
    other->setClip(clipOf("Sound/other", 1));
    other->setLoop(true);
    // The new system has a voice of its own before the old source is asked or stopped, so a stale
    // id mistaken for a current one would show up below.
    other->play();
    EXPECT_FALSE(source->isPlaying());
    source->stop();  // must not stop the new system's voice
    EXPECT_TRUE(other->isPlaying());
}

TEST(ClipLibraryTest, LoadsByPathAndReportsAMissingPathOnce) {
    eng::log::setEcho(false);
    eng::log::clearHistory();
    // The library is shared by the whole process, so it is emptied before and after to keep other
    // tests' clips out and this one's from staying.
    eng::ClipLibrary::clear();
    eng::ClipLibrary::add(clipOf("Sound/here", 0.1));
    EXPECT_EQ(eng::ClipLibrary::load("Sound/here").name(), "Sound/here");
    EXPECT_TRUE(eng::ClipLibrary::load("Sound/nowhere").empty());
    // The repeat is deliberate: it must fail as the first did but add no second log line.
    EXPECT_TRUE(eng::ClipLibrary::load("Sound/nowhere").empty());
    size_t lines = 0;
    // Counts only the lines that name the path, so unrelated messages do not disturb the result.
    for (const std::string& line : eng::log::history())
        if (line.find("Sound/nowhere") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    eng::ClipLibrary::clear();
    eng::log::setEcho(true);
}

}  // namespace
