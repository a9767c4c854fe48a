#pragma once
// Test fixture: every platform service back to its default (in-memory store, silent audio, offline
// social network, ...), a clock standing at a known moment and a quiet log for every test; the
// defaults come back afterwards, so nothing one test installs reaches the next.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/ServiceRegistry.h"
#include "engine/os/DeviceClock.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/PreferenceStore.h"

class FreshPreferences : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        eng::log::clearHistory();
        eng::ServiceRegistry::resetAll();
        auto clock = std::make_unique<eng::SettableClock>(eng::SystemTime{std::chrono::hours(24 * 365 * 50)});
        clock_ = clock.get();
        eng::DeviceClock::install(std::move(clock));
    }
    void TearDown() override {
        eng::ServiceRegistry::resetAll();
        eng::log::setEcho(true);
    }

    eng::PreferenceStore& prefs() { return eng::PreferenceStore::instance(); }
    eng::SettableClock& clock() { return *clock_; }

  private:
    eng::SettableClock* clock_ = nullptr;  // owned by the DeviceClock slot
};
