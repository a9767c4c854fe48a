/*
 * Packs three bytes into a 24-bit number and cuts it into four 6-bit alphabet indexes; decoding
 * goes back through a reverse table. decode works group by group and drops its whole output at the
 * first malformed one, so a caller never gets a partial result. Empty input gives empty output
 * both ways.
 */
#include "engine/store/Base64.h"

#include <array>

namespace eng::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> makeReverse() {
    std::array<int8_t, 256> table{};
    // Bytes outside the alphabet stay at -1. '=' is one of them, so padding in any group but the
    // last is refused.
    table.fill(-1);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = makeReverse();

// Decodes one group of four characters into up to three bytes; false on anything malformed.
bool decodeGroup(std::string_view group, bool last, std::vector<uint8_t>& out) {
    size_t padding = 0;
    // A '=' in third place counts as padding only if the fourth is one too: "Zg=A" keeps padding
    // at 0 and fails at the table lookup.
    if (last) padding = group[3] == '=' ? (group[2] == '=' ? 2 : 1) : 0;
    uint32_t bits = 0;
    for (size_t i = 0; i < 4; ++i) {
        // Padding places add six zero bits each, so the bytes sit at the same shifts in every
        // group.
        int8_t v = i < 4 - padding ? kReverse[static_cast<uint8_t>(group[i])] : 0;
        if (v < 0) return false;
        bits = (bits << 6) | static_cast<uint32_t>(v);
    }
    // Canonical text leaves the bits beyond the last byte at zero: "Zh==" is not another "Zg==".
    if ((padding == 2 && (bits & 0xffff) != 0) || (padding == 1 && (bits & 0xff) != 0)) return false;
    // For "Zg==" the indexes 25 and 32 make bits 0x660000, and the single byte is 0x66, the letter
    // f.
    out.push_back(static_cast<uint8_t>(bits >> 16));
    if (padding < 2) out.push_back(static_cast<uint8_t>(bits >> 8));
    if (padding < 1) out.push_back(static_cast<uint8_t>(bits));
    return true;
}

}  // namespace

std::string encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need two groups, 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        // Bytes absent from a short last group stay zero, which gives the canonical form that
        // decodeGroup demands.
        uint32_t bits = static_cast<uint32_t>(bytes[i]) << 16;
        if (n > 1) bits |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) bits |= bytes[i + 2];
        out.push_back(kAlphabet[(bits >> 18) & 63]);
        out.push_back(kAlphabet[(bits >> 12) & 63]);
        out.push_back(n > 1 ? kAlphabet[(bits >> 6) & 63] : '=');
        out.push_back(n > 2 ? kAlphabet[bits & 63] : '=');
    }
    return out;
}

std::optional<std::vector<uint8_t>> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        if (!decodeGroup(text.substr(i, 4), last, out)) return std::nullopt;
    }
    return out;
}

}  // namespace eng::base64
