#include "scenes/game_scenes.h"

#include "engine/ui.h"
#include "runs/splash_screens.h"
#include "scenes/road_scenes.h"
#include "scenes/town_scene.h"
#include "scenes/ui_kit.h"

namespace scenes {

const char* const kStartScene = "SplashScreen";

namespace {

void splash(engine::World& w, const char* title, const char* line) {
    auto& canvas = ui::canvas(w, "Canvas", 0);
    auto& bg = ui::box(w, canvas, "Background", {360, 640}, {720, 1280}, engine::Color::rgb(24, 18, 30), "splash");
    bg.get<engine::Image>()->raycastTarget = false;
    ui::label(w, canvas, "Title", title, {360, 560}, {640, 120}, 72);
    ui::label(w, canvas, "Line", line, {360, 700}, {640, 60}, 30);
}

} // namespace

void registerGameScenes(engine::World& world) {
    world.registerScene(kStartScene, [](engine::World& w) {
        splash(w, "Relic Road", "a small studio's game");
        w.create("Splash").add<SplashScreen>();
    });
    world.registerScene("GameSplashScreen", [](engine::World& w) {
        splash(w, "Relic Road", "Five fighters. One road. Every relic.");
        w.create("Splash").add<GameSplashScreen>();
    });
    world.registerScene("InTown", buildTown);
    for (const StageSpec& s : theRoad())
        world.registerScene(s.name, [s](engine::World& w) { buildStage(w, s); });
    world.registerScene(bridgeOfMalevolence().name, [](engine::World& w) { buildStage(w, bridgeOfMalevolence()); });
    world.registerScene(winterTerrorland().name, [](engine::World& w) { buildStage(w, winterTerrorland()); });
}

} // namespace scenes
