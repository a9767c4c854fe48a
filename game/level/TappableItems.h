#pragma once
// A reveal target of the kitchen: tapping it puts a raw item on the first free pan, brings one more
// plate or portion into play, or starts a machine whose clock reveals portions when done.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Animator.h"

class TappableItems : public eng::Behaviour {
  public:
    // Which operation the target's tap is bound to (scene data).
    enum class TapAction {
        showItems,
        showSingleItems,
        showAllItems,
        processFriedItems,
        processAllItems,
        none
    };

    eng::Ref<eng::SceneObject> Clock;                     // a machine's own clock (optional)
    std::vector<eng::Ref<eng::SceneObject>> ItemsToShow;  // pans, plates or portions, in priority order
    eng::Ref<eng::SceneObject> smokeEffect;               // shown while the clock runs (optional)
    eng::Ref<eng::Animator> animation;
    std::string animationClip;                   // the target's reveal animation; none when empty
    eng::Ref<eng::SceneObject> UnlockingEffect;  // replayed when a pan is used (optional)
    std::string unlockingClip = "UnlockEffect";  // the state the unlocking effect plays
    TapAction tapAction = TapAction::showItems;

    void showItems();
    void showSingleItems();
    void showAllItems();
    void processFriedItems();
    void processAllItems();
    void showUnlockEffect();

    bool receivesTaps() const override { return tapAction != TapAction::none; }
    void onTap(const eng::TapEvent&) override;

  protected:
    void start() override;
    void update() override;

  private:
    void startMachine();
    bool placeOnPan(eng::SceneObject& pan);
};
