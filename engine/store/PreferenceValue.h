#pragma once
// One stored preference: an int, a float or a string. Readers asking for another type get its zero,
// the same as for an absent key.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

using PreferenceValue = std::variant<int32_t, float, std::string>;
// Every stored value by key.
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// How much progress a set of stored values holds; a backup is only ever replaced by a store that
// holds at least as much.
using ProgressMeasure = std::function<int64_t(const PreferenceValues&)>;

inline int32_t intOf(const std::optional<PreferenceValue>& v) {
    const int32_t* p = v ? std::get_if<int32_t>(&*v) : nullptr;
    return p ? *p : 0;
}

inline float floatOf(const std::optional<PreferenceValue>& v) {
    const float* p = v ? std::get_if<float>(&*v) : nullptr;
    return p ? *p : 0.0f;
}

inline std::string stringOf(const std::optional<PreferenceValue>& v) {
    const std::string* p = v ? std::get_if<std::string>(&*v) : nullptr;
    return p ? *p : std::string{};
}

}  // namespace eng
