/*
 * Writes a moment as local wall-clock text with its UTC offset, and reads such text back. Writing
 * splits off the whole seconds, shifts them by the offset and formats date, time and fraction.
 * Reading checks the fixed-position fields first, then an optional fraction, then the zone, and
 * subtracts the offset to return to UTC.
 */
#include "game/progress/RoundTripTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

using namespace std::chrono;
using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns, the text's finest digit

// Seconds east of UTC at `t`, as the device's time zone has it then.
long localOffsetSeconds(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// Clears ok on a short text or a non-digit and never sets it back, so several fields can share one
// flag. The returned value means nothing until ok has been tested.
int digits(std::string_view text, size_t at, size_t count, bool& ok) {
    int value = 0;
    if (at + count > text.size()) {
        ok = false;
        return 0;
    }
    for (size_t i = at; i < at + count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) ok = false;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool charAt(std::string_view text, size_t at, char c) {
    return at < text.size() && text[at] == c;
}

}  // namespace

std::string RoundTripTime::toText(eng::SystemTime moment) {
    // Floor rounds towards the earlier second, also before 1970, so the fraction is never
    // negative: a quarter second before the epoch becomes second -1 plus 7500000 ticks.
    const auto whole = floor<seconds>(moment);
    const long offset = localOffsetSeconds(system_clock::to_time_t(whole));
    const auto local = whole + seconds(offset);
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    const auto fraction = duration_cast<Ticks>(moment - whole).count();
    // The sign is printed on its own, so the divisions work on a positive number: -12600 seconds
    // gives "-", 12600 / 3600 = 3 and 210 % 60 = 30, hence "-03:30".
    const long absOffset = offset < 0 ? -offset : offset;
    char text[160];  // roomy enough for any value the formatter can be handed
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02lld.%07lld%c%02ld:%02ld",
                  int(date.year()), unsigned(date.month()), unsigned(date.day()), long(time.hours().count()),
                  long(time.minutes().count()), static_cast<long long>(time.seconds().count()),
                  static_cast<long long>(fraction), offset < 0 ? '-' : '+', absOffset / 3600,
                  absOffset / 60 % 60);
    return text;
}

std::optional<eng::SystemTime> RoundTripTime::fromText(std::string_view text) {
    bool ok = true;
    const int y = digits(text, 0, 4, ok), mo = digits(text, 5, 2, ok), d = digits(text, 8, 2, ok);
    const int h = digits(text, 11, 2, ok), mi = digits(text, 14, 2, ok), s = digits(text, 17, 2, ok);
    if (!ok || !charAt(text, 4, '-') || !charAt(text, 7, '-') || !charAt(text, 10, 'T') ||
        !charAt(text, 13, ':') || !charAt(text, 16, ':'))
        return std::nullopt;
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // date.ok() refuses days such as 30 February. A leap second written as 60 is refused too.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    size_t at = 19;
    Ticks fraction{0};
    if (charAt(text, at, '.')) {
        ++at;
        int64_t value = 0, scale = 10'000'000;
        size_t count = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000 and 5 *
            // 100000, giving 2500000 ticks. Digits after the seventh are skipped without rounding.
            if (count < 7) {
                scale /= 10;
                value += (text[at] - '0') * scale;
            }
            ++count;
            ++at;
        }
        if (count == 0) return std::nullopt;
        fraction = Ticks(value);
    }
    const auto wall = sys_days(date) + hours(h) + minutes(mi) + seconds(s);  // the local wall clock
    if (at == text.size()) {
        // No offset: the device's local time; its offset is the one in force at that wall time.
        const std::time_t guess = system_clock::to_time_t(wall);
        // The inner call reads the wall time as if it were UTC to get a first offset; the outer
        // one looks again at the corrected instant. At +01:00, wall time 13:00 is looked up at
        // 12:00 UTC, which matters near a clock change.
        const long offset = localOffsetSeconds(guess - localOffsetSeconds(guess));
        return time_point_cast<system_clock::duration>(wall - seconds(offset) + fraction);
    }
    if (charAt(text, at, 'Z') && at + 1 == text.size())
        return time_point_cast<system_clock::duration>(wall + fraction);
    // The offset must be exactly six characters, like "+01:00", and end the text.
    if ((!charAt(text, at, '+') && !charAt(text, at, '-')) || at + 6 != text.size() ||
        !charAt(text, at + 3, ':'))
        return std::nullopt;
    const int oh = digits(text, at + 1, 2, ok), om = digits(text, at + 4, 2, ok);
    if (!ok || oh > 14 || om > 59) return std::nullopt;
    // The sign covers hours and minutes together: "-03:30" is -210 minutes, not -3 hours plus 30.
    const seconds offset = (charAt(text, at, '-') ? -1 : 1) * (hours(oh) + minutes(om));
    return time_point_cast<system_clock::duration>(wall - offset + fraction);
}
