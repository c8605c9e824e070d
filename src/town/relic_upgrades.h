// The ancient relic device: six upgrades bought with relics. Its levels feed the fight (automatic
// strikes, critical hits, frailty), the relic rewards and the double kill. Buying upgrades comes with
// the device's own work; the rest of the game reads the levels.
#pragma once

#include <cstdint>

#include "engine/object.h"
#include "shared/fields.h"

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

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const {
        f.add("fortuneUpgradeLevel", fortuneUpgradeLevel);
        f.add("slayingUpgradeLevel", slayingUpgradeLevel);
        f.add("staminaUpgradeLevel", staminaUpgradeLevel);
        f.add("braveryUpgradeLevel", braveryUpgradeLevel);
        f.add("frailtyUpgradeLevel", frailtyUpgradeLevel);
        f.add("precisionUpgradeLevel", precisionUpgradeLevel);
        f.add("autoAttkSpd", autoAttkSpd);
        f.add("relicUpgradeScore", relicUpgradeScore);
    }
};
