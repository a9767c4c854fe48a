/*
 * Checks how shared services are made, replaced and reset. A service is built by its makeDefault()
 * when first asked for, gives way to one passed to install(), and is dropped by resetAll(), after
 * which the next request builds a new default. A probe notes its making and destruction in a list,
 * so the order of a replacement can be compared. The second test leaves state in two real services
 * and expects one reset to clear both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ServiceRegistry.h"
#include "engine/os/DeviceClock.h"
#include "engine/store/PreferenceStore.h"

namespace {

std::vector<std::string> events;

// A service that records when it is made and destroyed.
class Probe : public eng::Service {
  public:
    explicit Probe(std::string name) : name(std::move(name)) { events.push_back("make " + this->name); }
    ~Probe() override { events.push_back("drop " + name); }
    static std::unique_ptr<Probe> makeDefault() { return std::make_unique<Probe>("default"); }
    std::string name;
};

TEST(ServiceRegistry, ADefaultIsMadeOnFirstUseAndAnInstalledServiceReplacesIt) {
    events.clear();
    // Installing null empties the slot, so the next get() has to build the default.
    eng::ServiceRegistry::install<Probe>(nullptr);
    EXPECT_EQ(eng::ServiceRegistry::get<Probe>().name, "default");
    eng::ServiceRegistry::install(std::make_unique<Probe>("double"));
    EXPECT_EQ(eng::ServiceRegistry::get<Probe>().name, "double");
    // The old one goes before the new one takes its place, as an audio device must.
    EXPECT_EQ(events, (std::vector<std::string>{"make default", "make double", "drop default"}));
    eng::ServiceRegistry::resetAll();
    EXPECT_EQ(eng::ServiceRegistry::get<Probe>().name, "default");
}

TEST(ServiceRegistry, OneResetReplacesEveryPlatformService) {
    eng::PreferenceStore::instance().setInt("coins", 5);
    // The clock is fixed at the zero time, so any other reading after the reset shows that a
    // different clock has taken over.
    eng::DeviceClock::install(std::make_unique<eng::SettableClock>(eng::SystemTime{}));
    eng::ServiceRegistry::resetAll();
    EXPECT_FALSE(eng::PreferenceStore::instance().hasKey("coins"));
    EXPECT_NE(eng::DeviceClock::instance().now(), eng::SystemTime{});
}

}  // namespace
