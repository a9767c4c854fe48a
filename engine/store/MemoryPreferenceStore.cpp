/*
 * Finds entries by string_view, which the map's std::less<> comparator allows without building a
 * std::string; deleting an absent key does nothing.
 */
#include "engine/store/MemoryPreferenceStore.h"

namespace eng {

void MemoryPreferenceStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

std::optional<PreferenceValue> MemoryPreferenceStore::find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace eng
