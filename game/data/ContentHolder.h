#pragma once
// The static `instance` slot of a read-only content holder (level database, dish catalogue, upgrade
// catalogues, links). The first holder to register keeps the slot for as long as it lives; a second one
// is turned away and changes nothing, as a scene's own copy of a catalogue would be. The slot never
// owns: whoever built the holder owns it, and the slot empties itself when that holder goes.

template <class T>
class ContentHolder {
  public:
    // Read-only access for every reader; empty while no holder is registered.
    static inline const T* instance = nullptr;

    ContentHolder() = default;
    ContentHolder(const ContentHolder&) = delete;
    ContentHolder& operator=(const ContentHolder&) = delete;
    ~ContentHolder() {
        if (instance == self()) instance = nullptr;
    }

    // True when this holder now sits in the slot (also when it already did).
    bool registerInstance() const {
        if (instance != nullptr && instance != self()) return false;
        instance = self();
        return true;
    }
    bool isRegistered() const { return instance == self(); }

  private:
    const T* self() const { return static_cast<const T*>(this); }
};
