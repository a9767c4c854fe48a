#include "engine/os/FramePacer.h"

namespace eng {

FramePacer::FramePacer(int displayHz, bool vsync)
    : period_(1.0 / (displayHz > 0 ? displayHz : kDefaultHz)), vsync_(vsync) {}

void FramePacer::frameEnded(double interval) {
    if (!vsync_ || probed_ >= kProbeFrames) return;
    ++probed_;
    if (interval < period_ * 0.5) ++fast_;
    // Most of the first frames came at more than twice the display's rate: the present does not wait.
    if (probed_ == kProbeFrames && fast_ * 3 > kProbeFrames * 2) vsync_ = false;
}

double FramePacer::sleepAfter(double spent) const {
    if (vsync_ || !(spent >= 0)) return 0;
    return spent < period_ ? period_ - spent : 0;
}

}  // namespace eng
