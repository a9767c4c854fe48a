// The clip synthesiser: lengths, envelopes, pitch, loud peaks and the seam of looping clips.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/ClipSynth.h"

namespace {

using eng::ClipSynth;
using eng::Envelope;
using eng::Tone;
using eng::Wave;

// Returns the largest absolute sample in the half-open range from `from` up to `to`. `to` is cut
// to the clip's size, so a generous bound such as 10000 is fine for a shorter clip. A range that
// holds no samples gives 0.
float peakIn(const std::vector<float>& s, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// Upward zero crossings per second: the fundamental of a plain periodic wave.
double crossingsPerSecond(const eng::AudioClip& clip) {
    const auto& s = clip.samples();
    int crossings = 0;
    // A cycle counts once, on the step from below zero to zero or above. A wave that begins at
    // zero or above gets no count for its first rise, so callers need a tolerance of at least one
    // crossing.
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
    return crossings / clip.duration();
}

// No tone is added: the length comes from the constructor alone, 0.75 s at 8000 samples a second
// being 6000 samples.
TEST(AudioClipSynthTest, ClipHasTheAskedLengthAndName) {
    ClipSynth s(0.75, false, 8000);
    eng::AudioClip clip = s.finish("Sound/len");
    EXPECT_EQ(clip.name(), "Sound/len");
    EXPECT_EQ(clip.sampleCount(), 6000u);
    EXPECT_DOUBLE_EQ(clip.duration(), 0.75);
}

// Twelve notes up double the frequency, 69 to 81. Note 60 lies nine below 69, so 440 * 2^(-9/12)
// gives about 261.63.
TEST(AudioClipSynthTest, NotesFollowEqualTemperament) {
    EXPECT_FLOAT_EQ(ClipSynth::note(69), 440.0f);
    EXPECT_FLOAT_EQ(ClipSynth::note(81), 880.0f);
    EXPECT_NEAR(ClipSynth::note(60), 261.63f, 0.01f);
}

class WavePitch : public ::testing::TestWithParam<Wave> {};

// Turns the enum value into a test name by position, so the table must keep the order of `Wave`. A
// wave added to the suite needs its entry here too, or the index runs past the end.
std::string waveName(const ::testing::TestParamInfo<Wave>& info) {
    static const char* const names[] = {"Sine", "Square", "Triangle", "Saw", "Noise"};
    return names[static_cast<int>(info.param)];
}

TEST_P(WavePitch, EveryPeriodicWaveSoundsAtItsFrequency) {
    ClipSynth s(1.0);
    // This envelope has no attack, decay or release and holds full level, so the whole second
    // carries the wave and the crossings can be counted from end to end.
    s.add({.wave = GetParam(), .length = 1.0f, .frequency = 441, .envelope = Envelope{0, 0, 1, 0}});
    EXPECT_NEAR(crossingsPerSecond(s.finish("Sound/wave")), 441, 3);
}

// Noise is left out because it has no fundamental for the crossings to measure.
INSTANTIATE_TEST_SUITE_P(Waves, WavePitch,
                         ::testing::Values(Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw), waveName);

TEST(AudioClipSynthTest, SlideEndsAtItsTargetFrequency) {
    ClipSynth s(1.0);
    s.add({.length = 1.0f, .frequency = 200, .endFrequency = 800, .envelope = Envelope{0, 0, 1, 0}});
    eng::AudioClip clip = s.finish("Sound/slide");
    // A tenth of the sample rate is 0.1 s of sound. Over so short a part one crossing is worth 10
    // Hz, which is why the tolerances are wide.
    std::vector<float> firstTenth(clip.samples().begin(), clip.samples().begin() + clip.sampleRate() / 10);
    std::vector<float> lastTenth(clip.samples().end() - clip.sampleRate() / 10, clip.samples().end());
    auto rate = [&](const std::vector<float>& part) {
        // Wrapping the part as its own clip makes the count divide by 0.1 s and not by the whole
        // second.
        return crossingsPerSecond(eng::AudioClip::fromSamples("part", clip.sampleRate(), part));
    };
    // The pitch is already moving inside each window, so the means sit a little above 200 and a
    // little below 800.
    EXPECT_NEAR(rate(firstTenth), 215, 25);
    EXPECT_NEAR(rate(lastTenth), 760, 60);
}

TEST(AudioClipSynthTest, EnvelopeRisesHoldsAndIsSilentAfterItsRelease) {
    const int rate = 10000;
    // At 10000 samples a second the index is the time times 10000. The note starts at 1000, peaks
    // at 2000, reaches its sustain level at 3000, is let go at 4000 and is silent from 6000.
    ClipSynth s(1.0, false, rate);
    s.add({.wave = Wave::Square,
           .start = 0.1f,
           .length = 0.3f,
           .frequency = 100,
           .gain = 1,
           .envelope = Envelope{0.1f, 0.1f, 0.5f, 0.2f}});
    // Scaling the loudest sample to 1 lets the square wave's peaks be read directly as envelope
    // levels.
    std::vector<float> v = s.finish("Sound/env", 1.0f).samples();
    EXPECT_EQ(peakIn(v, 0, 1000), 0.0f) << "nothing before the start";
    // The attack takes 1000 samples, so 50 samples in it has reached only about 0.05.
    EXPECT_LT(peakIn(v, 1000, 1050), 0.1f) << "the attack begins quietly";
    EXPECT_NEAR(peakIn(v, 1950, 2050), 1.0f, 0.02f) << "loudest at the end of the attack";
    EXPECT_NEAR(peakIn(v, 3000, 4000), 0.5f, 0.02f) << "held at the sustain level";
    // The release ends at 6000; ten samples are left for rounding.
    EXPECT_EQ(peakIn(v, 6010, 10000), 0.0f) << "silent once released";
}

TEST(AudioClipSynthTest, FinishScalesTheLoudestSampleToThePeak) {
    ClipSynth s(0.2);
    // Two equal tones at gain 3 add up far beyond 1, so the sum has to be scaled down as a whole
    // to end at 0.6.
    s.add({.length = 0.2f, .frequency = 300, .gain = 3});
    s.add({.length = 0.2f, .frequency = 300, .gain = 3});
    std::vector<float> v = s.finish("Sound/loud", 0.6f).samples();
    EXPECT_NEAR(peakIn(v, 0, v.size()), 0.6f, 1e-5f);
    // With no tone there is no loudest sample to scale, and the clip must stay at zero.
    ClipSynth quiet(0.2);
    EXPECT_EQ(peakIn(quiet.finish("Sound/none").samples(), 0, 10000), 0.0f);
}

TEST(AudioClipSynthTest, ALoopWrapsTheTailOfItsLastNoteToItsBeginning) {
    auto lastNoteOver = [](bool loop) {
        ClipSynth s(1.0, loop, 1000);
        // The note runs from 0.9 s to 1.2 s in a clip of 1 s, so 0.2 s, or 200 samples at this
        // rate, lie past the end. They are the samples checked below.
        s.add({.wave = Wave::Square,
               .start = 0.9f,
               .length = 0.3f,
               .frequency = 50,
               .envelope = Envelope{0, 0, 1, 0}});
        return s.finish("Sound/tail", 1.0f).samples();
    };
    EXPECT_EQ(peakIn(lastNoteOver(false), 0, 200), 0.0f) << "a one-shot drops what runs past its end";
    EXPECT_NEAR(peakIn(lastNoteOver(true), 0, 200), 1.0f, 1e-5f) << "a loop hears it at its beginning";
}

TEST(AudioClipSynthTest, NoiseIsRepeatableAndALowPassDarkensIt) {
    auto burst = [](float cutoff) {
        ClipSynth s(0.5);
        s.add({.wave = Wave::Noise,
               .length = 0.5f,
               .gain = 1,
               .envelope = Envelope{0, 0, 1, 0},
               .cutoff = cutoff});
        return s.finish("Sound/noise").samples();
    };
    // Each call builds a new synthesiser, so equal samples show that the noise does not vary from
    // one instance to the next.
    EXPECT_EQ(burst(0), burst(0));
    // A darker noise changes less from one sample to the next.
    auto roughness = [](const std::vector<float>& v) {
        double sum = 0;
        for (size_t i = 1; i < v.size(); ++i) sum += std::abs(v[i] - v[i - 1]);
        return sum / v.size();
    };
    // Both bursts are finished to the same default peak, so the lower roughness comes from the
    // filter and not from a quieter clip.
    EXPECT_LT(roughness(burst(500)), roughness(burst(0)) * 0.5);
}

}  // namespace

namespace {

// A deferred clip is made once, on first use, by whichever thread asks first; every copy shares it.
TEST(DeferredAudioClip, IsMadeOnceOnFirstUseWhoeverAsks) {
    // Atomic because the maker may run on either thread. The maker holds it by reference, so it
    // has to outlive the first use of the clip.
    std::atomic<int> made{0};
    eng::AudioClip clip = eng::AudioClip::deferred("Sound/beep", [&made] {
        ++made;
        eng::ClipSynth s(0.1);
        s.add({.length = 0.1f, .frequency = 440, .gain = 0.5f});
        return s.finish("Sound/beep", 0.5f);
    });
    eng::AudioClip copy = clip;
    EXPECT_EQ(clip.name(), "Sound/beep");
    EXPECT_FALSE(clip.ready());
    EXPECT_EQ(made, 0) << "naming it makes nothing";
    // Two threads ask at once: one makes it, the other waits and sees the same samples.
    size_t seenByWorker = 0;
    // The worker asks through the copy while this thread asks through the original, so a single
    // making shows that the two share their samples.
    std::thread worker([&] { seenByWorker = copy.sampleCount(); });
    size_t seenHere = clip.samples().size();
    // `seenByWorker` is a plain variable and may be read only after the join.
    worker.join();
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip.ready());
    EXPECT_TRUE(copy == clip);
    EXPECT_GT(seenHere, 1000u);
    EXPECT_EQ(seenByWorker, seenHere);
    EXPECT_GT(clip.duration(), 0.09);
    EXPECT_EQ(clip.sampleRate(), copy.sampleRate());
    clip.samples();
    EXPECT_EQ(made, 1);
}

}  // namespace
