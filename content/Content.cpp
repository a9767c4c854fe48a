/*
 * Puts the game's scenes, templates and sounds into an engine through one call, which callers make
 * before they load a scene or instantiate a template by name.
 */
#include "content/Content.h"

#include "content/scenes/ArtBoard.h"
#include "content/scenes/MapScene.h"
#include "content/scenes/RestaurantScenes.h"
#include "content/sound/SoundTable.h"
#include "content/templates/CustomerTemplates.h"
#include "content/templates/FlowTemplates.h"
#include "content/templates/LevelTemplates.h"
#include "content/templates/SettingsTemplate.h"
#include "engine/core/Engine.h"

void registerContent(eng::Engine& engine) {
    registerArtBoard(engine.scenes());
    registerRestaurantScenes(engine);
    registerCustomerTemplates(engine.templates());
    registerLevelTemplates(engine.templates());
    registerSounds(engine);
    registerMapScene(engine);
    registerFlowTemplates(engine.templates());
    registerSettingsTemplate(engine.templates());
    // Takes no engine: a test's replacement must be installed after this call.
    installSponsoredCards();
}

const char* defaultContentDir() {
    // Fixed when the program is compiled.
    return GLIMMORA_CONTENT_DIR;
}
