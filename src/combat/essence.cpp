/*
 * Moves each drop towards a target looked up once at its start, and on contact with the
 * "MobEssence" collider switches it off, pays through the currency manager and plays the burst,
 * while a separate behaviour sounds when a drop touches it.
 */
#include "combat/essence.h"

#include "combat/particles.h"
#include "economy/currency_manager.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/wiring.h"

void Essence::onStart() {
    engine::World& w = world();
    target = w.findWithTag("EndPoint");
    essManager = w.findObjectOfType<CurrencyManager>();
    burst = w.findObjectOfType<ParticleManager>();
    shared::expectWired(*this, "Essence", {{"essManager", bool(essManager)}, {"burst", bool(burst)}});
}

void Essence::onUpdate() {
    // Without an "EndPoint" object the drop stays where it is.
    if (!target) return;
    gameObject().setPosition(engine::moveTowards(gameObject().position(), target->position(), speed * deltaTime()));
}

void Essence::onContactBegin(engine::GameObject& other) {
    if (other.tag != "MobEssence") return;
    // Switched off, not destroyed.
    gameObject().setActive(false);
    // The pick-up's essence is written as it is paid.
    if (essManager) essManager->AddEssence();
    if (burst) burst->EssenceBurst();
}

void EssenceSound::onStart() {
    sfx = world().findObjectOfType<MixLevels>();
    shared::expectWired(*this, "EssenceSound", {{"sfx", bool(sfx)}});
}

void EssenceSound::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Essence" && sfx) sfx->EssSFXSound();
}
