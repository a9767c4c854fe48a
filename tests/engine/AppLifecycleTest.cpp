// The app going to the background and coming back: game time, sound, the store and listeners.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/os/AppLifecycle.h"
#include "engine/store/MemoryPreferenceStore.h"

namespace {

using eng::AppLifecycle;
using eng::Time;

// Counts the pushes to disk.
class CountingStore : public eng::PreferenceStore {
  public:
    // The counter lives outside the store because the store is handed over to
    // PreferenceStore::install; the test reads the count without needing the store itself.
    explicit CountingStore(int* syncs) : syncs_(syncs) {}
    int32_t getInt(std::string_view k) override { return inner_.getInt(k); }
    void setInt(std::string_view k, int32_t v) override { inner_.setInt(k, v); }
    float getFloat(std::string_view k) override { return inner_.getFloat(k); }
    void setFloat(std::string_view k, float v) override { inner_.setFloat(k, v); }
    std::string getString(std::string_view k) override { return inner_.getString(k); }
    void setString(std::string_view k, std::string_view v) override { inner_.setString(k, v); }
    bool hasKey(std::string_view k) override { return inner_.hasKey(k); }
    void deleteKey(std::string_view k) override { inner_.deleteKey(k); }
    // Only counts. The values stay in the memory store, so no test touches the disk.
    void sync() override { ++*syncs_; }

  private:
    eng::MemoryPreferenceStore inner_;
    int* syncs_;
};

// Gives each test a silent audio system, a counting store and an AppLifecycle with no listeners
// yet, so nothing carries over from one test to the next.
class AppLifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::log::setEcho(false);
        auto silent = std::make_unique<eng::SilentAudioSystem>();
        audio = silent.get();
        eng::AudioSystem::install(std::move(silent));
        eng::PreferenceStore::install(std::make_unique<CountingStore>(&syncs));
    }
    void TearDown() override {
        eng::AudioSystem::install(nullptr);
        // The installed store points at syncs, a member of this fixture, so it has to go before
        // the fixture does.
        eng::PreferenceStore::install(nullptr);
        eng::log::setEcho(true);
    }

    eng::HeadlessDriver driver;
    // Bound to the driver's engine, so it must stay declared after driver: members are initialised
    // in the order they are declared.
    eng::Engine& engine = driver.engine();
    AppLifecycle app;  // a fresh one per test; the game uses AppLifecycle::instance()
    eng::SilentAudioSystem* audio = nullptr;
    int syncs = 0;
};

TEST_F(AppLifecycleTest, AwayFreezesTimeHoldsSoundAndSavesBackRestores) {
    auto* owner = engine.create("Owner")->addComponent<eng::Behaviour>();
    int fired = 0;
    // The call is due after 1 s of game time. It gets 0.5 s before the trip, nothing from the 3 s
    // away and 0.6 s after it, 1.1 s in all, so it fires only at the end.
    owner->invoke("later", 1.0, [&] { ++fired; });
    driver.runFor(0.5);

    app.enterBackground();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(audio->allPaused());
    EXPECT_EQ(syncs, 1);
    driver.runFor(3);
    EXPECT_EQ(fired, 0) << "game time stood still";

    app.enterForeground();
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(audio->allPaused());
    driver.runFor(0.6);
    EXPECT_EQ(fired, 1);
}

// One trip away and back, told by its time scales. Zero is a real scale (frozen), so "untouched"
// needs a negative value.
struct ScaleCase {
    const char* what;
    float before;        // the scale when the app goes away
    float setWhileAway;  // < 0: nobody touches it
    float afterReturn;
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.what;
}

class TimeScaleAfterReturn : public AppLifecycleTest, public ::testing::WithParamInterface<ScaleCase> {};

// The old scale comes back only if the freeze is still in place: 0.5 goes to 0 and returns to 0.5,
// but a 0.25 set while away stays, although the scale before was 1.
TEST_P(TimeScaleAfterReturn, GivesBackOnlyWhatItTook) {
    const ScaleCase c = GetParam();
    Time::setTimeScale(c.before);
    app.enterBackground();
    if (c.setWhileAway >= 0) Time::setTimeScale(c.setWhileAway);
    app.enterForeground();
    EXPECT_FLOAT_EQ(Time::timeScale(), c.afterReturn) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeScaleAfterReturn,
                         ::testing::Values(ScaleCase{"running game runs again", 1, -1, 1},
                                           ScaleCase{"a slowed game stays slowed", 0.5f, -1, 0.5f},
                                           ScaleCase{"a pause screen keeps its freeze", 0, -1, 0},
                                           ScaleCase{"a scale set while away is kept", 1, 0.25f, 0.25f}));

