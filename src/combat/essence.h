// An essence drop: flies straight to the collection point and pays its essence when it reaches the
// party's pick-up collider. EssenceSound, on the way of the drops, plays the pick-up sound.
#pragma once

#include "engine/object.h"

class CurrencyManager;
class ParticleManager;
class MixLevels;

class Essence : public engine::Behaviour {
  public:
    float speed = 5.0f;
    // Looked up when it first starts: the object tagged "EndPoint".
    engine::Ref<engine::GameObject> target;
    engine::Ref<CurrencyManager> essManager;
    engine::Ref<ParticleManager> burst;

    void onStart() override;
    void onUpdate() override;
    void onContactBegin(engine::GameObject& other) override;
};

class EssenceSound : public engine::Behaviour {
  public:
    engine::Ref<MixLevels> sfx;
    void onStart() override;
    void onContactBegin(engine::GameObject& other) override;
};
