/*
 * Renders two four-bar tunes from constexpr note tables into audio clips. render() turns a table's
 * tempo into a beat length, sizes one ClipSynth for the whole loop, and has the melody, bass and
 * drum passes add their tones to it before finish() yields the clip. The passes share only that
 * synth and the beat grid, so each computes its start times from zero. makers() wraps the renders
 * as closures to run later, while make() runs them at once.
 */
#include "content/sound/MusicClips.h"

#include <array>

#include "content/sound/SoundPaths.h"
#include "engine/audio/ClipSynth.h"

namespace {

using eng::ClipSynth;
using eng::Envelope;
using eng::Tone;
using eng::Wave;

// Lies outside the MIDI note range of 0 to 127, so it cannot be mistaken for a pitch.
constexpr int kRest = -1;
constexpr int kBars = 4;
constexpr int kEighthsPerBar = 8;
constexpr int kBassPerBar = 4;

// The arrays hold 32 melody entries and 16 bass entries. A shorter list still compiles, but the
// tail is filled with note 0, which is played, not with kRest.
struct Tune {
    const char* path;
    float bpm;
    std::array<int, kBars * kEighthsPerBar> melody;  // MIDI notes in eighths
    std::array<int, kBars * kBassPerBar> bass;       // MIDI notes in quarters (or eighths when bouncy)
    Wave lead;
    bool bouncyBass;  // bass in eighths, low and high octave
    bool backbeat;    // kick on every beat and a snare on two and four
};

// C - Am - F - G, strolling.
constexpr Tune kMapTune{
    SoundPaths::MenuMusic,
    120,
    {76, 79, 84, 79, 76, 79, 81, 79, 76, 81, 84, 81, 83, 81, 79, 76,
     77, 81, 84, 81, 86, 84, 81, 77, 79, 83, 86, 83, 79, 81, 83, kRest},
    {48, 55, 60, 55, 45, 52, 57, 52, 41, 48, 53, 48, 43, 50, 55, 50},
    Wave::Triangle,
    false,
    false,
};

// G - Em - C - D, busier for the shops.
constexpr Tune kShopTune{
    SoundPaths::GameplayMusic,
    132,
    {74, 79, 83, 79, 86, 83, 79, 83, 76, 79, 83, 88, 86, 83, 79, 76,
     84, 83, 81, 79, 76, 79, 84, 88, 86, 84, 83, 81, 78, 81, 86, kRest},
    {43, 43, 43, 43, 40, 40, 40, 40, 48, 48, 48, 48, 50, 50, 50, 50},
    Wave::Square,
    true,
    true,
};

void addMelody(ClipSynth& s, const Tune& tune, float eighth) {
    constexpr Envelope kLead{0.005f, 0.06f, 0.55f, 0.05f};
    const bool square = tune.lead == Wave::Square;
    for (size_t i = 0; i < tune.melody.size(); ++i) {
        if (tune.melody[i] == kRest) continue;
        // At 120 bpm an eighth is 0.25 s, so entry 4 starts at 1.0 s and sounds for 0.175 s. The
        // square lead gets a lower gain because it sounds louder than a triangle of equal
        // amplitude.
        s.add({.wave = tune.lead,
               .start = eighth * i,
               .length = eighth * 0.7f,
               .frequency = ClipSynth::note(tune.melody[i]),
               .gain = square ? 0.12f : 0.22f,
               .envelope = kLead,
               .duty = 0.25f});
    }
}

void addBass(ClipSynth& s, const Tune& tune, float beat) {
    constexpr Envelope kBass{0.005f, 0.1f, 0.6f, 0.06f};
    for (size_t i = 0; i < tune.bass.size(); ++i) {
        int root = tune.bass[i];
        // One entry still covers a whole beat here: it is struck twice, the second time 12
        // semitones up. Root 43 plays as 43 on the beat and 55 half a beat later.
        if (tune.bouncyBass) {
            for (int half = 0; half < 2; ++half)
                s.add({.wave = Wave::Triangle,
                       .start = beat * (i + 0.5f * half),
                       .length = beat * 0.35f,
                       .frequency = ClipSynth::note(root + 12 * half),
                       .gain = 0.35f,
                       .envelope = kBass});
        } else {
            s.add({.wave = Wave::Triangle,
                   .start = beat * i,
                   .length = beat * 0.75f,
                   .frequency = ClipSynth::note(root),
                   .gain = 0.35f,
                   .envelope = kBass});
        }
    }
}

void addDrums(ClipSynth& s, const Tune& tune, float beat) {
    constexpr Envelope kHit{0.001f, 0.04f, 0.2f, 0.05f};
    const int beats = kBars * 4;
    for (int b = 0; b < beats; ++b) {
        float t = beat * b;
        // Beats count from zero, so without a backbeat the kick falls on the first and third beat
        // of a bar, and the odd numbers below are beats two and four.
        bool kick = tune.backbeat || b % 2 == 0;
        if (kick)
            s.add({.start = t,
                   .length = 0.06f,
                   .frequency = 130,
                   .endFrequency = 45,
                   .gain = 0.45f,
                   .envelope = kHit});
        if (tune.backbeat && b % 2 == 1)
            s.add({.wave = Wave::Noise,
                   .start = t,
                   .length = 0.06f,
                   .gain = 0.18f,
                   .envelope = kHit,
                   .cutoff = 3500});
        // An off-beat tick; the last one starts at beat 15.5, inside the 16-beat loop.
        s.add({.wave = Wave::Noise,
               .start = t + beat * 0.5f,
               .length = 0.015f,
               .gain = 0.07f,
               .envelope = kHit,
               .cutoff = 9000});
    }
}

eng::AudioClip render(const Tune& tune) {
    const float beat = 60.0f / tune.bpm;
    // The length is exactly 16 beats, so a repeat lands on the next downbeat: 8 s at 120 bpm,
    // about 7.27 s at 132.
    ClipSynth s(static_cast<double>(beat) * 4 * kBars, true);
    addMelody(s, tune, beat / 2);
    addBass(s, tune, beat);
    addDrums(s, tune, beat);
    return s.finish(tune.path, 0.7f);
}

}  // namespace

// The lambdas capture nothing, as the tunes are constants of static lifetime, so a maker can be
// run at any later time.
std::vector<MusicClips::Maker> MusicClips::makers() {
    return {{kMapTune.path, [] { return render(kMapTune); }},
            {kShopTune.path, [] { return render(kShopTune); }}};
}

std::vector<eng::AudioClip> MusicClips::make() {
    return {render(kMapTune), render(kShopTune)};
}
