#pragma once
// A small synthesiser for making clips at start instead of shipping sample files: tones and noise
// bursts, each with its own envelope, laid onto one mono clip. A looping clip wraps the tails of its
// last notes round to its beginning, so it repeats without a seam.
//
//   eng::ClipSynth synth(0.25);
//   synth.add({.wave = eng::Wave::Square, .frequency = 880, .length = 0.05f, .gain = 0.4f});
//   eng::AudioClip click = synth.finish("Sound/button_click");

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Seconds, and the level held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

struct Tone {
    Wave wave = Wave::Sine;
    float start = 0;         // seconds into the clip
    float length = 0.1f;     // seconds from the start of the attack to the start of the release
    float frequency = 440;   // Hz (noise: ignored)
    float endFrequency = 0;  // slides there over length + release when set
    float gain = 0.5f;
    Envelope envelope{};
    float duty = 0.5f;       // square waves: the high part of each period
    float cutoff = 0;        // noise: one-pole low-pass in Hz, 0 for white noise
    float vibratoDepth = 0;  // fraction of the frequency
    float vibratoRate = 5;   // Hz
};

class ClipSynth {
  public:
    static constexpr int kDefaultRate = 22050;

    explicit ClipSynth(double seconds, bool loop = false, int sampleRate = kDefaultRate);

    ClipSynth& add(const Tone& tone);
    // The frequency of a MIDI note number (69 is A4, 440 Hz).
    static float note(int midi);
    // The clip, scaled so that its loudest sample is peak (a silent clip stays silent).
    AudioClip finish(std::string name, float peak = 0.8f);

    int sampleRate() const { return rate_; }
    double seconds() const { return static_cast<double>(samples_.size()) / rate_; }

  private:
    float envelopeAt(const Envelope& e, float t, float length) const;
    float oscillator(const Tone& tone, double phase);
    float noise();
    void write(size_t index, float value);

    int rate_;
    bool loop_;
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x9E3779B9u;  // fixed seed: the same clips on every start
};

}  // namespace eng
