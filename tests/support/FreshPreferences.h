#pragma once
// Test fixture: an empty in-memory preference store, a clock standing at a known moment and a quiet
// log for every test; the real store and clock come back afterwards.

#include <gtest/gtest.h>

#include <memory>

#include "engine/os/DeviceClock.h"
#include "engine/core/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"

class FreshPreferences : public ::testing::Test {
protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        eng::PreferenceStore::install(std::make_unique<eng::MemoryPreferenceStore>());
        auto clock = std::make_unique<eng::SettableClock>(eng::SystemTime{std::chrono::hours(24 * 365 * 50)});
        clock_ = clock.get();
        eng::DeviceClock::install(std::move(clock));
    }
    void TearDown() override {
        eng::PreferenceStore::install(nullptr);
        eng::DeviceClock::install(nullptr);
        eng::log::setEcho(true);
    }

    eng::PreferenceStore& prefs() { return eng::PreferenceStore::instance(); }
    eng::SettableClock& clock() { return *clock_; }

private:
    eng::SettableClock* clock_ = nullptr;  // owned by the DeviceClock slot
};
