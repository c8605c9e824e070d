// The automatic-attack switch: once the relic device's stamina upgrade is bought, the party strikes by
// itself while the switch is on; its button shows one of two faces.
#pragma once

#include "engine/object.h"

namespace shared {
class Fields;
}

class RelicLevels;

class AutoAttack : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> attackOn;
    engine::Ref<engine::GameObject> attackOff;
    // Not saved: on whenever the switch starts with the upgrade bought.
    bool attackToggle = false;
    engine::Ref<RelicLevels> RU;

    void AttackOn();
    void AttackOff();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
