/*
 * Chooses where the preference file lives and, as a separate step, passes a path and the progress
 * measure to the SQLite store.
 */
#include "engine/store/PreferenceLocation.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/store/SqlitePreferenceStore.h"

namespace eng {

std::string defaultPreferencePath() {
    char* folder = SDL_GetPrefPath("Glimmora", "Glimmora");
    if (!folder) {
        log::warning(std::string("No user data folder (") + SDL_GetError() +
                     "); preferences go to the working folder");
        return "prefs.sqlite";
    }
    // SDL ends the folder with a separator, so the name is appended directly. The string must be
    // built before SDL_free releases the buffer.
    std::string path = std::string(folder) + "prefs.sqlite";
    SDL_free(folder);
    return path;
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path, ProgressMeasure measure) {
    return SqlitePreferenceStore::open(path, std::move(measure));
}

}  // namespace eng
