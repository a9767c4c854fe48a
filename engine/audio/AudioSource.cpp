/*
 * Plays one clip at a time by holding a voice id and passing commands to the current audio system.
 * Volume, pitch and loop are stored here too, so they carry over to the next play().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace eng {

void AudioSource::setVolume(float volume) {
    volume_ = AudioSystem::clampVolume(volume);
    if (hasVoice()) AudioSystem::instance().setVolume(voice_, volume_);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (hasVoice()) AudioSystem::instance().setPitch(voice_, pitch_);
}

void AudioSource::play() {
    // Stopping first also clears paused_, so a new sound never starts out marked as paused.
    stop();
    if (clip_.empty() || !isActiveAndEnabled()) return;
    voice_ = AudioSystem::instance().play(clip_, VoiceSettings{volume_, pitch_, loop_});
}

void AudioSource::stop() {
    if (hasVoice()) AudioSystem::instance().stop(voice_);
    voice_ = {};
    paused_ = false;
}

void AudioSource::pause() {
    if (!hasVoice() || paused_) return;
    paused_ = true;
    AudioSystem::instance().pause(voice_);
}

void AudioSource::resume() {
    if (!hasVoice() || !paused_) return;
    paused_ = false;
    AudioSystem::instance().resume(voice_);
}

bool AudioSource::isPlaying() const {
    // A voice id stays set after its sound ends, so the system has to be asked.
    return hasVoice() && !paused_ && AudioSystem::instance().isPlaying(voice_);
}

}  // namespace eng
