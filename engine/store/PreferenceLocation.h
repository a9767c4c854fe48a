#pragma once
// Where the player's progress is kept, and opening the store there.

#include <memory>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceValue.h"

namespace eng {

// The user's data folder for the game (SDL_GetPrefPath) + "prefs.sqlite"; the working folder when
// the system gives none.
std::string defaultPreferencePath();
// The SQLite store at path; never fails (see SqlitePreferenceStore for how faults are met).
// measure says how much progress a store holds, so a backup is never replaced by less.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path, ProgressMeasure measure = {});

}  // namespace eng
