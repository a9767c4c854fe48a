#pragma once
// A tutorial written as a list of steps, one panel each: what the panel says, which object it puts in
// the light, how the player uses it and which step comes next. The builder turns a script into the
// scene's tutorial controller, its panels and the clicks on the objects the steps use.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class SceneObject;
}

struct TutorialStep {
    enum class Use {
        tap,        // tap the object in the light (a kitchen object)
        doubleTap,  // throw its contents away with a double tap
        press,      // press a popup's button through the highlight
        ok,         // an explanation: the object is only shown, the panel's button goes on
    };

    int number = 0;
    std::string say;
    std::vector<std::string> focus;  // paths under the canvas; the first shown one is used
    std::vector<std::string> press;  // the buttons a press step presses, when not the focus itself
    Use use = Use::tap;
    int next = -1;                 // the step that follows; -1 ends the tutorial
    bool waitForCustomer = false;  // not before the customer shows her order
    bool releaseCustomer = false;  // the next customer may come in
    bool beltOrder = false;        // the belt item a small order asks for
    bool resumeHere = false;       // using it stores the resume marker of `next`
    eng::Vec2 card{0, 0.05f};      // where the sentence sits
    std::string waitText;          // said while the object is not out yet
    int backTo = -1;               // shown again when the object's popup was closed meanwhile
};

using TutorialScript = std::vector<TutorialStep>;

// The lessons of every guided level of a shop (all levels share the shop's scene).
const TutorialScript& shopTutorial(int shop);
// The two parts of the map's lesson, and the decor room's.
const TutorialScript& mapTutorial();
const TutorialScript& interiorTutorial();

enum class TutorialKind { game, map, interior };

// Makes the tutorial controller with one panel per step under the canvas, and puts the steps' clicks on
// the objects they use (which must exist already, except popup buttons, found when pressed).
void buildTutorial(eng::SceneObject* canvas, const TutorialScript& script, TutorialKind kind);
