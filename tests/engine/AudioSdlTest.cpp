// The SDL_mixer system on SDL's dummy driver (a device that plays to nowhere at the real rate), and
// start-up without any device at all.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/SdlAudioSystem.h"
#include "engine/core/Log.h"

namespace {

using eng::SdlAudioSystem;
using eng::VoiceSettings;

// Makes a clip filled from end to end by one 440 Hz tone. The cast is needed because `length` is a
// float and a braced initialiser does not allow narrowing from double.
eng::AudioClip tone(const char* name, double seconds) {
    eng::ClipSynth s(seconds);
    s.add({.length = static_cast<float>(seconds), .frequency = 440, .gain = 0.5f});
    return s.finish(name);
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied before `setenv`, which may invalidate the pointer that `getenv`
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set leaves `old_` empty and is removed again.
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

  private:
    const char* name_;
    std::string old_;
};

// Polls every 5 ms and returns as soon as the condition holds, so a long limit costs time only on
// failure. The condition is tested before the clock, so it is asked at least once even with a
// limit of zero.
template <class Pred>
bool waitFor(Pred pred, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class AudioSdlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        std::string why;
        system = SdlAudioSystem::open(&why);
        // A failed assertion here skips the test body, which may therefore use `system` unchecked.
        ASSERT_TRUE(system) << "the dummy driver should always open: " << why;
    }
    void TearDown() override {
        // The device must be closed between tests, because a second one cannot be opened while the
        // first is held.
        system.reset();
        eng::log::setEcho(true);
    }

    // Set when the fixture is built, before `SetUp` opens the device. Declared ahead of `system`,
    // it is also restored after it.
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    std::unique_ptr<SdlAudioSystem> system;
};

TEST_F(AudioSdlTest, PlaysStopsAndCachesOneChunkPerPitch) {
    eng::AudioClip clip = tone("Sound/a", 1.0);
    // The settings are volume, pitch and loop. A looping voice cannot run out before the checks.
    eng::VoiceId v = system->play(clip, VoiceSettings{0.5f, 1.0f, true});
    ASSERT_FALSE(v.empty());
    EXPECT_TRUE(system->isPlaying(v));
    EXPECT_GT(system->deviceRate(), 0);

    system->play(clip, VoiceSettings{1, 1.5f, false});
    system->play(clip, VoiceSettings{1, 1.51f, false});  // the same pitch step
    // Three plays leave two chunks: one for pitch 1.0 and one shared by 1.5 and 1.51.
    EXPECT_EQ(system->cachedChunks(), 2u);

    system->stop(v);
    EXPECT_FALSE(system->isPlaying(v));
}

TEST_F(AudioSdlTest, AOneShotEndsByItself) {
    eng::VoiceId v = system->play(tone("Sound/short", 0.05), VoiceSettings{});
    ASSERT_FALSE(v.empty());
    // The dummy device plays in real time, so the 0.05 s clip needs a real wait; 3 s leaves room
    // for a busy machine.
    EXPECT_TRUE(waitFor([&] { return !system->isPlaying(v); }, std::chrono::seconds(3)));
}

// A voice has its own pause beside the one for the whole system, and it sounds only when neither
// holds it. The voices loop, so none can end by itself and blur the result.
TEST_F(AudioSdlTest, PauseResumeAndPauseAllKeepEachVoicesOwnState) {
    eng::AudioClip clip = tone("Sound/loop", 0.5);
    eng::VoiceId held = system->play(clip, VoiceSettings{1, 1, true});
    eng::VoiceId running = system->play(clip, VoiceSettings{1, 1, true});
    system->pause(held);
    EXPECT_FALSE(system->isPlaying(held));

    system->pauseAll();
    EXPECT_TRUE(system->allPaused());
    // A voice started during the general pause has no pause of its own, so `resumeAll` must set it
    // going.
    eng::VoiceId startedWhileAway = system->play(clip, VoiceSettings{1, 1, true});
    system->resumeAll();

    EXPECT_FALSE(system->isPlaying(held)) << "its own pause outlasts the app's";
    EXPECT_TRUE(system->isPlaying(running));
    EXPECT_TRUE(system->isPlaying(startedWhileAway));
    system->resume(held);
    EXPECT_TRUE(system->isPlaying(held));
}

TEST_F(AudioSdlTest, ALoopChangesPitchAndVolumeWhilePlaying) {
    eng::VoiceId v = system->play(tone("Sound/wheel", 0.2), VoiceSettings{1, 1, true});
    system->setPitch(v, 2.0f);
    system->setVolume(v, 0.25f);
    EXPECT_TRUE(system->isPlaying(v));
    // Pitch 2.0 adds a second chunk beside the one for 1.0, while the change of volume adds none.
    EXPECT_EQ(system->cachedChunks(), 2u);
}

TEST_F(AudioSdlTest, FullChannelsDropExtraSoundsWithOneLogLine) {
    // Clears earlier lines so that the count below covers these plays only.
    eng::log::clearHistory();
    eng::AudioClip clip = tone("Sound/many", 0.5);
    // Looping voices keep every channel taken, so the next two plays find none free and return an
    // empty id.
    for (int i = 0; i < SdlAudioSystem::kChannels; ++i)
        ASSERT_FALSE(system->play(clip, VoiceSettings{1, 1, true}).empty());
    EXPECT_TRUE(system->play(clip, VoiceSettings{1, 1, true}).empty());
    EXPECT_TRUE(system->play(clip, VoiceSettings{1, 1, true}).empty());
    EXPECT_EQ(eng::log::history().size(), 1u);
}

TEST_F(AudioSdlTest, OnlyOneDeviceAtATime) {
    std::string why;
    // The fixture already holds the device, so this second opening must fail and give its reason.
    EXPECT_FALSE(SdlAudioSystem::open(&why));
    EXPECT_FALSE(why.empty());
}

TEST(AudioDeviceTest, OpensTheDummyDeviceAsTheGamesSystem) {
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    eng::log::setEcho(false);
    EXPECT_TRUE(eng::openAudioDevice());
    EXPECT_EQ(eng::AudioSystem::instance().backendName(), "sdl_mixer");
    // Closing puts the silent system back in the process-wide slot, so later tests do not inherit
    // the device.
    eng::closeAudioDevice();
    EXPECT_EQ(eng::AudioSystem::instance().backendName(), "silent");
    eng::log::setEcho(true);
}

TEST(AudioDeviceTest, WithoutADeviceTheGameRunsSilentWithOneLogLine) {
    // SDL knows no driver of this name, so opening fails in the same way on a machine that has a
    // sound card.
    ScopedEnv driver{"SDL_AUDIODRIVER", "no-such-driver"};
    eng::log::setEcho(false);
    eng::log::clearHistory();
    EXPECT_FALSE(eng::openAudioDevice());
    EXPECT_EQ(eng::AudioSystem::instance().backendName(), "silent");
    // Asserted and not just expected, because `front()` on an empty history is undefined.
    ASSERT_EQ(eng::log::history().size(), 1u);
    EXPECT_NE(eng::log::history().front().find("runs silent"), std::string::npos);
    // Playing on the fallback is harmless.
    EXPECT_FALSE(eng::AudioSystem::instance().play(tone("Sound/x", 0.1), VoiceSettings{}).empty());
    eng::closeAudioDevice();
    eng::log::setEcho(true);
}

}  // namespace
