/*
 * Puts a level prefix on each message, echoes it to stderr if wanted and keeps it in a bounded
 * list that can be searched, with one state object shared by every function.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng::log {
namespace {

constexpr size_t kHistoryLimit = 512;

struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};

// Never destroyed: objects torn down at exit (the preference store among them) still log.
LogState& state() {
    static LogState* s = new LogState;
    return *s;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Info:
            return "info: ";
        case Level::Warning:
            return "warning: ";
        case Level::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void write(Level level, std::string_view message) {
    LogState& s = state();
    std::string line = std::string(prefix(level)) + std::string(message);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    // The oldest 256 lines go in one erase, so the cost of shifting falls on one write in 256. A
    // write that finds 512 lines leaves 257.
    if (s.lines.size() >= kHistoryLimit) s.lines.erase(s.lines.begin(), s.lines.begin() + kHistoryLimit / 2);
    s.lines.push_back(std::move(line));
}

// This is the live list: a later write() or clearHistory() changes what the caller sees.
const std::vector<std::string>& history() {
    return state().lines;
}
void clearHistory() {
    state().lines.clear();
}
void setEcho(bool echoToStderr) {
    state().echo = echoToStderr;
}

bool contains(std::string_view fragment) {
    for (const auto& line : state().lines)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace eng::log
