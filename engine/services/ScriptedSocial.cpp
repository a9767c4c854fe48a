/*
 * Log-in, share and invite each count the call and keep its arguments, take the next scripted
 * answer and run the callback last. A callback that inspects the double therefore sees the call
 * fully recorded.
 */
#include "engine/services/ScriptedSocial.h"

namespace eng {

namespace {
template <class T>
T next(std::deque<T>& script, const T& otherwise) {
    if (script.empty()) return otherwise;
    // The value is copied out because pop_front ends the life of the element that front refers to.
    T value = script.front();
    script.pop_front();
    return value;
}
}  // namespace

void ScriptedSocial::logInWithReadPermissions(const std::vector<std::string>& permissions, Callback done) {
    ++logins;
    lastPermissions = permissions;
    // A scripted false leaves loggedIn_ as it was, so it does not log out a connected account. The
    // callback carries no outcome; the caller has to ask isLoggedIn.
    if (next(loginScript, loginOtherwise)) loggedIn_ = true;
    if (done) done();
}

void ScriptedSocial::logOut() {
    ++logouts;
    loggedIn_ = false;
}

void ScriptedSocial::shareLink(const std::string& address, const std::string& title,
                               const std::string& description, std::function<void(const ShareResult&)> done) {
    ++shares;
    lastShareAddress = address;
    lastShareTitle = title;
    lastShareDescription = description;
    ShareResult result = next(shareScript, shareOtherwise);
    if (done) done(result);
}

void ScriptedSocial::appRequest(const std::string& message, std::function<void(const std::string&)> done) {
    ++invites;
    lastInviteMessage = message;
    std::string raw = next(inviteScript, inviteOtherwise);
    if (done) done(raw);
}

}  // namespace eng
