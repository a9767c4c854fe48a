#pragma once
// A player who does only what the tutorial's step panels ask: it waits until the current panel lets the
// highlighted object be used, taps it where it is on screen (twice, quickly, on a double-tap step), and
// checks that the tap moved the tutorial on. Used by the tutorial tests to prove that every lesson can
// be finished by taps and that no step can be left stuck.

#include <string>
#include <vector>

namespace eng {
class HeadlessDriver;
}

class TutorialPlayer {
  public:
    explicit TutorialPlayer(eng::HeadlessDriver& driver) : driver_(driver) {}

    // Follows the scene's tutorial until no step shows any more (it ended, or the scene changed);
    // false, with `error` set, when a step stays unusable for `maxSecondsPerStep` or a tap misses.
    bool follow(double maxSecondsPerStep = 60);
    // Plays the step showing now; false with `error` set when it cannot.
    bool playStep(double maxSeconds = 60);

    // Stores every lesson (the shops' guided levels, the map's two parts, the decor room) as finished
    // and clears a step left showing, for runs that play the game without its lessons.
    static void skipAllLessons();

    // The steps played, in order.
    const std::vector<int>& steps() const { return steps_; }
    const std::string& error() const { return error_; }

  private:
    bool fail(std::string message);

    eng::HeadlessDriver& driver_;
    std::vector<int> steps_;
    std::string error_;
};
