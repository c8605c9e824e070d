// The two splash scenes: the game's crest under a night sky, then the title over the road at dawn
// with the five fighters setting out; a line along the foot fills over the whole wait.
#pragma once

#include "engine/world.h"

namespace scenes {

// The start scene ("SplashScreen").
void buildStartSplash(engine::World& w);
// "GameSplashScreen".
void buildGameSplash(engine::World& w);

} // namespace scenes
