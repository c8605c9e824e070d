// The ancient relic device: six upgrades bought with relics. Its levels feed the fight (automatic
// strikes, critical hits, frailty), the relic rewards and the double kill. Buying upgrades comes with
// the device's own work; the rest of the game reads the levels.
#pragma once

#include <cstdint>

#include "engine/object.h"

class RelicUpgrades : public engine::Behaviour {
  public:
    int32_t fortuneUpgradeLevel = 0;
    int32_t slayingUpgradeLevel = 0;
    int32_t staminaUpgradeLevel = 0;
    int32_t braveryUpgradeLevel = 0;
    int32_t frailtyUpgradeLevel = 0;
    int32_t precisionUpgradeLevel = 0;
    // Seconds between two automatic strikes once stamina is bought.
    float autoAttkSpd = 1.0f;
    int32_t relicUpgradeScore = 0;
};
