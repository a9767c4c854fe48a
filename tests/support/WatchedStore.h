#pragma once
// Test double: an in-memory store that notes, for every write, whether it came inside a transaction,
// and how many outermost transactions were committed. A player action whose writes must land together
// shows as all of its writes inside one commit.

#include <string>
#include <vector>

#include "engine/store/MemoryPreferenceStore.h"

class WatchedStore final : public eng::PreferenceStore {
  public:
    int32_t getInt(std::string_view key) override { return values_.getInt(key); }
    void setInt(std::string_view key, int32_t value) override { note(key), values_.setInt(key, value); }
    float getFloat(std::string_view key) override { return values_.getFloat(key); }
    void setFloat(std::string_view key, float value) override { note(key), values_.setFloat(key, value); }
    std::string getString(std::string_view key) override { return values_.getString(key); }
    void setString(std::string_view key, std::string_view value) override {
        note(key), values_.setString(key, value);
    }
    bool hasKey(std::string_view key) override { return values_.hasKey(key); }
    void deleteKey(std::string_view key) override { note(key), values_.deleteKey(key); }
    void beginTransaction() override {
        if (depth_++ == 0) groups.emplace_back();
    }
    void commitTransaction() override {
        if (--depth_ == 0) ++commits;
    }
    // The committed transaction that wrote key (-1: none).
    int groupOf(std::string_view key) const {
        for (size_t g = 0; g < groups.size(); ++g)
            for (const auto& k : groups[g])
                if (k == key) return static_cast<int>(g);
        return -1;
    }

    // Forgets what was noted so far (the set-up's writes).
    void startWatching() {
        outside.clear();
        inside.clear();
        groups.clear();
        commits = 0;
    }

    std::vector<std::string> outside;  // keys written outside any transaction
    std::vector<std::string> inside;
    std::vector<std::vector<std::string>> groups;  // keys of each transaction, in order
    int commits = 0;

  private:
    void note(std::string_view key) {
        (depth_ > 0 ? inside : outside).emplace_back(key);
        if (depth_ > 0) groups.back().emplace_back(key);
    }

    eng::MemoryPreferenceStore values_;
    int depth_ = 0;
};
