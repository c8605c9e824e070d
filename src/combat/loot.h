// Boss loot thrown onto the road: pushed up once, then carried left with the road while the party
// walks. LootEventMover is the animation-event end of its drop animation.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics.h"

class Mob;

class Loot : public engine::Behaviour {
  public:
    float xForce = 0.0f;
    float yForce = 0.0f;
    float speed = 1.0f;
    engine::Ref<engine::Body> rb;
    engine::Ref<Mob> mob;

    // One step left with the road, whether or not the party fights.
    void LootMovement();
    // Gone when it touches a party member.
    void OnCollision2D(engine::GameObject& other);

    void onStart() override;
    void onUpdate() override;
};

class LootEventMover : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> lootAnim;
    void GoldAnimationTransition();
    void onStart() override;
};
