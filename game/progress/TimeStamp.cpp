#include "game/progress/TimeStamp.h"

#include <algorithm>
#include <charconv>

namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// Ticks from 1 January of the year 1 to 1 January 1970.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr uint64_t kLocalMark = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

}  // namespace

int64_t TimeStamp::toBinary(eng::SystemTime moment) {
    const int64_t ticks = std::chrono::floor<Ticks>(moment.time_since_epoch()).count() + kUnixEpochTicks;
    return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | kLocalMark);
}

namespace {

// The moments the clock can hold, in ticks since the year 1; a stored time beyond them (a saved game
// edited by hand, a clock set to the year 9999) must not overflow the conversion.
constexpr int64_t kLowestTicks =
    std::chrono::duration_cast<Ticks>(eng::SystemTime::duration::min()).count() + kUnixEpochTicks + 1;
constexpr int64_t kHighestTicks =
    std::chrono::duration_cast<Ticks>(eng::SystemTime::duration::max()).count() + kUnixEpochTicks - 1;

int64_t ticksOf(int64_t binary) {
    // The kind bits (local or UTC) do not change the instant: the ticks are UTC either way.
    return static_cast<int64_t>(static_cast<uint64_t>(binary) & kTicksMask);
}

}  // namespace

bool TimeStamp::representable(int64_t binary) {
    const int64_t ticks = ticksOf(binary);
    return ticks >= kLowestTicks && ticks <= kHighestTicks;
}

eng::SystemTime TimeStamp::fromBinary(int64_t binary) {
    const int64_t ticks = std::clamp(ticksOf(binary), kLowestTicks, kHighestTicks);
    return eng::SystemTime{
        std::chrono::duration_cast<eng::SystemTime::duration>(Ticks{ticks - kUnixEpochTicks})};
}

std::string TimeStamp::toText(eng::SystemTime moment) {
    return std::to_string(toBinary(moment));
}

std::optional<eng::SystemTime> TimeStamp::fromText(std::string_view text) {
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    if (ec != std::errc{} || ptr != end || text.empty() || !representable(binary)) return std::nullopt;
    return fromBinary(binary);
}
