#pragma once
// On an object whose use advances the tutorial (a station, a plate, an item, a button): using it shows
// the step it names, or ends the tutorial. It hears the object's taps before the object itself acts on
// them, so it judges the object as the player saw it (a dress still sewing does not count as taken).

#include <string>

#include "engine/core/Behaviour.h"

class TutorialController;

class TutorialClick : public eng::Behaviour {
  public:
    static constexpr double kAutoHideSeconds = 3.0;

    int showTutorialNumber = 0;
    bool hideTutorial = false;
    bool releaseNewCustomer = false;
    // Only the double tap that throws the plate's contents away counts.
    bool DoubleTap = false;
    bool DoubleTapActivated = false;
    bool AutoHide = false;
    bool StartFromNextTutNumber = false;
    std::string currentSceneName;
    bool WaitForCustomer = false;
    // The step during which this object counts; -1: any. One kitchen object serves in the lessons of
    // several levels (the same topping in two shop levels), each with its own click.
    int duringStep = -1;

    void ShowHideTutorial();
    void processTutorial();

    // Whether a tap now would be taken (the tutorial shows, its customer is ready when asked for, the
    // object is not still cooking); the step panel shows why not when it is not.
    bool ready() const;
    // The tutorial shows and this click belongs to its current step.
    bool counts() const;
    bool waitingForCustomer() const;
    bool waitingForClock() const;

    bool receivesTaps() const override { return true; }
    bool hearsTapsFirst() const override { return true; }
    void onTap(const eng::TapEvent&) override { ShowHideTutorial(); }

  protected:
    void awake() override;
    void start() override;
};
