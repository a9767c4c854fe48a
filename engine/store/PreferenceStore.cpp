#include "engine/store/PreferenceStore.h"

#include "engine/store/MemoryPreferenceStore.h"

namespace eng {
namespace {
std::unique_ptr<PreferenceStore>& slot() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}
}  // namespace

PreferenceStore& PreferenceStore::instance() { return *slot(); }

void PreferenceStore::install(std::unique_ptr<PreferenceStore> store) {
    if (slot()) slot()->sync();
    slot() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

}  // namespace eng
