#include "engine/os/AddressOpener.h"

#include <SDL.h>

#if defined(__linux__)
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#endif

#include "engine/core/Log.h"

namespace eng {
namespace {
// Only addresses the game itself composes are opened; anything else is refused outright.
bool allowedScheme(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0 ||
           address.rfind("mailto:", 0) == 0;
}

#if defined(__linux__)
// SDL hands the address to xdg-open from a grandchild process and reports success as soon as that
// process exists, so a desktop without xdg-open "opens" every address and the player sees nothing.
// Look for it first, so the caller can say what went wrong instead.
bool systemHandlerPresent() {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return false;
    std::string_view rest(path);
    while (true) {
        const size_t colon = rest.find(':');
        std::string dir(rest.substr(0, colon));
        if (dir.empty()) dir = ".";
        if (access((dir + "/xdg-open").c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) return false;
        rest.remove_prefix(colon + 1);
    }
}
#else
bool systemHandlerPresent() {
    return true;
}
#endif
}  // namespace

std::unique_ptr<AddressOpener> AddressOpener::makeDefault() {
    return std::make_unique<SystemAddressOpener>();
}
AddressOpener& AddressOpener::instance() {
    return ServiceRegistry::get<AddressOpener>();
}
void AddressOpener::install(std::unique_ptr<AddressOpener> opener) {
    ServiceRegistry::install(std::move(opener));
}

bool SystemAddressOpener::open(const std::string& address) {
    if (!allowedScheme(address)) {
        log::warning("refusing to open an address that is not a web page or mail link");
        return false;
    }
    if (!systemHandlerPresent()) {
        log::warning("could not open the address: this system has no program that opens web pages or mail");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::warning(std::string("could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
