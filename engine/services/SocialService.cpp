#include "engine/services/SocialService.h"

namespace eng {
std::unique_ptr<SocialService> SocialService::makeDefault() {
    return std::make_unique<OfflineSocialService>();
}
SocialService& SocialService::instance() {
    return ServiceRegistry::get<SocialService>();
}
void SocialService::install(std::unique_ptr<SocialService> service) {
    ServiceRegistry::install(std::move(service));
}

void OfflineSocialService::init(Callback onInit, VisibilityCallback onVisibility) {
    initialized_ = true;
    visibility_ = std::move(onVisibility);
    if (onInit) onInit();
}

void OfflineSocialService::logInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    Callback done) {
    loggedIn_ = true;
    permissions_ = permissions;
    if (done) done();
}

void OfflineSocialService::logOut() {
    loggedIn_ = false;
    permissions_.clear();
}

void OfflineSocialService::shareLink(const std::string&, const std::string&, const std::string&,
                                     std::function<void(const ShareResult&)> done) {
    // A share the player completes answers as the game's reward rule expects of one that earns the
    // reward: not cancelled, no error and no post id (the id comes only with a post made through
    // the network's own dialog, which the on-device account has none of).
    ++posts_;
    if (done) done(ShareResult{});
}

void OfflineSocialService::appRequest(const std::string&, std::function<void(const std::string&)> done) {
    if (done) done("{\"request\":\"local-request\",\"to\":[]}");
}

}  // namespace eng
