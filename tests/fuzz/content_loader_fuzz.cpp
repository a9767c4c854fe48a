// The content loader on arbitrary text in place of one of its files: it must answer with problems
// (or accept), never crash, throw or read out of bounds. The file replaced is the one whose top-level
// name the text carries, so the seeds (the shipped content files) and their mutations stay on target.
//
//   fuzz_content_loader CORPUS content/data content/data/dishes content

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/scenes/KitchenObjects.h"
#include "game/data/ContentLoader.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped content in memory-backed temporary space, made once.
const std::string& contentCopy() {
    static const std::string dir = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path to = base / ("glimmora-fuzz-content-" + std::to_string(getpid()));
        fs::remove_all(to);
        fs::create_directories(to / "data" / "dishes");
        const fs::path from = defaultContentDir();
        fs::copy_file(from / "settings.json", to / "settings.json");
        for (const auto& e : fs::directory_iterator(from / "data"))
            if (e.path().extension() == ".json") fs::copy_file(e.path(), to / "data" / e.path().filename());
        for (const auto& e : fs::directory_iterator(from / "data" / "dishes"))
            fs::copy_file(e.path(), to / "data" / "dishes" / e.path().filename());
        return to.string();
    }();
    return dir;
}

const char* fileFor(std::string_view text) {
    if (text.find("restaurantDB") != std::string_view::npos) return "data/levels.json";
    if (text.find("KitchenUpgradeDB") != std::string_view::npos) return "data/kitchen_upgrades.json";
    if (text.find("InteriorUpgrade") != std::string_view::npos) return "data/interior_upgrades.json";
    if (text.find("\"dish\"") != std::string_view::npos) return "data/dishes/restaurant1.json";
    return "settings.json";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = contentCopy();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const fs::path file = fs::path(dir) / fileFor(text);
    const fs::path original = fs::path(file).concat(".original");
    if (!fs::exists(original)) fs::copy_file(file, original);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    ContentLoadResult result = ContentLoader::loadAll(dir, &kitchenInventories());
    // Every refusal names its file and says what is wrong.
    if (!result.ok() && result.problems.report().empty()) std::abort();
    fs::copy_file(original, file, fs::copy_options::overwrite_existing);
    return 0;
}
