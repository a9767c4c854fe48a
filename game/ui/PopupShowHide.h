#pragma once
// A popup opener and closer for buttons: the scene builder points PopupToShow at a popup template
// (by resource path, copied under the canvas) or at a popup object already in the scene (shown and
// hidden in place), and binds one of the four operations to a button.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class PopupShowHide : public eng::Behaviour {
  public:
    struct Popup {
        std::string templatePath;           // e.g. "Game/KitchenUpgrades"
        eng::Ref<eng::SceneObject> object;  // an object of the scene
    };
    Popup PopupToShow;

    // Click; a copy of the template at the canvas's origin, unrotated, under the object tagged
    // "Canvas"; then the scene object (if one is named) is made active.
    void showPopup();
    // Click; the scene object is made active.
    void showWithoutInstance();
    // The scene object is destroyed; for a template, the copy this opener made last.
    void hidePopup();
    // The scene object is made inactive.
    void hideWithoutDestroy();

    // The copy made by the last showPopup (empty once it is gone).
    eng::SceneObject* lastCopy() const { return lastCopy_.get(); }

  private:
    void playButtonClick();

    eng::Ref<eng::SceneObject> lastCopy_;
};
