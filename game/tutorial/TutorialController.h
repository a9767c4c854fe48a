#pragma once
// The guided tutorial's run-wide state. Level play reads isTutorial to slow down to the tutorial's pace
// (clocks stand still, forced orders, one customer at a time). The step panels and their controller
// behaviour join here with the tutorial itself; until then no step ever shows and isTutorial stays false.

class TutorialController {
public:
    static inline bool isTutorial = false;
    static inline int CurrentStep = 0;
};
