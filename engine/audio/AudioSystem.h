#pragma once
// Where sound sources play: a backend that starts voices and controls them by id. The process-wide
// system is the silent one until the game installs a device (see AudioDevice.h); a test installs a
// fresh SilentAudioSystem and reads back what played.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/ServiceRegistry.h"

namespace eng {

// One playing instance of a clip. Ids are never reused within a process.
struct VoiceId {
    uint64_t value = 0;
    bool empty() const { return value == 0; }
    friend bool operator==(VoiceId, VoiceId) = default;
};

struct VoiceSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed; 2 is an octave up
    bool loop = false;
};

class AudioSystem : public Service {
  public:
    virtual ~AudioSystem() = default;

    virtual std::string_view backendName() const = 0;

    // Starts the clip; an empty id when nothing could start (empty clip, no free channel).
    virtual VoiceId play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void stop(VoiceId voice) = 0;
    // A source's own pause; the voice keeps its place.
    virtual void pause(VoiceId voice) = 0;
    virtual void resume(VoiceId voice) = 0;
    // Started, not yet finished or stopped, and not paused by its source. A pause of all sound (the
    // app in the background) does not change the answer: those voices carry on when it comes back.
    virtual bool isPlaying(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // Backends may apply a new pitch only from the next loop or play.
    virtual void setPitch(VoiceId voice, float pitch) = 0;

    // Every voice stops where it is until resumeAll; voices started meanwhile wait too.
    virtual void pauseAll() = 0;
    virtual void resumeAll() = 0;
    virtual bool allPaused() const = 0;

    // The system the game plays on. Never empty: a silent system until one is installed.
    static AudioSystem& instance();
    // Replaces the process-wide system (nullptr: back to a fresh silent one). Voices of the old system
    // are gone; their ids mean nothing to the new one, so old sources simply read as not playing.
    static void install(std::unique_ptr<AudioSystem> system);
    static std::unique_ptr<AudioSystem> makeDefault();

    static float clampVolume(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

  protected:
    // Process-wide, so an id from a replaced system can never name a voice of the new one.
    static VoiceId newVoiceId();
};

}  // namespace eng
