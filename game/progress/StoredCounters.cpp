/*
 * Adds an amount to a stored int and saves the result, held within the int32 limits.
 */
#include "game/progress/StoredCounters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/PreferenceStore.h"

void StoredCounters::add(std::string_view key, int amount) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    using Limits = std::numeric_limits<int32_t>;
    // Summed in 64 bits, so 2147483647 + 1 is exact before it is clamped.
    const int64_t sum = int64_t{store.getInt(key)} + amount;
    store.setInt(key, static_cast<int32_t>(std::clamp<int64_t>(sum, Limits::min(), Limits::max())));
}
