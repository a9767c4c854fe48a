#pragma once
// How much progress a set of stored values holds, for the store's backup: the levels won (each has
// its record) and whether the first-run wallet was granted. Records are never deleted by the game,
// so a store that holds fewer of them than its backup has lost progress.

#include <cstdint>

#include "engine/store/PreferenceValue.h"

struct StoredProgress {
    static int64_t measure(const eng::PreferenceValues& values);
};
