/*
 * Ties the preference store to its registry slot, with an in-memory store as the default.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/store/MemoryPreferenceStore.h"

namespace eng {
std::unique_ptr<PreferenceStore> PreferenceStore::makeDefault() {
    return std::make_unique<MemoryPreferenceStore>();
}

PreferenceStore& PreferenceStore::instance() {
    return ServiceRegistry::get<PreferenceStore>();
}

void PreferenceStore::install(std::unique_ptr<PreferenceStore> store) {
    // The outgoing store gets its last chance to fold its journal into the file before it is
    // replaced.
    instance().sync();
    ServiceRegistry::install(std::move(store));
}

}  // namespace eng
