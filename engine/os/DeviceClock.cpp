/*
 * Passes the clock through ServiceRegistry, so callers share one replaceable instance; makeDefault
 * builds the one that reads system time.
 */
#include "engine/os/DeviceClock.h"

namespace eng {
std::unique_ptr<DeviceClock> DeviceClock::makeDefault() {
    return std::make_unique<SystemClock>();
}
DeviceClock& DeviceClock::instance() {
    return ServiceRegistry::get<DeviceClock>();
}
void DeviceClock::install(std::unique_ptr<DeviceClock> clock) {
    ServiceRegistry::install(std::move(clock));
}

}  // namespace eng
