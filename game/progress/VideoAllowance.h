#pragma once
// One rewarded-video allowance: a counter of videos with the moment of the last one. A counter that
// has reached its limit is cleared by the first read made two hours or more after that moment.

#include <string>

class VideoAllowance {
  public:
    VideoAllowance(const char* counterKey, const char* timeKey, int limit)
        : counterKey_(counterKey), timeKey_(timeKey), limit_(limit) {}

    // 0 while the counter is absent or below the limit; else the hours since the last counted video.
    double hoursPassed() const;
    // The counter, cleared first when its wait is over.
    int get() const;
    // Counts number videos on top of get() and stamps the current time.
    void add(int number) const;

    static constexpr double ResetHours = 2.0;

  private:
    const char* counterKey_;
    const char* timeKey_;
    int limit_;
};
