#pragma once
// Standard Base64 (A-Z, a-z, 0-9, '+', '/', '=' padding), as stored preference text uses it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng::base64 {

std::string encode(const std::vector<uint8_t>& bytes);
// nullopt for text that is not canonical padded Base64 (wrong length, foreign characters, stray '=').
std::optional<std::vector<uint8_t>> decode(std::string_view text);

}  // namespace eng::base64
