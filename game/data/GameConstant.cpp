/*
 * Hands out the addresses held by the registered GameLinks. The lookup happens at each call, so
 * the same accessor gives an empty string before installation and the configured address after it.
 */
#include "game/data/GameConstant.h"

#include "game/data/GameLinks.h"

namespace {

// Before content is installed every address reads as empty, and the opener skips empty addresses.
const std::string& linkOr(const std::string GameLinks::*field) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return GameLinks::instance ? GameLinks::instance->*field : none;
}

}  // namespace

// The member pointer selects the field, so the fallback for missing content is written once, in
// linkOr.
const std::string& GameConstant::EMAIL_LINK() {
    return linkOr(&GameLinks::EMAIL_LINK);
}
const std::string& GameConstant::RATING_LINK() {
    return linkOr(&GameLinks::RATING_LINK);
}
const std::string& GameConstant::FB_LINK() {
    return linkOr(&GameLinks::FB_LINK);
}
const std::string& GameConstant::FB_GAME_SHARE_LINK() {
    return linkOr(&GameLinks::FB_GAME_SHARE_LINK);
}
const std::string& GameConstant::PRIVACY_LINK() {
    return linkOr(&GameLinks::PRIVACY_LINK);
}
const std::string& GameConstant::ADS_PRIVACY_LINK() {
    return linkOr(&GameLinks::ADS_PRIVACY_LINK);
}
