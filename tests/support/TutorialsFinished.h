#pragma once
// For tests of level play and the map that are not about the tutorial: every guided lesson stored as
// finished, so no step panel covers the screen, and no step left showing from an earlier test.

#include "tools/autoplay/TutorialPlayer.h"

inline void markTutorialsFinished() {
    TutorialPlayer::skipAllLessons();
}
