#pragma once
// A sound clip: a name and mono PCM at its own sample rate. Clips are shared, immutable values; copying
// one copies a pointer. Game code only ever holds them and hands them to a sound source; the samples
// are for backends, synthesis and tests.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    AudioClip() = default;
    // Samples are mono floats in [-1, 1]; values outside are clipped when played.
    static AudioClip fromSamples(std::string name, int sampleRate, std::vector<float> samples);
    // A clip whose samples are made on first use: `make` runs once, on whichever thread asks first
    // (a warm-up thread, or the game when it plays the clip before that); the others wait for it.
    // The name is known at once.
    static AudioClip deferred(std::string name, std::function<AudioClip()> make);
    // Whether the samples exist yet (always, for a clip made from samples).
    bool ready() const;

    bool empty() const { return !data_; }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const;
    int sampleRate() const { return data_ ? resolved().sampleRate : 0; }
    size_t sampleCount() const { return data_ ? resolved().samples.size() : 0; }
    double duration() const;
    const std::vector<float>& samples() const;
    // Identifies the shared sample data (backends cache converted copies by it).
    const void* identity() const { return data_.get(); }

    friend bool operator==(const AudioClip& a, const AudioClip& b) { return a.data_ == b.data_; }

  private:
    struct Data {
        std::string name;
        int sampleRate = 0;
        std::vector<float> samples;
        // A deferred clip: how to make it, and its state; set once inside `once`.
        std::function<AudioClip()> make;
        std::once_flag once;
        std::atomic<bool> made{true};
    };
    // Makes a deferred clip's samples if nobody has yet.
    const Data& resolved() const;
    std::shared_ptr<Data> data_;
};

}  // namespace eng
