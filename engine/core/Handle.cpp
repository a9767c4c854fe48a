#include "engine/core/Handle.h"

namespace eng {

// Never destroyed: objects torn down among the statics at exit (the services' registry) still
// release their handles into it.
HandleTable& HandleTable::global() {
    static HandleTable* table = new HandleTable;
    return *table;
}

HandleId HandleTable::acquire(Handled* owner) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].owner = owner;
    return {index, slots_[index].generation};
}

void HandleTable::release(HandleId id) {
    if (id.index == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    if (s.generation != id.generation) return;
    s.owner = nullptr;
    ++s.generation;
    free_.push_back(id.index);
}

}  // namespace eng
