#include "runs/splash_screens.h"

#include "engine/world.h"

void SplashScreen::onStart() { startRoutine(PlaySplashScreen()); }

engine::Routine SplashScreen::PlaySplashScreen() {
    co_await engine::Seconds{waitSeconds};
    world().loadScene(nextScene);
}

void GameSplashScreen::onStart() { startRoutine(PlayGameSplashScreen()); }

engine::Routine GameSplashScreen::PlayGameSplashScreen() {
    co_await engine::Seconds{waitSeconds};
    world().loadScene(nextScene);
}
