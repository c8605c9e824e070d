// The game's scene set: every scene builder registered by name, and the scene the game opens with.
#pragma once

#include "engine/world.h"

namespace scenes {

// The scene the application starts in.
extern const char* const kStartScene;

// How the game was started, as far as its scenes care.
struct SceneOptions {
    // Started for a developer (`--developer`, or a page address carrying `?developer`): the credits
    // show the developer panel's entrance. Its actions are built and bound either way.
    bool developer = false;
};

// Registers every scene of the game with the world: a player's game, or as the options say.
void registerGameScenes(engine::World& world);
void registerGameScenesWith(engine::World& world, SceneOptions options);

} // namespace scenes
