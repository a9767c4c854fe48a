#include "engine/os/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

void FrameStats::add(double seconds) {
    if (!(seconds >= 0)) seconds = 0;  // a broken counter (NaN, negative) counts as an instant frame
    // Counted in hundredths of a bucket first, so that a time on a bucket's edge (5 ms) is not moved
    // to the next bucket by rounding; a bucket holds the times up to and including its upper edge.
    double hundredths = std::min(seconds / kBucketSeconds, double{kBuckets}) * 100;
    long long ticks = std::llround(hundredths);
    int bucket = static_cast<int>(std::clamp<long long>((ticks - 1) / 100, 0, kBuckets - 1));
    ++buckets_[static_cast<size_t>(bucket)];
    ++count_;
    max_ = std::max(max_, seconds);
}

double FrameStats::percentile(double q) const {
    if (count_ == 0) return 0;
    q = std::clamp(q, 0.0, 1.0);
    // The rank of the frame asked for, counted from 1: the median of 3 frames is the 2nd.
    auto rank = static_cast<uint64_t>(std::ceil(q * static_cast<double>(count_)));
    rank = std::max<uint64_t>(rank, 1);
    uint64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<size_t>(i)];
        if (seen >= rank) return std::min(max_, (i + 1) * kBucketSeconds);
    }
    return max_;
}

std::string FrameStats::summary(const std::string& what) const {
    char line[160];
    std::snprintf(line, sizeof line, "%s: %llu frames, p50 %.2f ms, p99 %.2f ms, max %.2f ms", what.c_str(),
                  static_cast<unsigned long long>(count_), percentile(0.5) * 1000, percentile(0.99) * 1000,
                  max_ * 1000);
    return line;
}

}  // namespace eng
