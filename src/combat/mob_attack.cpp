/*
 * Turns a tap into the party's blow. An update drops taps that the automatic strike, the reward
 * panel or the interface should swallow, then refreshes the damage total, plays the attack and
 * strikes the enemies in the circle. Member 1's automatic strike enters at StrikeCircle, so both
 * kinds of blow share one path to the damage. MobPartyAttack answers a tap with animation alone.
 */
#include "combat/mob_attack.h"

#include "combat/auto_attack.h"
#include "combat/blow_target.h"
#include "combat/damage_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/run_state.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
bool pointerOverInterface(const engine::World& world) {
    return world.pointerOverInterface(world.input().pointerPosition());
}

// The first component of the object that takes blows (an enemy or a boss), or null.
BlowTarget* targetOn(const engine::GameObject& o) {
    // The cast finds the blow interface whichever concrete component implements it, so a new kind
    // of foe needs no change here.
    for (const auto& c : o.components())
        if (auto* t = dynamic_cast<BlowTarget*>(c.get())) return t;
    return nullptr;
}
} // namespace

bool MobAttack::IsPointerOverUIObject() const { return pointerOverInterface(world()); }

void MobAttack::onStart() {
    attackStarted = false;
    // Takes the current count as the baseline, so that only loads after this start clear
    // attackStarted.
    sceneLoadsSeen_ = world().sceneLoads();
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    shared::expectWired(*this, "MobAttack",
                        {{"dmgManager", bool(dmgManager)}, {"KCM", bool(KCM)}, {"sfx", bool(sfx)}, {"SC", bool(SC)}});
}

void MobAttack::onUpdate() {
    // The strike survives scene loads; the foe it struck does not.
    if (world().sceneLoads() != sceneLoadsSeen_) {
        sceneLoadsSeen_ = world().sceneLoads();
        attackStarted = false;
    }
    if (!world().input().pointerDown()) return;
    // While the switch is on, the repeating strike deals the blows and a tap adds none.
    if (autoAttack && autoAttack->attackToggle) return;
    if (SC && SC->BOMRewardOpened) return;
    if (IsPointerOverUIObject()) return;
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    // Must come before StrikeCircle, which reads the stored total and does not compute it.
    if (dmgManager) dmgManager->UpdateTotalMobDamage();
    shared::trigger(mobAnim, "attack");
    if (KCM) KCM->AddTaps();
    if (sfx) sfx->AttackSound();
    StrikeCircle();
}

void MobAttack::AutoAttack() {
    shared::trigger(mobAnim, "attack");
    // Uses the total as last computed: no refresh, tap count or sound happens on this path.
    StrikeCircle();
}

void MobAttack::StrikeCircle() {
    if (!dmgManager) dmgManager = world().the<DamageManager>();
    if (!dmgManager) return;
    // Without a wired centre the circle lies around this object itself.
    engine::Vec2 center = attackPos ? attackPos->position() : gameObject().position();
    for (engine::Collider* c : world().overlapCircle(center, attackRange, whatIsEnemies)) {
        // Read again for each enemy: a critical hit on the first raises the blow on the next.
        if (BlowTarget* target = targetOn(c->gameObject())) target->TakeDamage(dmgManager->totalMobDmg);
    }
}

bool MobPartyAttack::IsPointerOverUIObject() const { return pointerOverInterface(world()); }

void MobPartyAttack::onUpdate() {
    if (!world().input().pointerDown()) return;
    if (autoAttack && autoAttack->attackToggle) return;
    if (IsPointerOverUIObject()) return;
    shared::trigger(mobAnim, "attack");
}

void MobAttack::describe(shared::Fields& f) const {
    f.add("attackRange", attackRange);
    f.add("attackStarted", attackStarted);
}
