/*
 * Turns a file of the content folder into a parsed document, reading it whole into memory first.
 * Each failure is recorded against the entire file and returned as an empty optional, so the
 * caller can go on to the next file.
 */
#include "game/data/ContentFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

bool ContentFile::exists(const std::string& contentDir, const std::string& relative) {
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as absent instead of throwing; so
    // does a directory.
    return std::filesystem::is_regular_file(std::filesystem::path(contentDir) / relative, ec);
}

std::optional<nlohmann::json> ContentFile::parse(const std::string& contentDir, const std::string& relative,
                                                 ContentProblems& problems) {
    const auto path = std::filesystem::path(contentDir) / relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.error(relative, "/", "cannot be read (" + path.string() + ")");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // parse_error derives from the library's general exception, so its handler must stay first or
    // the general one would take syntax errors too.
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        problems.error(relative, "/", std::string("is not valid JSON: ") + e.what());
        return std::nullopt;
    } catch (const nlohmann::json::exception& e) {
        // A number too large for a double (1e400) and the library's other refusals: still a bad
        // file, never a crash.
        problems.error(relative, "/", std::string("cannot be read as JSON: ") + e.what());
        return std::nullopt;
    }
}
