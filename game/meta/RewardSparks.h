#pragma once
// Sparks that fly from a reward on screen to the map's top bar (coins, gems, experience), and popups
// opened from their templates under the canvas. Used by the map's reward screens.

#include <string>

#include "engine/core/SceneObject.h"

struct RewardSparks {
    // A copy of the effect template under the canvas at `from` (in front of everything), whose first
    // child flies to the top bar part at `targetPath`. Nothing happens without a canvas or template.
    static void fly(const char* effectPath, const eng::SceneObject& from, const std::string& targetPath);
    // The part of the map's top bar at `path`, or the same path under the canvas when no map is up.
    static eng::SceneObject* topBarPart(const std::string& path);
    // A popup template copied under the object tagged "Canvas" and shown; null when either is missing.
    static eng::SceneObject* openOnCanvas(const char* templatePath);
};
