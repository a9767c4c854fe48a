/*
 * Sets both legs from the figure's state each frame; without a figure they stand.
 */
#include "game/level/WalkingLegs.h"

void WalkingLegs::update() {
    const bool walking = figure && figure->currentState() == "Moving";
    if (eng::Animator* leg = leftLeg.get()) leg->play(walking ? "StepA" : "Stand");
    if (eng::Animator* leg = rightLeg.get()) leg->play(walking ? "StepB" : "Stand");
}
