// A scene's backdrop in four layers (sky, far, near, ground) and drifting clouds, drawn by theme
// ("town", "road", "forest", ...). On the road the near layers and the ground slide with the road.
#pragma once

#include <string>

#include "engine/world.h"

namespace scenes {

// The party's line on the road, in world units.
constexpr float kRoadY = -2.0f;

void buildScenery(engine::World& w, const std::string& theme, bool scrolls, float roadSpeed = 1.5f);

} // namespace scenes
