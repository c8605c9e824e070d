// The tap strike: a tap on the play area (not on the interface, not while the automatic strike is on)
// plays the party's attack and strikes every enemy inside the strike circle in front of the party.
// MobPartyAttack only plays an attack animation on such a tap.
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class DamageManager;
class KillCountManager;
class MixLevels;
class AutoAttack;
class RunState;

class MobAttack : public engine::Behaviour {
  public:
    // Centre of the strike circle.
    engine::Ref<engine::GameObject> attackPos;
    float attackRange = 1.0f;
    uint32_t whatIsEnemies = 0;
    engine::Ref<engine::Animator> mobAnim;
    engine::Ref<DamageManager> dmgManager;
    engine::Ref<KillCountManager> KCM;
    engine::Ref<MixLevels> sfx;
    engine::Ref<::AutoAttack> autoAttack;
    engine::Ref<RunState> SC;
    // The first hit of the current fight has landed (the dread timer runs only then). A new scene
    // brings a new fight: it is cleared at every scene load.
    bool attackStarted = false;

    // True when the pointer lies over an interface element.
    bool IsPointerOverUIObject() const;
    // A strike without bookkeeping, for animation events: the attack animation and the strike circle.
    void AutoAttack();
    // Every enemy collider in the circle takes the damage manager's current total, in query order.
    void StrikeCircle();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    uint64_t sceneLoadsSeen_ = 0;
};

class MobPartyAttack : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> mobAnim;
    engine::Ref<::AutoAttack> autoAttack;

    bool IsPointerOverUIObject() const;
    void onUpdate() override;
};
