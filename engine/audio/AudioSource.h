#pragma once
// A sound source on a scene object: one clip at a time with its volume, pitch and loop setting.
// play() cuts off what the source was playing; a change of volume is heard at once. The sound stops
// when the object is deactivated or destroyed.
//
//   auto* audio = object->addComponent<eng::AudioSource>();
//   audio->setClip(eng::ClipLibrary::load("Sound/menu_music"));
//   audio->setLoop(true);
//   audio->play();

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSource : public Component {
  public:
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 4.0f;

    const AudioClip& clip() const { return clip_; }
    // Takes effect on the next play().
    void setClip(AudioClip clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void setVolume(float volume);  // 0 to 1
    float pitch() const { return pitch_; }
    void setPitch(float pitch);

    // Starts the clip from its beginning; nothing plays with no clip or on an inactive object.
    void play();
    void stop();
    // Holds the sound where it is; resume() carries on from there. Both do nothing when there is
    // nothing to hold or carry on.
    void pause();
    void resume();
    bool isPlaying() const;
    bool isPaused() const { return paused_ && hasVoice(); }
    // The voice this source plays, for tests that ask the audio system about it.
    VoiceId voice() const { return voice_; }

  protected:
    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

  private:
    bool hasVoice() const { return !voice_.empty(); }

    AudioClip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool paused_ = false;
    VoiceId voice_;
};

}  // namespace eng
