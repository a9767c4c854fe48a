#pragma once
// The device's local clock. Production reads the system clock; tests install a settable clock.

#include <chrono>
#include <memory>

#include "engine/core/ServiceRegistry.h"

namespace eng {

using SystemTime = std::chrono::system_clock::time_point;

class DeviceClock : public Service {
  public:
    virtual ~DeviceClock() = default;
    // The current instant (UTC-based); local-time views are made with the helpers in LocalTime.h.
    virtual SystemTime now() const = 0;

    static DeviceClock& instance();
    static void install(std::unique_ptr<DeviceClock> clock);
    static std::unique_ptr<DeviceClock> makeDefault();
};

class SystemClock final : public DeviceClock {
  public:
    SystemTime now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until a test moves it.
class SettableClock final : public DeviceClock {
  public:
    explicit SettableClock(SystemTime start = SystemTime{}) : now_(start) {}
    SystemTime now() const override { return now_; }
    void set(SystemTime t) { now_ = t; }
    template <class Duration>
    void advance(Duration d) {
        now_ += std::chrono::duration_cast<SystemTime::duration>(d);
    }

  private:
    SystemTime now_;
};

}  // namespace eng
