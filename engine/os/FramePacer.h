#pragma once
// Keeps the window's loop at the display's rate. With working vsync the present waits for the
// display and the pacer asks for no sleep; without it (a software renderer, or a driver that
// ignores the request, seen as frames coming much faster than the display refreshes) it asks the
// loop to sleep out the rest of each frame, so an idle screen does not spin a core.
//
//   eng::FramePacer pacer(displayHz, rendererHasVsync);
//   ... each frame, after presenting:
//   pacer.frameEnded(secondsSinceLastFrameStart);
//   sleepMs(pacer.sleepAfter(secondsSpentThisFrame) * 1000);

#include <cstddef>

namespace eng {

class FramePacer {
  public:
    static constexpr int kDefaultHz = 60;  // when the display does not say
    static constexpr int kProbeFrames = 30;

    // displayHz: the display's refresh rate (0 or less: unknown).
    FramePacer(int displayHz, bool vsync);

    double period() const { return period_; }
    // Whether presenting is seen to wait for the display.
    bool vsyncWorks() const { return vsync_; }
    // Seconds from one frame's start to the next, as measured by the loop.
    void frameEnded(double intervalSeconds);
    // Seconds to sleep after a frame whose work took spentSeconds.
    double sleepAfter(double spentSeconds) const;

  private:
    double period_;
    bool vsync_;
    int probed_ = 0;
    int fast_ = 0;  // probed frames that came in well under the display period
};

}  // namespace eng
