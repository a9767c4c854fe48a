/*
 * Each button handler works from PopupToShow, and lastCopy_ carries the template's copy from the
 * opening call to the closing one. The references are looked up afresh at each use, and an object
 * that is gone simply skips its step.
 */
#include "game/ui/PopupShowHide.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/contract/Tags.h"

void PopupShowHide::playButtonClick() {
    SoundManager::instance()->SoundButtonClick();
}

void PopupShowHide::showPopup() {
    playButtonClick();
    eng::Engine& engine = eng::Engine::current();
    // The two ways of opening are independent: with no template path, or with no canvas to hold
    // the copy, the scene object below is still shown.
    if (!PopupToShow.templatePath.empty()) {
        eng::SceneObject* canvas = engine.findWithTag(Tags::Canvas);
        if (!canvas) {
            eng::log::warning("PopupShowHide: no object tagged Canvas for " + PopupToShow.templatePath);
        } else if (eng::SceneObject* copy =
                       engine.templates().instantiate(PopupToShow.templatePath, canvas)) {
            // Laid out relative to the canvas: its own scale stays, its place is the canvas's origin.
            copy->setLocalPosition(0, 0, 0);
            copy->setLocalRotation(0);
            lastCopy_ = copy;
        }
    }
    if (eng::SceneObject* popup = PopupToShow.object.get()) popup->setActive(true);
}

void PopupShowHide::showWithoutInstance() {
    playButtonClick();
    if (eng::SceneObject* popup = PopupToShow.object.get()) popup->setActive(true);
}

// A scene object comes first: while one is named, the call ends there and the template's copy is
// left alone.
void PopupShowHide::hidePopup() {
    if (eng::SceneObject* popup = PopupToShow.object.get()) {
        eng::destroy(popup);
        return;
    }
    // A template cannot be destroyed; what the player sees is the copy.
    eng::destroy(lastCopy_);
}

void PopupShowHide::hideWithoutDestroy() {
    if (eng::SceneObject* popup = PopupToShow.object.get()) popup->setActive(false);
}
