#pragma once
// The audio system without a device: nothing is heard, but every voice is kept with its settings and
// runs on the clock (the running engine's real time unless told otherwise), so a one-shot finishes
// after its clip's length and a test can ask what played, when, and what is still playing.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"

namespace eng {

class SilentAudioSystem : public AudioSystem {
  public:
    struct PlayRecord {
        VoiceId voice;
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        double gameTime = 0;  // the running engine's clocks when it started (0 without an engine)
        double realTime = 0;
    };
    struct VoiceState {
        PlayRecord start;
        float volume = 1;  // now, after any change while playing
        float pitch = 1;
        bool paused = false;
        bool finished = false;  // stopped or ran to its end
        double position = 0;    // seconds into the clip
    };

    // clock: seconds of real time; by default the running engine's unscaled time.
    explicit SilentAudioSystem(std::function<double()> clock = {});

    std::string_view backendName() const override { return "silent"; }
    VoiceId play(const AudioClip& clip, const VoiceSettings& settings) override;
    void stop(VoiceId voice) override;
    void pause(VoiceId voice) override;
    void resume(VoiceId voice) override;
    bool isPlaying(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    void setPitch(VoiceId voice, float pitch) override;
    void pauseAll() override;
    void resumeAll() override;
    bool allPaused() const override { return allPaused_; }

    // Every start, oldest first (the oldest are dropped after some thousands).
    const std::vector<PlayRecord>& plays() const { return plays_; }
    std::vector<PlayRecord> playsOf(std::string_view clip) const;
    // The voice as it stands now; null for an id this system never started.
    const VoiceState* voice(VoiceId id);
    // Clips of the voices that are playing now.
    std::vector<std::string> playingClips();
    void clearRecords() { plays_.clear(); }

  private:
    struct Voice {
        VoiceState state;
        double length = 0;
    };
    double now() const;
    // Moves every running voice on to the present; one-shots past their end finish.
    void advance();
    void forgetOldVoices();
    Voice* find(VoiceId id);

    std::function<double()> clock_;
    double lastNow_ = 0;
    bool allPaused_ = false;
    std::map<uint64_t, Voice> voices_;
    std::vector<PlayRecord> plays_;
};

}  // namespace eng
