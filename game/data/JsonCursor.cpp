/*
 * Moves through a parsed JSON tree and reads typed values from it, turning faults into entries of
 * a shared problem list. Indexing builds a child cursor with the extended path even when the value
 * is absent; the later read decides whether absence is an error or means a fallback. readInt,
 * readString and arraySize wrap reads that return an optional, which is empty once a fault has
 * been reported.
 */
#include "game/data/JsonCursor.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// JSON pointer escaping: "~" becomes "~0" and "/" becomes "~1".
std::string escapeKey(std::string_view key) {
    std::string out;
    for (char c : key) {
        // A single pass over the input keeps added tildes from being escaped again: "a/b~c"
        // becomes "a~1b~0c".
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace

// Only the addresses of the tree and the problem list are kept, so both must outlive this cursor
// and its children.
JsonCursor::JsonCursor(const nlohmann::json& root, std::string file, ContentProblems& problems)
    : node_(&root), file_(std::move(file)), problems_(&problems) {}

JsonCursor::JsonCursor(const nlohmann::json* node, std::string path, const JsonCursor& parent)
    : node_(node), path_(std::move(path)), file_(parent.file_), problems_(parent.problems_) {}

// A missing key and a parent that is no object both give an absent child, so lookups can be
// chained without checks in between.
JsonCursor JsonCursor::operator[](std::string_view key) const {
    const nlohmann::json* child = nullptr;
    if (node_ && node_->is_object()) {
        auto it = node_->find(key);
        if (it != node_->end()) child = &*it;
    }
    return JsonCursor(child, path_ + "/" + escapeKey(key), *this);
}

JsonCursor JsonCursor::operator[](std::size_t index) const {
    const nlohmann::json* child = nullptr;
    if (node_ && node_->is_array() && index < node_->size()) child = &(*node_)[index];
    return JsonCursor(child, path_ + "/" + std::to_string(index), *this);
}

void JsonCursor::error(std::string message) const {
    problems_->error(file_, path_, std::move(message));
}
void JsonCursor::warning(std::string message) const {
    problems_->warning(file_, path_, std::move(message));
}

bool JsonCursor::requirePresent() const {
    if (node_) return true;
    error("is missing");
    return false;
}

int JsonCursor::readInt() const {
    return readIntValue().value_or(0);
}

std::optional<int> JsonCursor::readIntValue() const {
    if (!requirePresent()) return std::nullopt;
    // A number written as 2.0 is stored as floating point and is refused here.
    if (!node_->is_number_integer()) {
        error("must be a whole number");
        return std::nullopt;
    }
    // Unsigned values are compared as unsigned, because one above the signed 64-bit range would
    // turn negative in an int64_t. 2147483648 fails this test by one and falls through to the
    // range error.
    if (node_->is_number_unsigned()) {
        const auto value = node_->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
    } else {
        const auto value = node_->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return static_cast<int>(value);
        }
    }
    error("is out of the range of a 32-bit number");
    return std::nullopt;
}

int JsonCursor::readInt(int fallback) const {
    if (!node_) return fallback;
    return readIntValue().value_or(fallback);
}

float JsonCursor::readFloat() const {
    if (!requirePresent()) return 0;
    if (!node_->is_number()) {
        error("must be a number");
        return 0;
    }
    const double value = node_->get<double>();
    // The negated comparison also catches NaN, which compares false with everything; 1e39 fails as
    // too large.
    if (!(std::fabs(value) <= std::numeric_limits<float>::max())) {
        error("is outside the range of a 32-bit float");
        return 0;
    }
    return static_cast<float>(value);
}

bool JsonCursor::readBool() const {
    if (!requirePresent()) return false;
    return readBool(false);
}

bool JsonCursor::readBool(bool fallback) const {
    if (!node_) return fallback;
    if (!node_->is_boolean()) {
        error("must be true or false");
        return fallback;
    }
    return node_->get<bool>();
}

std::string JsonCursor::readString() const {
    return readText().value_or(std::string{});
}

std::optional<std::string> JsonCursor::readText() const {
    if (!requirePresent()) return std::nullopt;
    if (!node_->is_string()) {
        error("must be a text");
        return std::nullopt;
    }
    return node_->get<std::string>();
}

std::size_t JsonCursor::arraySize() const {
    return readArraySize().value_or(0);
}

std::optional<std::size_t> JsonCursor::readArraySize() const {
    if (!requirePresent()) return std::nullopt;
    if (!node_->is_array()) {
        error("must be an array");
        return std::nullopt;
    }
    return node_->size();
}

bool JsonCursor::expectObject(std::initializer_list<std::string_view> known) const {
    if (!requirePresent()) return false;
    if (!node_->is_object()) {
        error("must be an object");
        return false;
    }
    for (const auto& [key, value] : node_->items()) {
        // An unknown key is reported but does not make the result false, so the caller still reads
        // the fields it knows.
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            (*this)[key].error("is not a known field");
        }
    }
    return true;
}
