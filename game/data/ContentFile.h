#pragma once
// Reads and parses one JSON file of the content folder; a missing or malformed file becomes a problem.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/data/ContentProblems.h"

struct ContentFile {
    static bool exists(const std::string& contentDir, const std::string& relative);
    // The parsed document, or none after reporting why (as an error of `relative`).
    static std::optional<nlohmann::json> parse(const std::string& contentDir, const std::string& relative,
                                               ContentProblems& problems);
};
