#pragma once
// Registers every scene and template builder of the game with an engine, and makes the game's
// sponsored card the advertising service (a test double installed afterwards replaces it).

namespace eng {
class Engine;
}

void registerContent(eng::Engine& engine);

// The folder of the authored databases when none is given on the command line.
const char* defaultContentDir();
