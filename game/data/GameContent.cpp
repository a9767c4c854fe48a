/*
 * Owns the one installed GameContent and registers its holders, so that rules can reach each
 * catalogue through its `instance`. Installation must come before such reads, and uninstalling
 * destroys the records, so no pointer or reference into them may be used after that.
 */
#include "game/data/GameContent.h"

#include "engine/core/Log.h"

namespace {

// A local static is built on first use, so it is ready even if called during the start-up of other
// globals.
std::unique_ptr<GameContent>& slot() {
    static std::unique_ptr<GameContent> content;
    return content;
}

// A refused registration is only logged; install still goes on and returns true.
template <class Holder>
void registerOrWarn(const Holder& holder, const char* what) {
    if (!holder.registerInstance())
        eng::log::warning(std::string("Another ") + what + " is already registered");
}

}  // namespace

bool GameContent::install(std::unique_ptr<GameContent> content) {
    if (!content) return false;
    if (slot()) {
        eng::log::warning("Content is already installed; the second copy is dropped");
        return false;
    }
    // The move empties `content`, so the registrations below go through the slot.
    slot() = std::move(content);
    const GameContent& c = *slot();
    registerOrWarn(c.levels, "level database");
    registerOrWarn(c.dishes, "dish catalogue");
    registerOrWarn(c.kitchenUpgrades, "kitchen upgrade catalogue");
    registerOrWarn(c.interiorUpgrades, "interior upgrade catalogue");
    registerOrWarn(c.links, "set of links");
    registerOrWarn(c.dailyRewards, "daily calendar");
    return true;
}

void GameContent::uninstall() {
    slot().reset();
}

const GameContent* GameContent::installed() {
    return slot().get();
}
