/*
 * Collects problems in the order they are found; errors and warnings share one list and differ
 * only in a flag.
 */
#include "game/data/ContentProblems.h"

#include <algorithm>

std::string ContentProblem::text() const {
    // An empty path is the JSON pointer of the whole document and is shown as "/".
    return file + ": " + (path.empty() ? "/" : path) + ": " + (warning ? "warning: " : "") + message;
}

void ContentProblems::error(std::string file, std::string path, std::string message) {
    problems_.push_back({std::move(file), std::move(path), std::move(message), false});
}

void ContentProblems::warning(std::string file, std::string path, std::string message) {
    problems_.push_back({std::move(file), std::move(path), std::move(message), true});
}

// Counted afresh on each call, so hasErrors() reflects problems added since the last one.
int ContentProblems::errorCount() const {
    return static_cast<int>(std::count_if(problems_.begin(), problems_.end(),
                                          [](const ContentProblem& p) { return !p.warning; }));
}

std::string ContentProblems::report() const {
    std::string out;
    for (const ContentProblem& p : problems_) out += p.text() + "\n";
    return out;
}
