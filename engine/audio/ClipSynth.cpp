/*
 * Builds a clip by adding tones into one float buffer. For each sample, add takes the oscillator's
 * value at a running phase, scales it by envelope and gain, and lets write sum it into the buffer.
 * finish then scales the whole mix and hands the buffer over, so it comes last. The noise state
 * carries on from tone to tone, so the order of the noise tones affects the samples.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace eng {

// Adding 0.5 rounds to the nearest whole sample: 0.25 s at 22050 Hz is 5512.5, which gives 5513.
ClipSynth::ClipSynth(double seconds, bool loop, int sampleRate)
    : rate_(sampleRate),
      loop_(loop),
      samples_(static_cast<size_t>(std::max(0.0, seconds) * sampleRate + 0.5), 0.0f) {
    assert(sampleRate > 0 && "the synthesiser needs a positive sample rate");
}

float ClipSynth::note(int midi) {
    // Twelve notes double the frequency: note 81 gives 440 * 2^(12/12) = 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// The release fades from the level reached at length, not from sustain, so a note cut off during
// its attack does not jump. With the default envelope, t = 0.03 is halfway through the decay and
// gives 1 - 0.3 * 0.5 = 0.85.
float ClipSynth::envelopeAt(const Envelope& e, float t, float length) const {
    auto held = [&](float at) {
        if (at < e.attack) return e.attack > 0 ? at / e.attack : 1.0f;
        float d = at - e.attack;
        if (d < e.decay) return 1.0f - (1.0f - e.sustain) * (d / e.decay);
        return e.sustain;
    };
    if (t < length) return held(t);
    if (e.release <= 0) return 0;
    float r = (t - length) / e.release;
    return r >= 1 ? 0 : held(length) * (1 - r);
}

float ClipSynth::noise() {
    // xorshift32: cheap and repeatable.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    // Maps the 32-bit state onto -1 to 1. The state must not be zero, since the shifts would then
    // give zero for ever.
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

float ClipSynth::oscillator(const Tone& tone, double phase) {
    double p = phase - std::floor(phase);
    switch (tone.wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2 * std::numbers::pi * p));
        case Wave::Square:
            return p < tone.duty ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw:
            return static_cast<float>(2 * p - 1);
        case Wave::Noise:
            return noise();
    }
    return 0;
}

// Sums rather than overwrites, so tones can overlap. Past the end, a looping clip of 100 samples
// puts index 103 at 3; a one-shot drops the sample.
void ClipSynth::write(size_t index, float value) {
    if (index < samples_.size()) {
        samples_[index] += value;
    } else if (loop_ && !samples_.empty()) {
        samples_[index % samples_.size()] += value;
    }
}

ClipSynth& ClipSynth::add(const Tone& tone) {
    const float total = tone.length + tone.envelope.release;
    const size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * rate_ + 0.5f);
    const size_t count = static_cast<size_t>(std::max(0.0f, total) * rate_);
    const float slideTo = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    const float ratio = tone.frequency > 0 ? slideTo / tone.frequency : 1.0f;
    // One-pole low-pass for coloured noise.
    const float alpha =
        tone.cutoff > 0 ? 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * tone.cutoff / rate_) : 1.0f;
    float filtered = 0;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate_;
        float level = envelopeAt(tone.envelope, t, tone.length) * tone.gain;
        float value = oscillator(tone, phase);
        if (tone.wave == Wave::Noise) {
            filtered += alpha * (value - filtered);
            value = filtered;
        }
        write(first + i, value * level);
        // The slide is exponential, so equal times cover equal musical intervals: from 440 to 880
        // Hz, the halfway point is about 622 Hz, not 660.
        float f = tone.frequency * (ratio == 1.0f ? 1.0f : std::pow(ratio, t / std::max(total, 1e-6f)));
        if (tone.vibratoDepth > 0)
            f *= 1.0f + tone.vibratoDepth * std::sin(2.0f * std::numbers::pi_v<float> * tone.vibratoRate * t);
        // Phase is accumulated in cycles, so a changing frequency bends the wave without a jump.
        phase += static_cast<double>(f) / rate_;
    }
    return *this;
}

AudioClip ClipSynth::finish(std::string name, float peak) {
    float loudest = 0;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer skips the division by zero.
    if (loudest > 0) {
        float scale = peak / loudest;
        for (float& s : samples_) s *= scale;
    }
    return AudioClip::fromSamples(std::move(name), rate_, std::move(samples_));
}

}  // namespace eng
