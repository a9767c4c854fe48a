#pragma once
// Generational handles: every scene object and component owns a slot in one process-wide table. A slot
// is released the moment its owner is destroyed, so any handle to it reads as empty at once, even
// though the memory itself is only freed at the end of the frame.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Handled;

struct HandleId {
    uint32_t index = 0;  // 0 is never a valid slot
    uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
    bool empty() const { return index == 0; }
};

class HandleTable {
  public:
    static HandleTable& global();

    HandleId acquire(Handled* owner);
    void release(HandleId id);
    Handled* resolve(HandleId id) const {
        if (id.index == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.owner : nullptr;
    }
    size_t liveCount() const { return slots_.size() - 1 - free_.size(); }

  private:
    HandleTable() { slots_.push_back({}); }
    struct Slot {
        Handled* owner = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

// Base of everything a Ref can point at. Not copyable: a handle names one living thing.
class Handled {
  public:
    Handled() : id_(HandleTable::global().acquire(this)) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { releaseHandle(); }

    HandleId handleId() const { return id_; }
    bool alive() const { return alive_; }

  protected:
    friend class Lifecycle;
    // Makes every Ref to this read as empty; called when the owner is destroyed.
    void releaseHandle() {
        if (!alive_) return;
        alive_ = false;
        HandleTable::global().release(id_);
    }

  private:
    HandleId id_;
    bool alive_ = true;
};

}  // namespace eng
