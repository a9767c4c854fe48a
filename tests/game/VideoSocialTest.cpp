// The free-coins video and the social rewards on the map, on the scripted advertising and social
// services: finished, skipped and failed videos; the like, log-in, share and invite rewards, each paid
// once; the on-device social service's share; the popups' buttons and the back key.
#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "engine/core/Log.h"
#include "game/contract/RewardPaths.h"
#include "support/CaseName.h"

namespace {

// The paths come from the contract header, so a renamed popup is changed there and not in each
// test; the child names added after them, such as "/Card/Title", are spelled out here.
const std::string kVideo = RewardPaths::VideoOnCanvas;
const std::string kSocial = RewardPaths::SocialOnCanvas;
const std::string kReward = RewardPaths::SocialRewardOnCanvas;

// Holds the steps common to the video tests, so each test states only the result it scripts and
// the balance it expects.
class VideoRewards : public RewardFixture {
  protected:
    // Goes from the map button to the answer and checks on the way that the balance stays put
    // until the answer arrives. A failed ASSERT here leaves only this helper, so the calling test
    // still runs its own checks.
    void watch() {
        ASSERT_TRUE(tapAndSettle(RewardPaths::MapVideoButton));
        ASSERT_TRUE(shown(kVideo));
        EXPECT_EQ(text(kVideo + "/Card/Coins/coins"), "200");
        EXPECT_EQ(text(kVideo + "/Card/Gems/gems"), "2");
        ASSERT_TRUE(tap(kVideo + "/Card/btnWatch"));
        EXPECT_FALSE(shown(kVideo)) << "the popup goes as the video starts";
        EXPECT_EQ(coins(), purseCoins) << "nothing is paid before the service answers";
        driver->stepFrames(2);  // the answer comes on a later frame, with the popup gone
    }
    // The balance watch() expects before the answer. A test that calls watch() again after a
    // payment has to raise it first.
    int purseCoins = 3000;
};

// Each finished video adds 200 coins and 2 gems: 3000 and 30 become 3200 and 32, then 3400 and 34.
TEST_F(VideoRewards, TwoFinishedVideosPayTwice) {
    openMap();
    watch();
    EXPECT_EQ(coins(), 3200);
    EXPECT_EQ(gems(), 32);
    // A paid video says so: the reward popup with what came, closed by its button.
    ASSERT_TRUE(shown("Canvas/RewardPopup"));
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Caption"), "Thanks for watching!");
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Coins"), "+200");
    EXPECT_EQ(text("Canvas/RewardPopup/Card/Gems"), "+2");
    ASSERT_TRUE(tapAndSettle("Canvas/RewardPopup/Card/btnOk"));
    EXPECT_FALSE(shown("Canvas/RewardPopup"));
    // Without this the second watch() would compare the purse of 3200 with the old 3000 and fail.
    purseCoins = 3200;
    watch();
    EXPECT_EQ(coins(), 3400);
    EXPECT_EQ(gems(), 34);
    // Two requests show that the second payment came from a second video, not from one answer paid
    // twice.
    EXPECT_EQ(ads->requestsFor("rewardedVideo"), 2u);
    EXPECT_TRUE(eng::log::contains("Video completed - Offer a reward to the player"));
}

// One way a video can end without payment, with the log line and the popup title that must go with
// it.
struct UnpaidVideo {
    const char* name;
    eng::AdResult result;
    const char* logged;
    const char* said;  // the popup's title when it comes back
};
// Prints the case by what it is about, not as a dump of its bytes.
void PrintTo(const UnpaidVideo& c, std::ostream* os) {
    *os << c.name;
}

// VideoRewards already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class UnpaidVideos : public VideoRewards, public ::testing::WithParamInterface<UnpaidVideo> {};

TEST_P(UnpaidVideos, PayNothingAndSayWhy) {
    // Queued before the video starts, so that watch() meets this result and not a finished video.
    ads->script.push_back(GetParam().result);
    openMap();
    watch();
    EXPECT_EQ(coins(), 3000);
    EXPECT_EQ(gems(), 30);
    EXPECT_TRUE(eng::log::contains(GetParam().logged));
    ASSERT_TRUE(shown(kVideo)) << "the popup comes back, so the player sees why nothing was paid";
    EXPECT_FALSE(shown("Canvas/RewardPopup")) << "nothing paid, nothing to thank for";
    EXPECT_EQ(text(kVideo + "/Card/Title"), GetParam().said);
    // and the player can try again from it
    ads->script.push_back(eng::AdResult::Finished);
    // Tapped directly and not through watch(), which begins at the map button and expects the
    // popup's first state, while here the popup is already open. The retry takes the purse from
    // 3000 to 3200.
    ASSERT_TRUE(tap(kVideo + "/Card/btnWatch"));
    driver->stepFrames(2);
    EXPECT_FALSE(shown(kVideo));
    EXPECT_EQ(coins(), 3200);
}

// gtest puts the generated name into the test's name, where spaces and punctuation are not allowed
// and duplicates are refused; caseName turns "skipped" into "Skipped".
INSTANTIATE_TEST_SUITE_P(Results, UnpaidVideos,
                         ::testing::Values(UnpaidVideo{"skipped", eng::AdResult::Skipped,
                                                       "Video was skipped - Do NOT reward the player",
                                                       "Watch to the end to earn!"},
                                           UnpaidVideo{"failed", eng::AdResult::Failed,
                                                       "Video failed to show",
                                                       "No video played. Try again!"}),
                         [](const auto& info) { return caseName(info.param.name); });

// Covers the case before any video starts: the popup stays open with a new title, unlike in
// watch(), where it goes at the tap.
TEST_F(VideoRewards, WithNoVideoReadyThePopupStaysAndSaysSo) {
    ads->readyToShow = false;
    openMap();
    ASSERT_TRUE(tapAndSettle(RewardPaths::MapVideoButton));
    ASSERT_TRUE(tapAndSettle(kVideo + "/Card/btnWatch"));
    EXPECT_TRUE(shown(kVideo));
    EXPECT_EQ(text(kVideo + "/Card/Title"), "No video right now. Try again later!");
    // The service is not even asked for a video, so no late answer can pay.
    EXPECT_EQ(ads->requests.size(), 0u);
    back();
    EXPECT_FALSE(shown(kVideo));
}

// Drives the four rows of the social popup by name: Login, Like, Share and Invite. Tests press a
// row, then call collectReward() to learn what was paid and clear the popup away.
class SocialRewards : public RewardFixture {
  protected:
    void openSocial() {
        ASSERT_TRUE(tapAndSettle(RewardPaths::MapSocialButton));
        ASSERT_TRUE(shown(kSocial));
    }
    // The row's name is part of the path, so "Like" presses the button at "/Card/Like/btnAction"
    // under the social popup.
    bool press(const char* row) { return tapAndSettle(kSocial + "/Card/" + row + "/btnAction"); }
    std::string caption(const char* row) { return text(kSocial + "/Card/" + row + "/btnAction/Label"); }
    // The reward popup's amounts, and closes it; "none" when no popup came.
    std::string collectReward() {
        // A plain word and not an empty text, so a failed comparison reads clearly.
        if (!shown(kReward)) return "none";
        // Read before the popup is closed, as coins, a slash and gems: 200 coins and 2 gems give
        // "200/2".
        std::string shownAmounts = text(kReward + "/" + RewardPaths::RewardCoinsValue) + "/" +
                                   text(kReward + "/" + RewardPaths::RewardGemsValue);
        // Closing it matters to the next call: a popup left open would be taken for a new reward.
        tapAndSettle(kReward + "/Card/btnOk");
        return shownAmounts;
    }
    // Button captions are refreshed when the popup opens, so a test closes and opens it again
    // before it reads a changed caption.
    void reopen() {
        tapAndSettle(kSocial + "/Card/btnClose");
        openSocial();
    }
};

TEST_F(SocialRewards, ThePopupShowsEachRewardAndTheButtonsTheirState) {
    openMap();
    openSocial();
    EXPECT_EQ(text(kSocial + "/Card/Login/Coins/coinsValue"), "100");
    EXPECT_EQ(text(kSocial + "/Card/Login/Gems/gemsValue"), "1");
    // The three rows pay the same, twice the log-in reward; the row's name is added to a failure
    // to tell them apart.
    for (const char* row : {"Like", "Share", "Invite"}) {
        EXPECT_EQ(text(kSocial + "/Card/" + row + "/Coins/coinsValue"), "200") << row;
        EXPECT_EQ(text(kSocial + "/Card/" + row + "/Gems/gemsValue"), "2") << row;
    }
    EXPECT_EQ(caption("Login"), "Log In");
    EXPECT_EQ(caption("Like"), "Like");
}

TEST_F(SocialRewards, LikingTwiceOpensThePageAndPaysOnce) {
    openMap();
    openSocial();
    ASSERT_TRUE(press("Like"));
    EXPECT_EQ(collectReward(), "200/2");
    EXPECT_EQ(coins(), 3200);
    EXPECT_EQ(gems(), 32);
    ASSERT_TRUE(press("Like"));
    EXPECT_EQ(collectReward(), "none");
    EXPECT_EQ(coins(), 3200);
    ASSERT_EQ(opener->opened.size(), 1u) << "the second press does not even open the page";
    EXPECT_EQ(opener->opened[0], "https://glimmora.test/social");
    // The stored flag marks the reward as taken; the second press above paid nothing and left the
    // purse at 3200.
    EXPECT_EQ(prefs().getInt("FB_ALREADY_LIKED"), 1);
    reopen();
    EXPECT_EQ(caption("Like"), "Liked");
}

// Walks through a cancelled log-in, a paid one, a log-out and a second log-in. Only the paid one
// changes the purse, from 3000 and 30 to 3100 and 31.
TEST_F(SocialRewards, LoggingInOutAndInAgainPaysTheConnectRewardOnce) {
    social->loginScript = {false};  // the first attempt is cancelled
    openMap();
    openSocial();
    ASSERT_TRUE(press("Login"));
    EXPECT_EQ(collectReward(), "none");
    // A cancelled attempt leaves the flag at 0, which keeps the reward open for the next try.
    EXPECT_EQ(prefs().getInt("FB_ALREADY_LOGGED_IN"), 0);
    EXPECT_TRUE(eng::log::contains("User cancelled login"));
    ASSERT_TRUE(press("Login"));
    EXPECT_EQ(collectReward(), "100/1");
    EXPECT_EQ(social->lastPermissions, (std::vector<std::string>{"public_profile", "email"}));
    EXPECT_EQ(caption("Login"), "Log In") << "the caption changes the next time the popup opens";
    reopen();
    EXPECT_EQ(caption("Login"), "Log Out");
    // The same button now logs out, as its caption says, so the next press is a log-in again.
    ASSERT_TRUE(press("Login"));
    EXPECT_EQ(social->logouts, 1);
    EXPECT_FALSE(social->isLoggedIn());
    ASSERT_TRUE(press("Login"));
    EXPECT_TRUE(social->isLoggedIn());
    // Logging out does not bring the reward back.
    EXPECT_EQ(collectReward(), "none");
    EXPECT_EQ(coins(), 3100);
    EXPECT_EQ(gems(), 31);
}

TEST_F(SocialRewards, AShareWithAPostIdPaysNothingAndLeavesTheRewardForALaterShare) {
    eng::ShareResult withPost;
    withPost.postId = "12345";
    eng::ShareResult cancelled;
    cancelled.cancelled = true;
    eng::ShareResult failed;
    failed.error = "network down";
    // Three scripted answers for the first three presses; the later shares run past the script and
    // get an answer without a post id.
    social->shareScript = {withPost, cancelled, failed};
    openMap();
    openSocial();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(press("Share"));
        EXPECT_EQ(collectReward(), "none") << "share " << i;
    }
    // None of the three answers used up the reward, so the fourth share can still earn it.
    EXPECT_EQ(prefs().getInt("FB_ALREADY_SHARED"), 0);
    EXPECT_TRUE(eng::log::contains("ShareLink Error: network down"));
    ASSERT_TRUE(press("Share"));  // no post id: the share that earns the reward
    EXPECT_EQ(collectReward(), "200/2");
    EXPECT_EQ(prefs().getInt("FB_ALREADY_SHARED"), 1);
    ASSERT_TRUE(press("Share"));
    EXPECT_EQ(collectReward(), "none");
    EXPECT_EQ(coins(), 3200);
    // Three scripted shares, the paid one and one more: the share still goes out after its reward
    // is taken, unlike the second like, which opens nothing.
    EXPECT_EQ(social->shares, 5);
    EXPECT_EQ(social->lastShareAddress, "https://glimmora.test/share");
    EXPECT_EQ(social->lastShareTitle, "New Cooking Chef in town!");
}

