#include "content/Content.h"

#include "content/scenes/ArtBoard.h"
#include "engine/core/Engine.h"

void registerContent(eng::Engine& engine) {
    (void)engine;  // scenes and templates join here as they are authored
    registerArtBoard(engine.scenes());
}

const char* defaultContentDir() { return GLIMMORA_CONTENT_DIR; }
