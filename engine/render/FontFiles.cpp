/*
 * Finds font files by testing a fixed list of directories for known file names and returns the
 * first path that exists, or an empty string. One helper does each search, trying the directory
 * named by the environment variable before the built-in ones. The text font loops over weights
 * outside that helper, so a preferred weight in the last directory beats a lesser one in the
 * first.
 */
#include "engine/render/FontFiles.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <vector>

namespace eng {
namespace {

std::string firstExisting(const char* file, std::initializer_list<const char*> dirs) {
    // With an error code, exists() answers false on a failure instead of throwing, and the search
    // moves on.
    std::error_code ec;
    if (const char* own = std::getenv("GLIMMORA_FONT_DIR")) {
        std::filesystem::path p = std::filesystem::path(own) / file;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    for (const char* dir : dirs) {
        std::filesystem::path p = std::filesystem::path(dir) / file;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return {};
}

}  // namespace

std::string FontFiles::quicksand(bool bold) {
    auto find = [](const char* file) {
        return firstExisting(
            file, {"/usr/share/fonts/truetype/quicksand", "/usr/share/fonts/opentype/quicksand",
                   "/usr/share/fonts/quicksand", "/usr/local/share/fonts", "/usr/share/fonts/TTF"});
    };
    // Medium reads better than Regular at small sizes on a phone.
    static const std::vector<const char*> boldFiles{"Quicksand-Bold.ttf", "Quicksand-Medium.ttf"};
    static const std::vector<const char*> regularFiles{"Quicksand-Medium.ttf", "Quicksand-Regular.ttf",
                                                       "Quicksand-Bold.ttf"};
    for (const char* file : bold ? boldFiles : regularFiles)
        if (std::string found = find(file); !found.empty()) return found;
    // Reached when no listed weight was found; the result is empty only if this one is absent too.
    return firstExisting("DejaVuSans.ttf", {"/usr/share/fonts/truetype/dejavu"});
}

std::string FontFiles::emoji() {
    return firstExisting("NotoColorEmoji.ttf", {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/noto",
                                                "/usr/share/fonts/google-noto-emoji",
                                                "/usr/local/share/fonts", "/usr/share/fonts/TTF"});
}

}  // namespace eng
