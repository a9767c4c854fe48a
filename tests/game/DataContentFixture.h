#pragma once
// A private copy of the real content folder in a temporary folder, with shop 1's sample dish catalogue
// in place, that a test may break one field at a time and load.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/ContentLoader.h"
#include "support/TempFolder.h"

class DataContentFixture {
  public:
    static std::string realContent() { return GLIMMORA_CONTENT_DIR; }
    static std::string sampleCatalogue() { return realContent() + "/data/test/restaurant1_sample.json"; }

    DataContentFixture() {
        namespace fs = std::filesystem;
        fs::copy_file(realContent() + "/settings.json", dir() + "/settings.json");
        fs::create_directories(dir() + "/data/dishes");
        for (const char* name :
             {"levels.json", "kitchen_upgrades.json", "interior_upgrades.json", "daily_rewards.json"}) {
            fs::copy_file(realContent() + "/data/" + name, dir() + "/data/" + name);
        }
        fs::copy_file(sampleCatalogue(), dir() + "/data/dishes/restaurant1.json");
    }

    const std::string& dir() const { return folder_.path(); }

    nlohmann::json read(const std::string& file) const {
        std::ifstream in(dir() + "/" + file);
        return nlohmann::json::parse(in);
    }
    void write(const std::string& file, const nlohmann::json& doc) const { writeText(file, doc.dump(1)); }
    void writeText(const std::string& file, const std::string& text) const {
        std::ofstream out(dir() + "/" + file, std::ios::trunc);
        out << text;
    }
    // Sets the value at a JSON pointer, or removes it when `value` is empty.
    void patch(const std::string& file, const std::string& pointer,
               const std::optional<nlohmann::json>& value) const {
        nlohmann::json doc = read(file);
        const nlohmann::json::json_pointer at(pointer);
        if (value) {
            doc[at] = *value;
        } else {
            nlohmann::json& parent = doc[at.parent_pointer()];
            if (parent.is_array())
                parent.erase(std::stoul(at.back()));
            else
                parent.erase(at.back());
        }
        write(file, doc);
    }
    void removeFile(const std::string& file) const { std::filesystem::remove(dir() + "/" + file); }

    ContentLoadResult load() const { return ContentLoader::loadAll(dir()); }

  private:
    TempFolder folder_;
};

// Every error of a load, one per line, for assertion messages.
inline std::string errorsOf(const ContentProblems& problems) {
    std::string out;
    for (const ContentProblem& p : problems.all()) {
        if (!p.warning) out += p.text() + "\n";
    }
    return out;
}
