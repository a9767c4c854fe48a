#pragma once
// The preference store kept in memory only: the test double, and the store the game falls back to
// when no file can be opened at all.

#include <map>
#include <optional>
#include <string>

#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceValue.h"

namespace eng {

class MemoryPreferenceStore final : public PreferenceStore {
  public:
    int32_t getInt(std::string_view key) override { return intOf(find(key)); }
    void setInt(std::string_view key, int32_t value) override { values_[std::string(key)] = value; }
    float getFloat(std::string_view key) override { return floatOf(find(key)); }
    void setFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
    std::string getString(std::string_view key) override { return stringOf(find(key)); }
    void setString(std::string_view key, std::string_view value) override {
        values_[std::string(key)] = std::string(value);
    }
    bool hasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
    void deleteKey(std::string_view key) override;

    size_t size() const { return values_.size(); }

  private:
    std::optional<PreferenceValue> find(std::string_view key) const;

    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace eng
