// The road's particle bursts, and the rays around member 1's unlocked fourth outfit.
#pragma once

#include "engine/object.h"
#include "engine/presentation.h"

class Mob;

class ParticleManager : public engine::Behaviour {
  public:
    engine::Ref<engine::ParticleEffect> essBurst, goldBurst, smokeBurst;
    void EssenceBurst();
    void GoldBurst();
    void SmokeBurst();
};

class ParticleEnder : public engine::Behaviour {
  public:
    engine::Ref<Mob> mob_1;
    engine::Ref<engine::ParticleEffect> mob1UnlockRays;
    void StopRays();
    void Mob1CloseOutfitMenu();
};
