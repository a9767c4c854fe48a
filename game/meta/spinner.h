#pragma once
// The fortune wheel ("Game/FortuneWheel"), driven by the fixed physics step: each step the wheel
// turns by its speed in degrees; a spin speeds up from 1 to 20 degrees per step, then brakes by a
// random rate picked for that spin until it rests. At rest the needle (a trigger area over seven
// sector areas) settles the spin: the prize of the sector under it is paid once and shown in the
// congratulation panel. The wheel also runs down once when the popup opens; that opening spin
// settles nothing.

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

class needle;

class spinner : public eng::Behaviour {
  public:
    static constexpr float kMinReducer = 0.01f;
    static constexpr float kMaxReducer = 0.5f;
    static constexpr float kTopSpeed = 20;
    static constexpr float kSpeedUp = 0.1f;
    // Below this speed the running sound's pitch follows the wheel.
    static constexpr float kPitchSpeed = 7;

    float reducer = 0.25f;
    float multiplier = 1;
    bool round1 = false;
    bool isStoped = true;
    bool prizeDue = false;
    eng::Ref<eng::AudioSource> audio;
    eng::Ref<eng::Button> spinBtn;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::SceneObject> CongratsPopup;
    eng::Ref<eng::SceneObject> needleObj;
    // The popup the close button removes (the template's root).
    eng::Ref<eng::SceneObject> popup;

    // The spin button: starts a paying spin.
    void Reset();
    // The close button: the popup goes (only while its button shows, so not during a spin).
    void closeWheel();
    // The congratulation panel's button.
    void closeCongrats();
    // The back key: the panel if it shows, else the popup when it may close.
    void back();

    static constexpr const char* HideButtonsTimer = "HideSpinButtons";

  protected:
    void start() override;
    void fixedUpdate() override;

  private:
    void showButtons(bool shown);
};
