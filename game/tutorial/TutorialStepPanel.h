#pragma once
// How one tutorial step looks while it shows: the screen dimmed except for the one object to use, a
// ring around that object, a hand pointing at it and a card with one short sentence. Only the object
// (or the panel's own button) can be tapped. While the object cannot be used yet (its customer is still
// walking in, it is still being made, it has not come out yet) the opening is covered too and the card
// says what the player waits for.
//
// The focus is found by path under the canvas every frame, so a moving belt item or a popup that opens
// after the panel was made is followed. The parts are made and wired by the tutorial's builder.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

class TutorialClick;

class TutorialStepPanel : public eng::Behaviour {
  public:
    enum class Waiting { nothing, focus, customer, clock };

    int step = 0;
    // Candidates for the focus, under the canvas; the first shown one is used.
    std::vector<std::string> focusPaths;
    // Only a belt item that a waiting customer's small order asks for.
    bool beltOrderOnly = false;
    // The focus is shown, not used: the panel's own button goes on.
    bool infoOnly = false;
    float padding = 0.12f;
    // The step to go back to when the focus has gone (its popup was closed); -1: wait for it.
    int backStep = -1;
    static constexpr double kGoneSeconds = 0.5;

    std::string waitFocusText = "Just a moment…";
    std::string waitCustomerText = "Wait until the customer shows the order.";
    std::string waitClockText = "Wait until the clock is full.";

    // Parts.
    eng::Ref<eng::SceneObject> dimTop, dimBottom, dimLeft, dimRight;
    eng::Ref<eng::SceneObject> cover;     // over the opening while the focus cannot be used
    eng::Ref<eng::SceneObject> ring;      // around the opening
    eng::Ref<eng::SceneObject> hand;      // points at the opening
    eng::Ref<eng::SceneObject> hotspot;   // the opening's own tap target (forwards to a popup button)
    eng::Ref<eng::SceneObject> okButton;  // an explanation step's button
    eng::Ref<eng::SceneObject> card;      // the sentence; moved off the opening when it would cover it
    eng::Ref<eng::Text> hint;
    // The sentence; "{title}" in it stands for the title the focus shows (a decor item's own name in
    // each shop's room).
    eng::Ref<eng::Text> sentence;
    std::string say;

    eng::SceneObject* focus() const;
    // The click this step waits for: the hotspot's or button's, or the focus object's own.
    TutorialClick* click() const;
    Waiting waiting() const;
    // Where a tap does what the step asks, as the panel is laid out now; none while waiting.
    eng::SceneObject* tapTarget() const;

    static constexpr float kHandBob = 0.22f;

  protected:
    void onEnable() override;
    void update() override { layOut(); }

  private:
    void layOut();

    eng::Ref<eng::SceneObject> opened_;  // the object in the light as last laid out, when usable
    double goneFor_ = 0;                 // how long the focus has been missing
    bool hiddenForPause_ = false;
    bool cardPlaced_ = false;
    eng::Vec3 cardHome_{};
};
