#pragma once
// Test double of the social network service: log-ins succeed or are cancelled as scripted, shares and
// invites answer with the next scripted result (then `otherwise`), at once; every call is counted.

#include <deque>
#include <string>
#include <vector>

#include "engine/services/SocialService.h"

namespace eng {

class ScriptedSocial final : public SocialService {
  public:
    // The next log-in attempts: true connects the account, false is a cancelled log-in.
    std::deque<bool> loginScript;
    bool loginOtherwise = true;
    std::deque<ShareResult> shareScript;
    ShareResult shareOtherwise;
    std::deque<std::string> inviteScript;
    std::string inviteOtherwise = "{\"request\":\"1\"}";

    int logins = 0, logouts = 0, shares = 0, invites = 0;
    std::vector<std::string> lastPermissions;
    std::string lastShareAddress, lastShareTitle, lastShareDescription, lastInviteMessage;

    bool isInitialized() const override { return initialized_; }
    void init(Callback onInit, VisibilityCallback) override {
        initialized_ = true;
        if (onInit) onInit();
    }
    void activateApp() override {}
    bool isLoggedIn() const override { return loggedIn_; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) override;
    void logOut() override;
    std::string userId() const override { return loggedIn_ ? "scripted-player" : ""; }
    std::vector<std::string> grantedPermissions() const override {
        return loggedIn_ ? lastPermissions : std::vector<std::string>{};
    }
    void shareLink(const std::string& address, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> done) override;
    void appRequest(const std::string& message, std::function<void(const std::string&)> done) override;

  private:
    bool initialized_ = false;
    bool loggedIn_ = false;
};

}  // namespace eng
