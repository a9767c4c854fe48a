/*
 * Holds eng::base64 to padded text in both directions, and to an empty result for text that encode
 * could not have produced.
 */
#include <gtest/gtest.h>

#include "engine/store/Base64.h"

namespace {

std::vector<uint8_t> bytesOf(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(PreferenceBase64, EncodesTheStandardVectors) {
    struct Case {
        const char* plain;
        const char* text;
    };
    for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                          Case{"foob", "Zm9vYg=="}, Case{"fooba", "Zm9vYmE="}, Case{"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(eng::base64::encode(bytesOf(c.plain)), c.text) << c.plain;
        EXPECT_EQ(eng::base64::decode(c.text), bytesOf(c.plain)) << c.text;
    }
}

TEST(PreferenceBase64, UsesPlusAndSlash) {
    // These bytes split into the six-bit values 62, 63, 62, 63.
    EXPECT_EQ(eng::base64::encode({0xFB, 0xFF, 0xBF}), "+/+/");
    EXPECT_EQ(eng::base64::decode("+/+/"), (std::vector<uint8_t>{0xFB, 0xFF, 0xBF}));
}

TEST(PreferenceBase64, RefusesMalformedText) {
    // Covers wrong padding, foreign characters and, as in "Zh==", leftover bits that are not zero.
    for (const char* bad :
         {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "Z=g=", "Zm-_", "Zm 9", "Zh==", "A1==", "Zm9="})
        EXPECT_FALSE(eng::base64::decode(bad).has_value()) << bad;
}

}  // namespace
