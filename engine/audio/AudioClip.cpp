#include "engine/audio/AudioClip.h"

#include <cassert>

namespace eng {

AudioClip AudioClip::fromSamples(std::string name, int sampleRate, std::vector<float> samples) {
    assert(sampleRate > 0 && "a clip needs a positive sample rate");
    AudioClip clip;
    clip.data_ = std::make_shared<const Data>(Data{std::move(name), sampleRate, std::move(samples)});
    return clip;
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::duration() const {
    if (!data_ || data_->sampleRate <= 0) return 0;
    return static_cast<double>(data_->samples.size()) / data_->sampleRate;
}

const std::vector<float>& AudioClip::samples() const {
    static const std::vector<float> none;
    return data_ ? data_->samples : none;
}

}  // namespace eng
