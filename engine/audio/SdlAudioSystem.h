#pragma once
// The audio system on the sound device, through SDL_mixer. Clips are converted once per pitch into
// mixer chunks in the device's format and kept; each voice plays on a mixer channel of its own, a
// looped clip as a looping chunk. Only one can be open at a time (the mixer is process-wide).

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"

namespace eng {

class SdlAudioSystem : public AudioSystem {
  public:
    static constexpr int kChannels = 32;

    // Opens the default device; null, with the reason in whyNot, when there is none to open.
    static std::unique_ptr<SdlAudioSystem> open(std::string* whyNot = nullptr);
    ~SdlAudioSystem() override;

    std::string_view backendName() const override { return "sdl_mixer"; }
    VoiceId play(const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    bool isPlaying(VoiceId voice) override;
    // A looped voice restarts at the new pitch; a one-shot keeps its pitch to the end.
    void setPitch(VoiceId voice, float pitch) override;
    void setVolume(VoiceId voice, float volume) override;
    void pauseAll() override;
    void resumeAll() override;
    bool allPaused() const override;

    // What the device gave us.
    int deviceRate() const;
    int deviceChannels() const;
    // Converted clips held, one per clip and pitch step.
    size_t cachedChunks() const;

  private:
    struct Impl;
    explicit SdlAudioSystem(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
