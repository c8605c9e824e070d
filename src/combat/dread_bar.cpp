#include "combat/dread_bar.h"

#include "combat/mob.h"
#include "combat/mob_attack.h"
#include "economy/run_state.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
constexpr const char* kGauntletScene = "BridgeofMalevolence";
}

void DreadBar::reset() {
    timer = 0.0f;
    shared::setFill(dreadBarFill, 0.0f);
}

void DreadBar::findPeers() {
    engine::World& w = world();
    // The party and the strike survive every load; a copy that came with a scene is gone at once.
    if (!mob) mob = w.findObjectOfType<Mob>();
    if (!mobAttack) mobAttack = w.findObjectOfType<MobAttack>();
    if (!SC) SC = w.the<RunState>();
}

void DreadBar::onStart() {
    findPeers();
    shared::expectWired(*this, "DreadBar", {{"mob", bool(mob)}, {"mobAttack", bool(mobAttack)}, {"SC", bool(SC)}});
    timer = 0.0f;
    shared::setFill(dreadBarFill, 0.0f);
    maxValueReached = false;
}

void DreadBar::onUpdate() {
    findPeers();
    const bool engaged = mob && mob->enemyEngaged;
    if (timer < maxValue && engaged && mobAttack && mobAttack->attackStarted) {
        timer += smoothDeltaTime();
        shared::setFill(dreadBarFill, fill());
        if (timer >= maxValue) full();
    }
    if (timer > 0.0f && !engaged) {
        timer -= smoothDeltaTime() * static_cast<float>(timeSpeed);
        shared::setFill(dreadBarFill, fill());
    }
}

void DreadBar::full() {
    // The bridge is known by the scene actually loaded, as the gauntlet's bosses know it.
    if (!SC) return;
    if (world().activeSceneName() == kGauntletScene)
        SC->DreadOpenBOMRewards();
    else
        SC->DreadReturntoTown();
}

void DreadBar::describe(shared::Fields& f) const {
    f.add("minValue", minValue);
    f.add("maxValue", maxValue);
    f.add("maxValueReached", maxValueReached);
    f.add("timer", timer);
    f.add("timeSpeed", timeSpeed);
}
