#pragma once
// The map's notice about the saved progress.

#include "engine/core/SceneObject.h"

void buildProgressNotice(eng::SceneObject& root);