TEST_F(SocialRewards, TheOnDeviceAccountsShareEarnsTheReward) {
    // Takes the place of the scripted service, so this test checks only the popup and the purse
    // and reads nothing from `social`.
    eng::SocialService::install(std::make_unique<eng::OfflineSocialService>());
    openMap();
    openSocial();
    ASSERT_TRUE(press("Share"));
    EXPECT_EQ(collectReward(), "200/2");
    EXPECT_EQ(coins(), 3200);
}

TEST_F(SocialRewards, OnlyTheFirstInviteAnswerCanPayAndAnEmptyOneUsesItUp) {
    social->inviteScript = {"", "{\"request\":\"7\"}"};
    openMap();
    openSocial();
    ASSERT_TRUE(press("Invite"));
    EXPECT_EQ(collectReward(), "none");
    // The flag is set although nothing was paid, which is why the second answer, with a request in
    // it, earns nothing either.
    EXPECT_EQ(prefs().getInt("FB_ALREADY_APP_REQUESTED"), 1);
    ASSERT_TRUE(press("Invite"));
    EXPECT_EQ(collectReward(), "none");
    EXPECT_EQ(coins(), 3000);
    // Both invites were sent; only the payment is limited to the first answer.
    EXPECT_EQ(social->invites, 2);
}

