// The game's scene set: every scene builder registered by name, and the scene the game opens with.
#pragma once

#include "engine/world.h"

namespace scenes {

// The scene the application starts in.
extern const char* const kStartScene;

// Registers every scene of the game with the world.
void registerGameScenes(engine::World& world);

} // namespace scenes
