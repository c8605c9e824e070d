// The chest a defeated boss drops on the road: thrown up when it is handed out, it falls onto the
// road and slides with it toward the party; the party's pick-up point opens it and it pays its gold,
// a point further on closes it, and a moment later it goes back to its pool.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/presentation.h"
#include "engine/routine.h"

class Mob;
class CurrencyManager;
class MixLevels;

class Move2D : public engine::Behaviour {
  public:
    // The push that throws the chest up when it is placed.
    float jumpForceX = 0.0f;
    float jumpForceY = 0.0f;
    // Sliding speed with the road, world units a second.
    float speed = 1.5f;
    // Seconds between closing the chest and putting it away.
    float despawnTime = 1.0f;
    // The chest: triggers "Open" and "Close".
    engine::Ref<engine::Animator> chestAnim;
    engine::Ref<engine::ParticleEffect> chestBurst;
    // Looked up when it starts.
    engine::Ref<Mob> mob;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<MixLevels> sfx;

    // Throws the chest up.
    void Jump();

    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;

  private:
    engine::Routine CloseChest();
};
