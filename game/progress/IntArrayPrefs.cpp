/*
 * Converts int arrays to preference text and back. Writing encodes the whole array and replaces
 * the key's string; reading checks that the key exists, then decodes and validates the bytes
 * before it builds any value. A missing key, a damaged text and a stored empty array all come back
 * as an empty vector, so only the log tells damage apart.
 */
#include "game/progress/IntArrayPrefs.h"

#include "engine/core/Log.h"
#include "engine/store/Base64.h"
#include "engine/store/PreferenceStore.h"

namespace {

void appendLittleEndian(std::vector<uint8_t>& bytes, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    // Shifting an unsigned copy gives the same bytes on any device: 258 is pushed as 2, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

int32_t readLittleEndian(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

}  // namespace

bool IntArrayPrefs::setIntArray(std::string_view key, const std::vector<int32_t>& values) {
    eng::PreferenceStore::instance().setString(key, encode(values));
    return true;
}

std::vector<int32_t> IntArrayPrefs::getIntArray(std::string_view key) {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    if (!store.hasKey(key)) return {};
    return decode(key, store.getString(key));
}

std::string IntArrayPrefs::encode(const std::vector<int32_t>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(Int32ArrayType);
    for (int32_t v : values) appendLittleEndian(bytes, v);
    return eng::base64::encode(bytes);
}

std::vector<int32_t> IntArrayPrefs::decode(std::string_view key, std::string_view text) {
    auto bytes = eng::base64::decode(text);
    if (!bytes || bytes->empty()) {
        // Our own writes never leave this; a hand-edited or foreign value is read as no record.
        eng::log::error(std::string(key) + " does not hold Base64 array text; read as empty");
        return {};
    }
    // One type byte plus four per value: 9 bytes hold two values, while 8 leave a remainder of 3
    // and are refused. This keeps readLittleEndian, which checks no bounds, inside the buffer.
    if ((bytes->size() - 1) % 4 != 0) {
        eng::log::error("Corrupt preference file for " + std::string(key));
        return {};
    }
    if ((*bytes)[0] != Int32ArrayType) {
        eng::log::error(std::string(key) + " is not a " + "Int32" + " array");
        return {};
    }
    std::vector<int32_t> values;
    values.reserve((bytes->size() - 1) / 4);
    for (size_t at = 1; at < bytes->size(); at += 4) values.push_back(readLittleEndian(*bytes, at));
    return values;
}
