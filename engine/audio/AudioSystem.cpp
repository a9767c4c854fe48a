#include "engine/audio/AudioSystem.h"

#include "engine/audio/SilentAudioSystem.h"

namespace eng {

std::unique_ptr<AudioSystem> AudioSystem::makeDefault() {
    return std::make_unique<SilentAudioSystem>();
}
AudioSystem& AudioSystem::instance() {
    return ServiceRegistry::get<AudioSystem>();
}
// The registry destroys the old system first, so a device is closed before another one opens.
void AudioSystem::install(std::unique_ptr<AudioSystem> system) {
    ServiceRegistry::install(std::move(system));
}

VoiceId AudioSystem::newVoiceId() {
    static uint64_t next = 0;
    return VoiceId{++next};
}

}  // namespace eng
