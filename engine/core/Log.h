#pragma once
// The engine's diagnostic log. Lines go to stderr and to a short in-memory history that tests and the
// game can read back ("the log says what happened").

#include <string>
#include <string_view>
#include <vector>

namespace eng::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);
inline void info(std::string_view message) {
    write(Level::Info, message);
}
inline void warning(std::string_view message) {
    write(Level::Warning, message);
}
inline void error(std::string_view message) {
    write(Level::Error, message);
}

// The most recent lines, oldest first (bounded, so a chatty loop cannot grow it without end).
const std::vector<std::string>& history();
void clearHistory();
bool contains(std::string_view fragment);

// Tests silence stderr; the history is kept either way.
void setEcho(bool echoToStderr);

}  // namespace eng::log
