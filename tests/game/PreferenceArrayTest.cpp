// The int-array text is the saved-game format of level records: its bytes are fixed.

#include <gtest/gtest.h>

#include <climits>

#include "game/progress/IntArrayPrefs.h"
#include "game/progress/PreferenceKeys.h"
#include "support/FreshPreferences.h"

namespace {

using PreferenceArray = FreshPreferences;

// Checks the stored form of int arrays byte for byte, and the preference keys they and other
// values are saved under. An array becomes a type byte of 1 followed by four little-endian bytes
// for each number, all written as Base64. Reading gives an empty array for anything it cannot use,
// with a log line only when text was present and malformed.
TEST_F(PreferenceArray, EncodesTheLevelRecordExample) {
    // Seven numbers make 1 + 7 * 4 = 29 bytes, which Base64 writes as 40 characters including one
    // pad.
    EXPECT_EQ(IntArrayPrefs::encode({1, 3, 250, 120, 5, 10, 14}), "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
    prefs().setString("Restaurant2_level_7", "AQEAAAADAAAA+gAAAHgAAAAFAAAACgAAAA4AAAA=");
    EXPECT_EQ(IntArrayPrefs::getIntArray("Restaurant2_level_7"),
              (std::vector<int32_t>{1, 3, 250, 120, 5, 10, 14}));
}

TEST_F(PreferenceArray, AllThirtyTwoBitsSurvive) {
    // 65535 and 65536 lie on either side of the 16-bit limit, and 0x12345678 has four different
    // bytes, so a swapped order would show.
    const std::vector<int32_t> values{INT_MIN, -1, 0, 65535, 65536, 0x12345678, INT_MAX, -123456789};
    EXPECT_TRUE(IntArrayPrefs::setIntArray("k", values));
    EXPECT_EQ(IntArrayPrefs::getIntArray("k"), values);
    // Little-endian whatever the machine: -1 is FF FF FF FF, 65536 is 00 00 01 00.
    EXPECT_EQ(IntArrayPrefs::encode({-1}), "Af////8=");
    EXPECT_EQ(IntArrayPrefs::encode({65536}), "AQAAAQA=");
}

TEST_F(PreferenceArray, AbsentOrTypeByteOnlyGiveAnEmptyArrayQuietly) {
    EXPECT_TRUE(IntArrayPrefs::getIntArray("Restaurant1_level_1").empty());
    IntArrayPrefs::setIntArray("empty", {});
    // An empty array still stores its type byte, so the key exists although it reads back like an
    // absent one.
    EXPECT_EQ(prefs().getString("empty"), "AQ==");
    EXPECT_TRUE(IntArrayPrefs::getIntArray("empty").empty());
    EXPECT_TRUE(eng::log::history().empty());
}

TEST_F(PreferenceArray, UndecodableTextIsLoggedAndReadAsEmpty) {
    struct Case {
        const char* text;
        const char* logged;
    };
    const Case cases[] = {
        {"AQEAAAAD", "Corrupt preference file for bad"},      // 1 + 4 + 1 bytes
        {"AQEAAAADAA==", "Corrupt preference file for bad"},  // 1 + 4k + 2 bytes
        {"AgEAAAA=", "bad is not a Int32 array"},             // type byte 2
        {"not base64!", "bad does not hold Base64"},
        {"AQ=A", "bad does not hold Base64"},
    };
    for (const Case& c : cases) {
        // Some cases expect the same message, so without clearing, a line left by one case could
        // pass the next.
        eng::log::clearHistory();
        prefs().setString("bad", c.text);
        EXPECT_TRUE(IntArrayPrefs::getIntArray("bad").empty()) << c.text;
        EXPECT_TRUE(eng::log::contains(c.logged)) << c.text;
    }
}

TEST(PreferenceKeys, NumbersAreWrittenWithoutLeadingZeros) {
    EXPECT_EQ(PreferenceKeys::levelRecord(1, 10), "Restaurant1_level_10");
    EXPECT_EQ(PreferenceKeys::levelRecord(2, 7), "Restaurant2_level_7");
    EXPECT_EQ(PreferenceKeys::restaurantStars(4, 3), "Restaurant4_Stars_3");
    // The suffix brings its own underscore; the function adds none.
    EXPECT_EQ(PreferenceKeys::restaurantValue(3, "_totalCoins"), "Restaurant3_totalCoins");
    // The level comes first here and the restaurant second, the reverse of levelRecord.
    EXPECT_EQ(PreferenceKeys::inGameCoins(50, 1), "GameCoinsLevel_50_restaurant_1");
}

}  // namespace
