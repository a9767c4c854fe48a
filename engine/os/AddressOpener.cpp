#include "engine/os/AddressOpener.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Only addresses the game itself composes are opened; anything else is refused outright.
bool allowedScheme(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0 || address.rfind("mailto:", 0) == 0;
}
}  // namespace

std::unique_ptr<AddressOpener> AddressOpener::makeDefault() { return std::make_unique<SystemAddressOpener>(); }
AddressOpener& AddressOpener::instance() { return ServiceRegistry::get<AddressOpener>(); }
void AddressOpener::install(std::unique_ptr<AddressOpener> opener) { ServiceRegistry::install(std::move(opener)); }

bool SystemAddressOpener::open(const std::string& address) {
    if (!allowedScheme(address)) {
        log::warning("refusing to open an address that is not a web page or mail link");
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        log::warning(std::string("could not open the address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
