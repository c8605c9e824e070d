/*
 * Ties each scene name to the function that builds it, with the road's stages taken from their
 * specs.
 */
#include "scenes/game_scenes.h"

#include "scenes/road_scenes.h"
#include "scenes/splash_scenes.h"
#include "scenes/town_scene.h"

namespace scenes {

const char* const kStartScene = "SplashScreen";

void registerGameScenes(engine::World& world) {
    // Empty braces leave `developer` false, so this is the player's game.
    registerGameScenesWith(world, {});
}

void registerGameScenesWith(engine::World& world, SceneOptions options) {
    world.registerScene(kStartScene, buildStartSplash);
    world.registerScene("GameSplashScreen", buildGameSplash);
    world.registerScene("InTown", [options](engine::World& w) { buildTown(w, options.developer); });
    // Each builder keeps its own copy of the spec, so it doesn't depend on the loop's reference
    // once registration returns.
    for (const StageSpec& s : theRoad())
        world.registerScene(s.name, [s](engine::World& w) { buildStage(w, s); });
    world.registerScene(bridgeOfMalevolence().name, [](engine::World& w) { buildStage(w, bridgeOfMalevolence()); });
    world.registerScene(winterTerrorland().name, [](engine::World& w) { buildStage(w, winterTerrorland()); });
}

} // namespace scenes
