// Glimmora's entry point. For now: a headless demo run of the engine that prints what happens.
#include <cstdio>

#include "engine/driver/HeadlessDriver.h"

int main() {
    eng::HeadlessDriver driver;
    std::printf("Glimmora: engine running headless\n");
    driver.runFor(1.0);
    std::printf("frames: %llu\n", static_cast<unsigned long long>(driver.engine().timeState().frameCount));
    return 0;
}
