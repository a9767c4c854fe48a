/*
 * Keeps a running count of videos in the preference store and decides when a full count has
 * expired. get() clears an expired count by asking hoursPassed(), and add() builds on get(), so
 * new videos are never added to a count whose wait is over.
 */
#include "game/progress/VideoAllowance.h"

#include <chrono>
#include <limits>

#include "engine/core/Log.h"
#include "engine/os/DeviceClock.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/progress/TimeStamp.h"

double VideoAllowance::hoursPassed() const {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    if (!store.hasKey(counterKey_) || store.getInt(counterKey_) < limit_) return 0.0;
    auto last = TimeStamp::fromText(store.getString(timeKey_));
    if (!last) {
        // Without a readable time the wait could never end; let the allowance start over instead.
        eng::log::warning(std::string(timeKey_) + " holds no readable time; the allowance starts over");
        return std::numeric_limits<double>::infinity();
    }
    const std::chrono::duration<double, std::ratio<3600>> hours = eng::DeviceClock::instance().now() - *last;
    return hours.count();
}

int VideoAllowance::get() const {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    // An unreadable time gives infinity, which passes this test too and so resets the counter.
    if (hoursPassed() >= ResetHours) store.setInt(counterKey_, 0);
    return store.getInt(counterKey_);
}

void VideoAllowance::add(int number) const {
    eng::PreferenceStore& store = eng::PreferenceStore::instance();
    eng::StoreTransaction counting;  // the count and its time together
    // With a limit of 3, a full counter and 2.5 hours gone, get() clears to 0 and add(1) stores 1,
    // not 4. The time must be written after this line, or the wait would be measured from now.
    store.setInt(counterKey_, number + get());
    store.setString(timeKey_, TimeStamp::toText(eng::DeviceClock::instance().now()));
}
