#include "engine/os/DeviceClock.h"

namespace eng {
namespace {
std::unique_ptr<DeviceClock>& slot() {
    static std::unique_ptr<DeviceClock> clock = std::make_unique<SystemClock>();
    return clock;
}
}  // namespace

DeviceClock& DeviceClock::instance() { return *slot(); }
void DeviceClock::install(std::unique_ptr<DeviceClock> clock) {
    slot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

}  // namespace eng
