#pragma once
// The social rewards popup ("Game/FBFree"): four one-time rewards for connecting the account, liking
// the game's page, sharing it and inviting friends. Four stored flags are its whole memory; each
// reward is paid at most once per installation and shown in a small reward popup.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/services/SocialService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FBFree : public eng::Behaviour {
  public:
    static constexpr const char* ShareTitle = "New Cooking Chef in town!";
    static constexpr const char* ShareDescription =
        "Can you defeat me in the best Cooking Game of 2019? Download now for iOS, Android & Facebook "
        "Gameroom!";
    static constexpr const char* InviteMessage =
        "Ready to become a real Chef? Download our Cooking Game on iOS, Android & Facebook Gameroom!";

    const char* PopupToShow = nullptr;  // template of the reward popup
    eng::Ref<eng::Text> coinsLike, coinsShare, coinsLogin, coinsInvite;
    eng::Ref<eng::Text> gemsLike, gemsShare, gemsLogin, gemsInvite;
    eng::Ref<eng::Button> LikeBtn, LoginBtn;

    void fbLogin();
    void fbLike();
    void fbShare();
    void FbAppRequest();
    void closeFbFree();
    void openRewardModal(int coins, int gems);

    // The service's answers. They may come after the popup is gone, so none of them needs it.
    static void AuthCallback(const char* rewardPopup);
    static void ShareCallback(const eng::ShareResult& result, const char* rewardPopup);
    static void InviteCallback(const std::string& rawResult, const char* rewardPopup);

  protected:
    void start() override;

  private:
    static void showReward(const char* rewardPopup, int coins, int gems);
};
