#pragma once
// The persistent key-value store of the player's progress: ints, floats and strings under string keys.
// A key that was never written reads as the type's zero. Every set is durable when it returns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ServiceRegistry.h"

namespace eng {

class PreferenceStore : public Service {
  public:
    virtual ~PreferenceStore() = default;

    virtual int32_t getInt(std::string_view key) = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual float getFloat(std::string_view key) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual std::string getString(std::string_view key) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteKey(std::string_view key) = 0;

    // Called at the game's quiet moments (a level ends, the app goes to the background, exit): fold
    // the journal into the file. Writes in between never wait for this.
    virtual void sync() {}

    // The writes made between begin and commit reach the disk together or not at all, so a kill in
    // the middle of a player action leaves none of it behind. Calls nest; the outermost commit
    // counts. Game code uses StoreTransaction rather than calling these.
    virtual void beginTransaction() {}
    virtual void commitTransaction() {}

    // Empty unless opening the store had to repair it; then a short sentence the game can show.
    virtual std::string openingNotice() const { return {}; }
    // The notice once per session, for the screen that shows it to the player; empty afterwards.
    virtual std::string takeOpeningNotice() { return {}; }

    // The process-wide store the game reads and writes. Set once at start (or by a test); reads as an
    // in-memory store until then, so nothing ever dereferences an empty slot.
    static PreferenceStore& instance();
    static void install(std::unique_ptr<PreferenceStore> store);
    static std::unique_ptr<PreferenceStore> makeDefault();
};

}  // namespace eng
