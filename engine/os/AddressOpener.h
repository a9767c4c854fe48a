#pragma once
// Opens web pages and "mailto:" links with the operating system. Production hands the address to
// SDL_OpenURL, which starts the system's handler directly: no shell ever sees the text.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ServiceRegistry.h"

namespace eng {

class AddressOpener : public Service {
  public:
    virtual ~AddressOpener() = default;
    // Returns whether the system accepted the address.
    virtual bool open(const std::string& address) = 0;

    static AddressOpener& instance();
    static void install(std::unique_ptr<AddressOpener> opener);
    static std::unique_ptr<AddressOpener> makeDefault();
};

class SystemAddressOpener final : public AddressOpener {
  public:
    bool open(const std::string& address) override;
};

// Test double: remembers what it was asked to open.
class RecordingAddressOpener final : public AddressOpener {
  public:
    bool open(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace eng
