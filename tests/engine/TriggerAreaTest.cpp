// Trigger areas report overlaps on the fixed step.
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/physics/TriggerArea.h"

namespace {

// Places a needle over a sector that is a child of a wheel, and counts how often the needle's area
// reports the sector as time runs. Turning the wheel moves the sector away and back, which shows
// that overlap follows world positions.
TEST(TriggerAreaTest, ReportsOverlapsOnEachFixedStepWhileEnabled) {
    eng::HeadlessDriver driver;
    auto& engine = driver.engine();
    eng::SceneObject* needle = engine.create("Needle");
    needle->setSize(0.2f, 0.2f);
    needle->setLocalPosition(0, 2);
    eng::SceneObject* wheel = engine.create("Wheel");
    eng::SceneObject* sector = wheel->createChild("3");
    sector->setSize(0.5f, 1);
    sector->setLocalPosition(0, 2);
    sector->addComponent<eng::TriggerArea>();
    std::string seen;
    int reports = 0;
    auto* area = needle->addComponent<eng::TriggerArea>();
    area->onTriggerStay = [&](eng::TriggerArea& other) {
        seen = other.object().name();
        ++reports;
    };
    driver.runFor(0.1);  // five fixed steps
    EXPECT_EQ(seen, "3");
    // The tolerance allows for a fixed step falling just inside or outside the run.
    EXPECT_NEAR(reports, 5, 1);
    wheel->setLocalRotation(180);  // the sector now sits below the centre
    reports = 0;
    driver.runFor(0.1);
    EXPECT_EQ(reports, 0);
    // A full turn puts the sector back over the needle, so only the disabled area can explain the
    // missing reports.
    wheel->setLocalRotation(360);
    area->setEnabled(false);
    driver.runFor(0.1);
    EXPECT_EQ(reports, 0);
}

}  // namespace