// With no script set, the first answer pays 200 coins and 2 gems, and the second invite finds the
// reward taken.
TEST_F(SocialRewards, AFirstInviteAnswerPaysOnce) {
    openMap();
    openSocial();
    ASSERT_TRUE(press("Invite"));
    EXPECT_EQ(collectReward(), "200/2");
    ASSERT_TRUE(press("Invite"));
    EXPECT_EQ(collectReward(), "none");
    EXPECT_EQ(coins(), 3200);
    EXPECT_EQ(social->lastInviteMessage,
              "Ready to become a real Chef? Download our Cooking Game on iOS, Android & Facebook Gameroom!");
}

TEST_F(SocialRewards, TheBackKeyClosesTheRewardPopupThenTheSocialPopup) {
    openMap();
    openSocial();
    ASSERT_TRUE(press("Like"));
    ASSERT_TRUE(shown(kReward));
    // One press closes one popup, the topmost, so two are needed to get back to the map.
    back();
    EXPECT_FALSE(shown(kReward));
    EXPECT_TRUE(shown(kSocial));
    back();
    EXPECT_FALSE(shown(kSocial));
    // The coins were credited by the like itself, so leaving the reward popup by the back key
    // instead of its button loses nothing.
    EXPECT_EQ(coins(), 3200);
}

}  // namespace
