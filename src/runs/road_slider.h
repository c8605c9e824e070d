// Things that lie on the road — a stage's exit, a prisoner, the end of the road — come toward the
// party while it walks: the party never moves, the road does. They stand still while party member 1
// fights.
#pragma once

#include "engine/object.h"

class Mob;

class RoadSlider : public engine::Behaviour {
  public:
    // World units per second, the pace of the road under the party.
    float speed = 1.5f;
    // Scenery tiles wrap around by this width when they have left the screen; 0 for things that
    // simply pass.
    float wrapWidth = 0.0f;
    float leftEdge = -8.0f;
    engine::Ref<Mob> mob;

    void onStart() override;
    void onUpdate() override;
};
