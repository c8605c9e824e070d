// The relic device's levels as the rest of the game reads them: the fight (the automatic strike's
// interval, frailty), the rewards (fortune) and the kill count (slaying) read them here, while the
// device itself (RelicUpgrades, relic_upgrades.h) sells them. The world's single instance is the
// device's (world.the<RelicLevels>()).
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "engine/world.h"

class RelicLevels : public engine::Behaviour {
  public:
    int32_t fortuneUpgradeLevel = 0;
    int32_t slayingUpgradeLevel = 0;
    int32_t staminaUpgradeLevel = 0;
    int32_t braveryUpgradeLevel = 0;
    int32_t frailtyUpgradeLevel = 0;
    int32_t precisionUpgradeLevel = 0;
    // Seconds between two automatic strikes, set from the stamina level; at level 0 it keeps its
    // scene value and is not used.
    float autoAttkSpd = 1.0f;

    void onCreated() override { world().claim(*this); }
};