// The listener sets the scale to 0 before the app's own freeze, so the trip begins with a frozen
// game and the return must not bring back the earlier 1.
TEST_F(AppLifecycleTest, ThePauseScreenOpenedByAListenerKeepsTheGameFrozen) {
    app.addListener([](bool away) {
        if (away) Time::setTimeScale(0);  // what the level's pause popup does when it opens
    });
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(Time::timeScale(), 0);
}

// A platform may report one trip through several events. Only the first in each direction may
// count: a second "away" that took the scale again would remember 0 and leave the game frozen
// after the return.
TEST_F(AppLifecycleTest, SeveralEventsOfOneTripCountOnce) {
    Time::setTimeScale(1);
    std::vector<bool> heard;
    app.addListener([&](bool away) { heard.push_back(away); });
    app.enterBackground();  // focus lost
    app.enterBackground();  // will enter background
    app.enterForeground();
    app.enterForeground();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_EQ(syncs, 1);
    EXPECT_EQ(Time::timeScale(), 1);

    // This zero is set by someone else after the trip is over. A scale still remembered from that
    // trip would wrongly start the game again.
    Time::setTimeScale(0);
    app.enterForeground();  // coming back without having gone: nothing to give back
    EXPECT_EQ(Time::timeScale(), 0);
}

// Both readings are 1, so the freeze lies wholly between the two calls. Listeners can rely on this
// to read or set the real scale; told after the freeze, the first would hear 0.
TEST_F(AppLifecycleTest, ListenersHearAwayBeforeTheFreezeAndReturnAfterTheThaw) {
    std::vector<float> scalesHeard;
    app.addListener([&](bool) { scalesHeard.push_back(Time::timeScale()); });
    app.enterBackground();
    app.enterForeground();
    EXPECT_EQ(scalesHeard, (std::vector<float>{1, 1}));
}

TEST_F(AppLifecycleTest, AListenerOfADestroyedOwnerIsDropped) {
    auto* owner = engine.create("Popup")->addComponent<eng::Behaviour>();
    int heard = 0;
    app.addListener(*owner, [&](bool) { ++heard; });
    EXPECT_EQ(app.listenerCount(), 1u);
    // Destroying the owner is enough: the count falls at once, without waiting for the next event
    // to clear out the listener.
    eng::destroy(owner->objectPtr());
    EXPECT_EQ(app.listenerCount(), 0u);
    app.enterBackground();
    EXPECT_EQ(heard, 0);
}

TEST_F(AppLifecycleTest, AListenerMayRemoveAnotherWhileBeingTold) {
    int second = 0;
    // Captured by reference and filled in only after the first listener is added, which works
    // because that listener does not run until enterBackground.
    AppLifecycle::ListenerId secondId;
    app.addListener([&](bool) { app.removeListener(secondId); });
    secondId = app.addListener([&](bool) { ++second; });
    // The first listener removes the second in the middle of the round, and the second must be
    // skipped in that same round, not just from the next one on.
    app.enterBackground();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(app.listenerCount(), 1u);
}

TEST_F(AppLifecycleTest, SoundStartedBeforeCarriesOnAfterTheReturn) {
    auto* speaker = engine.create("Speaker")->addComponent<eng::AudioSource>();
    // 100 samples at 100 a second make a one-second clip. Half plays before the trip, the 10 s
    // away must use up none of it, and 0.6 s afterwards is enough to finish the rest.
    speaker->setClip(eng::AudioClip::fromSamples("Sound/tune", 100, std::vector<float>(100, 0.1f)));
    speaker->play();
    driver.runFor(0.5);
    app.enterBackground();
    driver.runFor(10);
    app.enterForeground();
    EXPECT_TRUE(speaker->isPlaying()) << "half of the one-second clip is still to come";
    driver.runFor(0.6);
    EXPECT_FALSE(speaker->isPlaying());
}

}  // namespace
