/*
 * Holds the automatic-attack switch and shows the face that matches it. The two handlers only set
 * the flag; onUpdate applies it to both faces.
 */
#include "combat/auto_attack.h"

#include "economy/relic_levels.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

void AutoAttack::AttackOn() { attackToggle = true; }
void AutoAttack::AttackOff() { attackToggle = false; }

void AutoAttack::onStart() {
    shared::expectWired(*this, "AutoAttack", {{"RU", bool(RU)}});
    if (RU && RU->staminaUpgradeLevel >= 1) attackToggle = true;
}

void AutoAttack::onUpdate() {
    // Before the upgrade both faces stay as they are.
    if (!RU || RU->staminaUpgradeLevel < 1) return;
    shared::setActive(attackOn, attackToggle);
    shared::setActive(attackOff, !attackToggle);
}

void AutoAttack::describe(shared::Fields& f) const {
    f.add("attackToggle", attackToggle);
}
