/*
 * Pays coins and gems for four social actions and shows the paid amounts in a reward popup. Liking
 * pays at once inside its button handler; connecting, sharing and inviting hand a request to the
 * social service and pay in a static callback when the answer arrives. Each paying path works the
 * same way: open a store transaction, compare the action's stored flag with 1, add the currency
 * and show the popup if it differs, then write 1. The flags are stored rather than kept in this
 * object, so reopening the screen pays nothing twice.
 */
#include "game/meta/FBFree.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/os/AddressOpener.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/StoreTransaction.h"
#include "game/audio/SoundManager.h"
#include "game/contract/RewardPaths.h"
#include "game/data/GameConstant.h"
#include "game/meta/RewardSparks.h"
#include "game/progress/GlobalFunctions.h"
#include "game/progress/PreferenceKeys.h"

namespace {

eng::PreferenceStore& store() {
    return eng::PreferenceStore::instance();
}

// Labels are optional: an unset reference is skipped, so a layout may leave out an amount.
void setNumber(const eng::Ref<eng::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

// Writes to a text found below the button's object; a button without one keeps its look.
void setCaption(const eng::Ref<eng::Button>& button, const char* caption) {
    if (!button) return;
    if (auto* t = button->object().getComponentInChildren<eng::Text>(true)) t->text = caption;
}

// A missing path or an object without a text component leaves that amount unwritten and does not
// stop the other one.
void setValue(eng::SceneObject& popup, const char* path, int value) {
    if (eng::SceneObject* o = popup.find(path))
        if (auto* t = o->getComponent<eng::Text>()) t->text = std::to_string(value);
}

}  // namespace

void FBFree::start() {
    setNumber(coinsLike, GameConstant::FB_LIKE_COINS);
    setNumber(gemsLike, GameConstant::FB_LIKE_GEMS);
    setNumber(coinsShare, GameConstant::FB_SHARE_COINS);
    setNumber(gemsShare, GameConstant::FB_SHARE_GEMS);
    setNumber(coinsLogin, GameConstant::FB_CONNECT_COINS);
    setNumber(gemsLogin, GameConstant::FB_CONNECT_GEMS);
    setNumber(coinsInvite, GameConstant::FB_INVITE_COINS);
    setNumber(gemsInvite, GameConstant::FB_INVITE_GEMS);
    // Both captions are set only when their state already holds; otherwise the button keeps the
    // text it was laid out with.
    if (eng::SocialService::instance().isLoggedIn()) setCaption(LoginBtn, "Log Out");
    if (store().getInt(PreferenceKeys::FbAlreadyLiked) == 1) setCaption(LikeBtn, "Liked");
}

void FBFree::fbLogin() {
    SoundManager::instance()->SoundButtonClick();
    eng::SocialService& social = eng::SocialService::instance();
    // One button serves both directions: a logged-in player is logged out here and no reward path
    // runs.
    if (social.isLoggedIn()) {
        social.logOut();
        return;
    }
    // The lambda captures this pointer by value instead of `this`. The text it points to must stay
    // alive until the answer comes, as a string literal does.
    const char* popup = PopupToShow;
    social.logInWithReadPermissions({"public_profile", "email"}, [popup] { AuthCallback(popup); });
}

void FBFree::AuthCallback(const char* rewardPopup) {
    eng::SocialService& social = eng::SocialService::instance();
    // The session itself is asked, because the callback carries no result. A login that did not
    // happen leaves the flag untouched, so a later one can still pay.
    if (!social.isLoggedIn()) {
        eng::log::info("User cancelled login");
        return;
    }
    eng::log::info("Logged in as " + social.userId());
    for (const std::string& permission : social.grantedPermissions())
        eng::log::info("Granted: " + permission);
    // Opened before the flag is read, so the test, the payment and the flag belong to one
    // transaction that lasts to the end of the function.
    eng::StoreTransaction paying;
    if (store().getInt(PreferenceKeys::FbAlreadyLoggedIn) != 1) {
        GlobalFunctions::AddCoins(GameConstant::FB_CONNECT_COINS);
        GlobalFunctions::AddGems(GameConstant::FB_CONNECT_GEMS);
        showReward(rewardPopup, GameConstant::FB_CONNECT_COINS, GameConstant::FB_CONNECT_GEMS);
    }
    store().setInt(PreferenceKeys::FbAlreadyLoggedIn, 1);
}

void FBFree::fbLike() {
    SoundManager::instance()->SoundButtonClick();
    eng::StoreTransaction paying;
    if (store().getInt(PreferenceKeys::FbAlreadyLiked) != 1) {
        // The like pays without the network's word; a page that does not open is only logged.
        const std::string& page = GameConstant::FB_LINK();
        // The empty address is tested first, so open() is not called with one.
        if (page.empty() || !eng::AddressOpener::instance().open(page))
            eng::log::warning("The social page could not be opened: \"" + page + "\"");
        GlobalFunctions::AddCoins(GameConstant::FB_LIKE_COINS);
        GlobalFunctions::AddGems(GameConstant::FB_LIKE_GEMS);
        openRewardModal(GameConstant::FB_LIKE_COINS, GameConstant::FB_LIKE_GEMS);
    }
    store().setInt(PreferenceKeys::FbAlreadyLiked, 1);
}

void FBFree::fbShare() {
    SoundManager::instance()->SoundButtonClick();
    const char* popup = PopupToShow;
    eng::SocialService::instance().shareLink(GameConstant::FB_GAME_SHARE_LINK(), ShareTitle, ShareDescription,
                                             [popup](const eng::ShareResult& r) { ShareCallback(r, popup); });
}

void FBFree::ShareCallback(const eng::ShareResult& result, const char* rewardPopup) {
    // Cancelling or an error leaves before the flag is written, so a later share can still earn
    // the reward.
    if (result.cancelled || !result.error.empty()) {
        eng::log::info("ShareLink Error: " + result.error);
        return;
    }
    if (!result.postId.empty()) {
        eng::log::info(result.postId);
        return;
    }
    eng::StoreTransaction paying;
    if (store().getInt(PreferenceKeys::FbAlreadyShared) != 1) {
        GlobalFunctions::AddCoins(GameConstant::FB_SHARE_COINS);
        GlobalFunctions::AddGems(GameConstant::FB_SHARE_GEMS);
        showReward(rewardPopup, GameConstant::FB_SHARE_COINS, GameConstant::FB_SHARE_GEMS);
    }
    store().setInt(PreferenceKeys::FbAlreadyShared, 1);
    eng::log::info("ShareLink success!");
}

void FBFree::FbAppRequest() {
    SoundManager::instance()->SoundButtonClick();
    const char* popup = PopupToShow;
    eng::SocialService::instance().appRequest(
        InviteMessage, [popup](const std::string& raw) { InviteCallback(raw, popup); });
}

void FBFree::InviteCallback(const std::string& rawResult, const char* rewardPopup) {
    eng::StoreTransaction paying;
    if (store().getInt(PreferenceKeys::FbAlreadyAppRequested) != 1 && !rawResult.empty()) {
        GlobalFunctions::AddCoins(GameConstant::FB_INVITE_COINS);
        GlobalFunctions::AddGems(GameConstant::FB_INVITE_GEMS);
        showReward(rewardPopup, GameConstant::FB_INVITE_COINS, GameConstant::FB_INVITE_GEMS);
        eng::log::info(rawResult);
    }
    store().setInt(PreferenceKeys::FbAlreadyAppRequested, 1);
}

void FBFree::openRewardModal(int coins, int gems) {
    showReward(PopupToShow, coins, gems);
}

void FBFree::showReward(const char* rewardPopup, int coins, int gems) {
    SoundManager::instance()->SoundButtonClick();
    // The reward has already been added when this runs, so a missing template or a failed opening
    // costs only the display.
    if (!rewardPopup) return;
    eng::SceneObject* popup = RewardSparks::openOnCanvas(rewardPopup);
    if (!popup) return;
    setValue(*popup, RewardPaths::RewardCoinsValue, coins);
    setValue(*popup, RewardPaths::RewardGemsValue, gems);
}

void FBFree::closeFbFree() {
    SoundManager::instance()->SoundButtonClick();
    eng::destroy(&object());
}
