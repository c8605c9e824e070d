#include "scenes/game_scenes.h"

#include "engine/ui.h"

namespace scenes {

const char* const kStartScene = "SplashScreen";

void registerGameScenes(engine::World& world) {
    world.registerScene(kStartScene, [](engine::World& w) {
        auto& canvas = w.create("Canvas");
        canvas.add<engine::Canvas>();
        canvas.localPosition = {engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
        canvas.size = {engine::kCanvasWidth, engine::kCanvasHeight};
        auto& title = w.create("Title", &canvas);
        title.size = {600, 120};
        title.add<engine::Text>("Relic Road", 72.0f);
    });
}

} // namespace scenes
