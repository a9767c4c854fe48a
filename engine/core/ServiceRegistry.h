#pragma once
// The one owner of the platform services (preference store, device clock, address opener, advertising,
// social network, audio, app lifecycle). Each service type reads as its default until something is
// installed, so nothing ever dereferences an empty slot; the app installs the production set at start.
// A test replaces every service at once with one line:
//
//   eng::ServiceRegistry::resetAll();   // every service back to its default (in-memory, silent, ...)
//
// and installs only the doubles it cares about. The service interfaces keep their familiar
// `X::instance()` and `X::install()`, which read and write the slots here.

#include <cstddef>
#include <memory>

namespace eng {

// Base of every registered service, so the registry can own them without knowing their types.
class Service {
  public:
    virtual ~Service() = default;
};

class ServiceRegistry {
  public:
    // The installed T, or T::makeDefault() made on first use.
    template <class T>
    static T& get() {
        std::unique_ptr<Service>& s = slot(idOf<T>());
        if (!s) s = T::makeDefault();
        return static_cast<T&>(*s);
    }
    // Replaces T's service; the old one is destroyed first (a device closes before the next opens).
    // An empty pointer brings the default back on next use.
    template <class T>
    static void install(std::unique_ptr<T> service) {
        std::unique_ptr<Service>& s = slot(idOf<T>());
        s.reset();
        s = std::move(service);
    }
    // Every service back to its default, the most recently registered type first.
    static void resetAll();

  private:
    template <class T>
    static std::size_t idOf() {
        static const std::size_t id = nextId();
        return id;
    }
    static std::size_t nextId();
    static std::unique_ptr<Service>& slot(std::size_t id);
};

}  // namespace eng
