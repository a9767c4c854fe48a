#pragma once
// Frame times of a session, kept in a fixed histogram (10 µs steps up to 250 ms) so that an hour of
// play costs no more memory than a minute: the median, the 99th percentile and the longest frame.
//
//   eng::FrameStats stats;
//   ... each frame:  stats.add(secondsSpent);
//   std::puts(stats.summary("frame").c_str());   // "frame: 3600 frames, p50 2.41 ms, p99 3.02 ms, max 41.7
//   ms"

#include <array>
#include <cstdint>
#include <string>

namespace eng {

class FrameStats {
  public:
    static constexpr double kBucketSeconds = 1e-5;
    static constexpr int kBuckets = 25000;  // 250 ms; longer frames share the last bucket

    void add(double seconds);
    uint64_t count() const { return count_; }
    // The time at or below which the fraction q of frames lie (the upper edge of its bucket);
    // 0 without frames.
    double percentile(double q) const;
    double max() const { return max_; }
    // One line: what was timed, the frame count, p50, p99 and max in milliseconds.
    std::string summary(const std::string& what) const;

  private:
    std::array<uint32_t, kBuckets> buckets_{};
    uint64_t count_ = 0;
    double max_ = 0;
};

}  // namespace eng
