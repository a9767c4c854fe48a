#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioSystem.h"

namespace eng {
namespace {

struct Slot {
    std::unique_ptr<AudioSystem> system = std::make_unique<SilentAudioSystem>();
};

Slot& slot() {
    static Slot s;
    return s;
}

}  // namespace

AudioSystem& AudioSystem::instance() {
    return *slot().system;
}

void AudioSystem::install(std::unique_ptr<AudioSystem> system) {
    Slot& s = slot();
    // The old system goes first, so a device is closed before another one opens.
    s.system.reset();
    s.system = system ? std::move(system) : std::make_unique<SilentAudioSystem>();
}

VoiceId AudioSystem::newVoiceId() {
    static uint64_t next = 0;
    return VoiceId{++next};
}

}  // namespace eng
