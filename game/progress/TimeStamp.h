#pragma once
// Moments kept as preference text: the decimal form of a signed 64-bit value holding the UTC time in
// 100-nanosecond ticks since 1 January of the year 1 in its low 62 bits, with the top bit set to mark
// a local time. Saved games carry this text, so its form is fixed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/os/DeviceClock.h"

class TimeStamp {
  public:
    static std::string toText(eng::SystemTime moment);
    // nullopt for text that is not a whole number, or a moment beyond what the clock can hold.
    static std::optional<eng::SystemTime> fromText(std::string_view text);

    static int64_t toBinary(eng::SystemTime moment);
    // Moments beyond what the clock can hold are clamped to its range.
    static eng::SystemTime fromBinary(int64_t binary);
    static bool representable(int64_t binary);
};
