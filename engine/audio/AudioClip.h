#pragma once
// A sound clip: a name and mono PCM at its own sample rate. Clips are shared, immutable values; copying
// one copies a pointer. Game code only ever holds them and hands them to a sound source; the samples
// are for backends, synthesis and tests.

#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
  public:
    AudioClip() = default;
    // Samples are mono floats in [-1, 1]; values outside are clipped when played.
    static AudioClip fromSamples(std::string name, int sampleRate, std::vector<float> samples);

    bool empty() const { return !data_; }
    explicit operator bool() const { return !empty(); }
    const std::string& name() const;
    int sampleRate() const { return data_ ? data_->sampleRate : 0; }
    size_t sampleCount() const { return data_ ? data_->samples.size() : 0; }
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
    };
    std::shared_ptr<const Data> data_;
};

}  // namespace eng
