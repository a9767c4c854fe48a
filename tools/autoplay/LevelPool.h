#pragma once
// Many levels played at once: each worker is a child process of its own (the engine and the game keep
// their state in process-wide slots, so one process plays one level at a time). The caller hands each
// worker one run at a time through a pipe and the next as soon as it answers.
//
//   std::vector<LevelOutcome> out = playLevels(runs, 8, [](size_t done, size_t all) { ... });
//
// The content must be installed before the call; the workers inherit it.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "tools/autoplay/LevelRun.h"

// Called in the calling process whenever runs have finished (at most every `every` seconds and once at
// the end).
using LevelProgress = std::function<void(size_t done, size_t all)>;

// Plays every run on `jobs` workers (1: still in one child process); the outcomes in the order of the
// runs. A run whose worker died reads as unfinished with an error.
std::vector<LevelOutcome> playLevels(const std::vector<LevelRun>& runs, int jobs,
                                     const LevelProgress& progress = nullptr, double every = 2.0);

// The outcome as one line of text and back (for the pipe between worker and caller).
std::string encodeOutcome(const LevelOutcome& o);
bool decodeOutcome(const std::string& line, LevelOutcome& o);
