#pragma once
// Moments as ISO 8601 round-trip text, the way the daily calendar keeps "LastRewardTime": the local
// date and time to the tenth of a microsecond, then the local offset from UTC,
// "2027-01-01T13:00:00.0000000+01:00". Reading accepts that form, a "Z" for UTC, and a time without
// an offset (taken as local time), and gives back the same instant.

#include <optional>
#include <string>
#include <string_view>

#include "engine/os/DeviceClock.h"

class RoundTripTime {
  public:
    static std::string toText(eng::SystemTime moment);
    // nullopt for text that is not such a moment.
    static std::optional<eng::SystemTime> fromText(std::string_view text);
};
