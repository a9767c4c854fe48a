#pragma once
// File chores around the preference store: setting a damaged file aside under a time-stamped name
// (it is never deleted: the player's progress might still be rescued from it by hand) and the names
// of the backup and its companions.

#include <string>

namespace eng::preference_file {

std::string backupPath(const std::string& path);
bool exists(const std::string& path);
// Renames path (and its -wal and -shm companions) to path + ".broken-YYYYMMDD-HHMMSS"; returns the
// new name, or "" when the file could not be moved.
std::string moveAside(const std::string& path);
// Copies from to to, replacing to; false on any failure.
bool copy(const std::string& from, const std::string& to);
// Renames over an existing target; false on failure.
bool replace(const std::string& from, const std::string& to);
void removeIfPresent(const std::string& path);

}  // namespace eng::preference_file
