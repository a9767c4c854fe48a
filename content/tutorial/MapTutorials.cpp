// The map's lesson in two parts, and the decor room's. Part one, on a new player's first visit, leads
// from the street into the first level; part two, back from that level, shows the workshop and leads
// into the next level. Steps are pressed through the highlight: each names the real button it presses.
#include "content/tutorial/TutorialScript.h"

namespace {

using Use = TutorialStep::Use;

TutorialStep press(int n, int next, std::vector<std::string> buttons, std::string say, eng::Vec2 card,
                   int backTo = -1) {
    TutorialStep s;
    s.backTo = backTo;
    s.number = n;
    s.next = next;
    s.use = Use::press;
    s.focus = std::move(buttons);
    s.say = std::move(say);
    s.card = card;
    return s;
}

}  // namespace

const TutorialScript& mapTutorial() {
    static const TutorialScript script{
        // Part one: the first visit.
        press(0, 1, {"Restaurant1"}, "Welcome to Glimmora! Tap your FASHION STORE to open it.", {2.6f, 3.5f}),
        // Closing a popup on the way (the back key) goes back to the street.
        press(1, 2, {"PrePlay/Card/PlayBtn"}, "Tap PLAY to pick a level.", {0, -1.9f}, 0),
        press(2, -1, {"Levels/Card/LevelsView/Content/Level1"}, "Tap level 1 and open the doors!", {0, 3.9f},
              0),
    };
    return script;
}

const TutorialScript& interiorTutorial() {
    static const TutorialScript script{};
    return script;
}
