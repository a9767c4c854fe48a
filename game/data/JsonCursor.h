#pragma once
// A position inside one parsed content file: it knows its JSON pointer, reads typed values and reports
// what is missing or mistyped into the problem list instead of throwing, so a file with many faults is
// described in one pass.

#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/ContentProblems.h"

class JsonCursor {
  public:
    JsonCursor(const nlohmann::json& root, std::string file, ContentProblems& problems);

    // A child; it may be absent, which the reads report.
    JsonCursor operator[](std::string_view key) const;
    JsonCursor operator[](std::size_t index) const;

    bool present() const { return node_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::string& file() const { return file_; }
    ContentProblems& problems() const { return *problems_; }

    void error(std::string message) const;
    void warning(std::string message) const;

    // Required values: absent or of the wrong type is reported and reads as 0, false or empty.
    int readInt() const;
    float readFloat() const;
    bool readBool() const;
    std::string readString() const;
    // The same, but empty when the text could not be read, so callers check only what was read.
    std::optional<std::string> readText() const;
    // Required values that are empty when they could not be read, so callers check only what was read.
    std::optional<int> readIntValue() const;
    std::optional<std::size_t> readArraySize() const;
    // Optional values: absent reads as the fallback; the wrong type is still reported.
    int readInt(int fallback) const;
    bool readBool(bool fallback) const;

    // The length of a required array; anything else is reported and reads as 0.
    std::size_t arraySize() const;
    // Checks that this is an object and reports every key not in `known` (a misspelt field).
    bool expectObject(std::initializer_list<std::string_view> known) const;

  private:
    JsonCursor(const nlohmann::json* node, std::string path, const JsonCursor& parent);
    bool requirePresent() const;

    const nlohmann::json* node_;
    std::string path_;
    std::string file_;
    ContentProblems* problems_;
};
