#pragma once
// Int arrays kept as preference text: Base64 of a type byte (1: 32-bit ints) followed by each value
// in four little-endian bytes. The layout is the saved-game format, so it does not follow the
// device's byte order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IntArrayPrefs {
  public:
    // Stores the encoded array under key. Always true: a refused write is the store's to report.
    static bool setIntArray(std::string_view key, const std::vector<int32_t>& values);
    // The array under key; empty when absent or when the text cannot be decoded (then logged).
    static std::vector<int32_t> getIntArray(std::string_view key);

    static std::string encode(const std::vector<int32_t>& values);
    // key only names the value in the log lines.
    static std::vector<int32_t> decode(std::string_view key, std::string_view text);

    static constexpr uint8_t Int32ArrayType = 1;
};
