#pragma once
// Stored int counters that only ever grow by what they are given; the sum saturates instead of
// wrapping, so a counter can never flip negative.

#include <string_view>

struct StoredCounters {
    static void add(std::string_view key, int amount);
};
