// What a fight feels like beyond its numbers: the screen shakes for a moment under a critical blow,
// a small ripple spreads wherever the finger comes down, and the fighters at the back swing with the
// party's strike. None of it changes the fight; with reduced motion the screen keeps still and the
// ripple only fades where it is.
#pragma once

#include <string>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {
class World;
}

// Shakes the world's picture (not the interface) up and down for a fifth of a second, `strength`
// world units at first, dying away; a stronger shake takes over a weaker one. Nothing with reduced
// motion.
void shakeScreen(engine::World& world, float strength);

// Moves the camera by the shake's offset every frame, and back; one lives with the managers.
class ScreenShake : public engine::Behaviour {
  public:
    float seconds = 0.2f;
    void onUpdate() override;
    void onDisable() override;

  private:
    engine::Vec2 applied_{};
    // Where the shake left the camera; a camera placed anew since (a scene framing it) is the new rest.
    engine::Vec2 left_{};
};

// Puts a ripple on its canvas where each tap comes down; each is gone after `seconds`.
class TapRipples : public engine::Behaviour {
  public:
    float seconds = 0.45f;
    engine::Color color = engine::Color::rgb(255, 250, 230, 0.9f);
    void onUpdate() override;
};

// A fighter at the back swings a moment after the party's strike (a tap plays it on `party`): its
// own `swing` animator, beside the one the game drives, plays the same strike `delay` seconds later.
class StrikeEcho : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> party;
    engine::Ref<engine::Animator> swing;
    float delay = 0.05f;
    void onUpdate() override;

  private:
    bool seenAttack_ = false; // the party's animator was in "Attack" last frame
    float seenFor_ = 0.0f;
};
