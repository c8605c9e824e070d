// A scene's backdrop and weather, by theme ("road", "woods", "hall", ...): the sky (or an indoor back
// wall), far and near layers and the ground, each a row of tiles that scrolls at its own pace and
// wraps at the "Reset" line; clouds and weather that keep drifting while the party fights; tall
// things on the road's far verge that fade when a health bar passes in front of them; and the strip that
// carries what lies on the road. The game manager moves them all.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/world.h"

class GameManager;

namespace scenes {

// The party's line on the road, in world units.
constexpr float kRoadY = -2.0f;

// How a theme looks beyond its art: the light over it, its clouds, its weather and its roadside props.
// Every field has its default, so a theme names only what sets it apart from a fair day.
struct SceneryLook {
    std::string theme{};
    // The light over the roadside obstacles, which are the same pictures in every scene (a trunk
    // by day and by night); white is daylight. The backdrop layers carry each theme's own colours.
    engine::Color light = engine::Color::rgb(255, 255, 255);
    // Indoors there is no sky and no cloud.
    bool indoors = false;
    int clouds = 3;
    engine::Color cloudColor = engine::Color::rgb(255, 255, 255);
    // World units a second; clouds keep drifting while the party fights.
    float cloudSpeed = 0.25f;
    // "rain", "snow", "fog", "fireflies", "embers", "dust", or empty.
    std::string weather{};
    float weatherSpeed = 0.3f;
    // The roadside obstacles' art ("obstacle:post"), or empty for none.
    std::string obstacle{};
};

// The look of a theme; an unknown theme looks like the open road.
const SceneryLook& sceneryLook(const std::string& theme);

struct Scenery {
    engine::GameObject* root = nullptr;
    GameManager* manager = nullptr;
    // What lies on the road rides on this strip, placed by its distance ahead of the party (x);
    // null in a scene whose road does not move (the town).
    engine::GameObject* road = nullptr;
};

// `scrolls`: the layers slide with the road at `roadSpeed` while the party walks; otherwise they
// stand and only the clouds and the weather move.
Scenery buildScenery(engine::World& w, const std::string& theme, bool scrolls, float roadSpeed = 1.5f);

} // namespace scenes
