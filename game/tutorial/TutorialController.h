#pragma once
// The guided tutorial of a scene: a list of step panels of which at most one shows. A shop level's
// controller starts its level's tutorial once play begins (or at once for the booster lessons); the map's
// and the interior room's controllers start theirs before the first frame. Using the object a step
// asks for shows the next panel (TutorialClick); the last one ends the tutorial and stores that it is
// finished. While a step shows, `isTutorial` is set and level play slows down to the tutorial's pace.
//
// The controller keeps itself the last child of the canvas, so its panels lie over every popup.

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class TutorialController : public eng::Behaviour {
  public:
    static inline eng::Ref<TutorialController> instance;
    // The step shown last, and whether a step is showing; both live for the whole run of the game.
    static inline int CurrentStep = 0;
    static inline bool isTutorial = false;

    // The step panels; the step number is the index. Empty entries are steps this scene never shows.
    std::vector<eng::Ref<eng::SceneObject>> Tutorial;
    bool initTutComplete = false;
    bool MapTutorial = false;
    bool InteriorTutorial = false;
    // Start the level's tutorial even while the level is paused (the booster lessons).
    bool forceTutorialShow = false;

    bool isGameTutorial() const { return !MapTutorial && !InteriorTutorial; }

    void ActiveTutorial(int numberTut, bool newCustomerRelease);
    void initGameTutorial();
    void initMapTutorial();
    void initInteriorTutorial();
    void hideTutorial();
    void hideMapTutorial();
    void hideInteriorTutorial();
    // Steps 3 and 5 of the map open the kitchen upgrade screen, step 6 the pre-play popup.
    void processMapActiveTutorial(int CurrentStepNbr);

    // The panel of the step showing now, or none.
    eng::SceneObject* currentPanel() const;

  protected:
    void awake() override;
    void onEnable() override { instance = this; }
    void start() override;
    void update() override;

  private:
    void hideSelf();
    void keepLastOnCanvas();
};
