/*
 * Gives the current camera this scene's colour whenever the component is enabled.
 */
#include "game/ui/ScreenBackdrop.h"

#include "engine/core/Engine.h"

void ScreenBackdrop::onEnable() {
    eng::Engine::current().camera().background = color;
}
