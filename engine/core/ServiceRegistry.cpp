/*
 * Keeps services in one growing vector whose index is a type's id; slots are emptied but never
 * removed, so ids held in statics stay valid.
 */
#include "engine/core/ServiceRegistry.h"

#include <vector>

namespace eng {
namespace {
std::vector<std::unique_ptr<Service>>& slots() {
    static std::vector<std::unique_ptr<Service>> all;
    return all;
}
}  // namespace

std::size_t ServiceRegistry::nextId() {
    slots().emplace_back();
    return slots().size() - 1;
}

std::unique_ptr<Service>& ServiceRegistry::slot(std::size_t id) {
    return slots()[id];
}

void ServiceRegistry::resetAll() {
    for (auto it = slots().rbegin(); it != slots().rend(); ++it) it->reset();
}

}  // namespace eng
