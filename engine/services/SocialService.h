#pragma once
// The social network service the game talks to (log in, share a link, invite friends). The game runs
// offline, so production is an account kept on the device that answers as the network would; tests
// script the answers. Callbacks run on the game thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ServiceRegistry.h"

namespace eng {

struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

class SocialService : public Service {
  public:
    using Callback = std::function<void()>;
    using VisibilityCallback = std::function<void(bool gameShown)>;

    virtual ~SocialService() = default;
    virtual bool isInitialized() const = 0;
    virtual void init(Callback onInit, VisibilityCallback onVisibility) = 0;
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) = 0;
    virtual void logOut() = 0;
    virtual std::string userId() const = 0;
    virtual std::vector<std::string> grantedPermissions() const = 0;
    virtual void shareLink(const std::string& address, const std::string& title,
                           const std::string& description, std::function<void(const ShareResult&)> done) = 0;
    virtual void appRequest(const std::string& message,
                            std::function<void(const std::string& rawResult)> done) = 0;

    static SocialService& instance();
    static void install(std::unique_ptr<SocialService> service);
    static std::unique_ptr<SocialService> makeDefault();
};

// The on-device account: it initialises at once, logs in as a local player and accepts every share
// (answered without a post id, the answer of a share that earns its reward) and invite, as the
// network does for a connected player.
class OfflineSocialService final : public SocialService {
  public:
    bool isInitialized() const override { return initialized_; }
    void init(Callback onInit, VisibilityCallback onVisibility) override;
    void activateApp() override { ++activations_; }
    bool isLoggedIn() const override { return loggedIn_; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) override;
    void logOut() override;
    std::string userId() const override { return loggedIn_ ? "local-player" : ""; }
    std::vector<std::string> grantedPermissions() const override { return permissions_; }
    void shareLink(const std::string& address, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> done) override;
    void appRequest(const std::string& message, std::function<void(const std::string&)> done) override;

    int activations() const { return activations_; }
    int shares() const { return posts_; }

  private:
    bool initialized_ = false;
    bool loggedIn_ = false;
    int activations_ = 0;
    int posts_ = 0;
    std::vector<std::string> permissions_;
    VisibilityCallback visibility_;
};

}  // namespace eng
