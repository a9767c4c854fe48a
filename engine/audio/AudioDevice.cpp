#include "engine/audio/AudioDevice.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

bool openAudioDevice() {
    // The old system (perhaps a device) must be closed before the mixer can open again.
    AudioSystem::install(nullptr);
    std::string whyNot;
    if (auto device = SdlAudioSystem::open(&whyNot)) {
        AudioSystem::install(std::move(device));
        return true;
    }
    log::warning("audio: no sound device (" + whyNot + "); the game runs silent");
    return false;
}

void closeAudioDevice() {
    AudioSystem::install(nullptr);
}

}  // namespace eng
