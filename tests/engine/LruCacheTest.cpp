// The renderer's caches: least recently used out first, held to a count and to bytes, and every
// entry that goes handed back so that its textures are freed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LruCache.h"

namespace {

struct Picture {
    std::string name;
};

class LruCacheTest : public ::testing::Test {
  protected:
    std::vector<std::string> freed;
};

TEST_F(LruCacheTest, BytesBoundTheCacheOldestFirstAndTheNewestAlwaysStays) {
    eng::LruCache<Picture> cache(100, 10000, [this](Picture& p) { freed.push_back(p.name); });
    cache.insert("a", {"a"}, 2000);
    cache.insert("b", {"b"}, 4000);
    cache.insert("c", {"c"}, 2000);
    EXPECT_EQ(cache.bytes(), 8000u);
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent, "b" the oldest
    cache.insert("d", {"d"}, 4000);
    EXPECT_EQ(freed, std::vector<std::string>{"b"});
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(cache.bytes(), 8000u);
    // Replacing an entry frees the old picture and counts only the new size.
    cache.insert("a", {"a2"}, 400);
    EXPECT_EQ(freed.back(), "a");
    EXPECT_EQ(cache.bytes(), 6400u);
    EXPECT_EQ(cache.find("a")->name, "a2");
    // One picture larger than the whole budget stays (it is about to be drawn), alone.
    cache.insert("huge", {"huge"}, 40000);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("huge"), nullptr);
    EXPECT_EQ(cache.bytes(), 40000u);
    EXPECT_EQ(cache.evictions(), 4u);
    cache.clear();
    EXPECT_EQ(freed.back(), "huge");
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(LruCacheTest, CountBoundsTheCacheWithoutAByteBudget) {
    eng::LruCache<Picture> cache(2, eng::LruCache<Picture>::kNoByteLimit,
                                 [this](Picture& p) { freed.push_back(p.name); });
    cache.insert("a", {"a"}, 1u << 30);
    cache.insert("b", {"b"}, 1u << 30);
    cache.find("a");
    cache.insert("c", {"c"}, 1u << 30);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(freed, std::vector<std::string>{"b"});
    EXPECT_NE(cache.find("a"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
}

}  // namespace
