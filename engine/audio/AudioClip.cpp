/*
 * Keeps a clip's name, rate and samples behind a shared pointer, so copies of a deferred clip
 * share one run of its maker. Asking for the rate, samples or duration goes through resolved(),
 * which runs the maker if needed; name() and ready() never do.
 */
#include "engine/audio/AudioClip.h"

#include <cassert>

namespace eng {

AudioClip AudioClip::fromSamples(std::string name, int sampleRate, std::vector<float> samples) {
    assert(sampleRate > 0 && "a clip needs a positive sample rate");
    AudioClip clip;
    clip.data_ = std::make_shared<Data>();
    clip.data_->name = std::move(name);
    clip.data_->sampleRate = sampleRate;
    clip.data_->samples = std::move(samples);
    return clip;
}

AudioClip AudioClip::deferred(std::string name, std::function<AudioClip()> make) {
    AudioClip clip;
    clip.data_ = std::make_shared<Data>();
    clip.data_->name = std::move(name);
    clip.data_->make = std::move(make);
    // Relaxed order is enough because no other thread can see the clip yet.
    clip.data_->made.store(false, std::memory_order_relaxed);
    return clip;
}

// Callers check data_ first, as it must not be null here. The acquire load pairs with the release
// store below: a thread that reads true also sees the finished samples without entering call_once.
const AudioClip::Data& AudioClip::resolved() const {
    Data& d = *data_;
    if (!d.made.load(std::memory_order_acquire)) {
        std::call_once(d.once, [&d] {
            AudioClip made = d.make ? d.make() : AudioClip{};
            if (made.data_) {
                // The maker may return a deferred clip itself, so its samples must exist before
                // they are taken.
                made.resolved();
                Data& m = *made.data_;
                d.sampleRate = m.sampleRate;
                // A freshly made clip is ours alone: take its samples rather than copy them.
                if (made.data_.use_count() == 1)
                    d.samples = std::move(m.samples);
                else
                    d.samples = m.samples;
            }
            // Frees whatever the maker captured. An empty result also counts as made, with rate 0
            // and no samples, and is not tried again.
            d.make = nullptr;
            d.made.store(true, std::memory_order_release);
        });
    }
    return d;
}

bool AudioClip::ready() const {
    return !data_ || data_->made.load(std::memory_order_acquire);
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

double AudioClip::duration() const {
    if (!data_) return 0;
    const Data& d = resolved();
    if (d.sampleRate <= 0) return 0;
    return static_cast<double>(d.samples.size()) / d.sampleRate;
}

const std::vector<float>& AudioClip::samples() const {
    static const std::vector<float> none;
    return data_ ? resolved().samples : none;
}

}  // namespace eng
