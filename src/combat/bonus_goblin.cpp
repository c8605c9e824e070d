/*
 * Sends a goblin onto the road and runs it until it is tapped, its time is up or the party is in
 * town. SpawnBonusGoblin counts down and takes a goblin from its pool; switching it on leads to
 * onEnable, which resets it for a new run. Each way out ends in GobDestroyer, which switches the
 * goblin off and restarts the spawner's countdown through SPG, so both classes write
 * bonusGobSpawned and bonusGobSpawnTimer.
 */
#include "combat/bonus_goblin.h"

#include "combat/bonus_gob_manager.h"
#include "economy/currency_manager.h"
#include "economy/run_state.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/wiring.h"

namespace {
constexpr const char* kTown = "InTown";
} // namespace

// ---- the spawner ----

void SpawnBonusGoblin::onStart() {
    bonusGobSpawned = false;
    SC = world().the<RunState>();
    sfx = world().findObjectOfType<MixLevels>();
    shared::expectWired(*this, "SpawnBonusGoblin", {{"bonusGob", bool(bonusGob)}, {"SC", bool(SC)}, {"sfx", bool(sfx)}});
    bonusGobSpawnTimer = kGoblinPause;
}

void SpawnBonusGoblin::onUpdate() {
    // The countdown also runs in town and may go far below zero there, so a goblin can come on the
    // first frame after leaving.
    bonusGobSpawnTimer -= deltaTime();
    // The scene actually shown decides: while an interrupted run waits in town, the run's recorded
    // scene still names its stage.
    if (bonusGobSpawnTimer < 0.0f && !bonusGobSpawned && world().activeSceneName() != kTown) {
        BonusGobSpawn();
        bonusGobSpawned = true;
    }
}

void SpawnBonusGoblin::BonusGobSpawn() {
    engine::GameObject* goblin = bonusGob ? bonusGob->GetPooledObject() : nullptr;
    if (!goblin) return;
    // The goblin is placed before it is switched on, so it does not start from where its last run
    // ended.
    if (bonusGobSpawnLoc) goblin->setPosition(bonusGobSpawnLoc->position());
    goblin->setActive(true);
    sfx = world().findObjectOfType<MixLevels>();
    if (sfx) sfx->GoblinActiveSound();
}

void SpawnBonusGoblin::describe(shared::Fields& f) const {
    f.add("bonusGobSpawnTimer", bonusGobSpawnTimer);
    f.add("bonusGobSpawned", bonusGobSpawned);
}

// ---- the goblin ----

void BonusGoblin::onCreated() {
    bonusGoblin = gameObject().get<engine::Sprite>();
}

void BonusGoblin::onEnable() {
    goblinTapped = false;
    runLeft();
    bonusGobTimer = kGoblinStay;
}

void BonusGoblin::onStart() {
    engine::World& w = world();
    SPG = w.findObjectOfType<SpawnBonusGoblin>();
    BGM = w.findObjectOfType<BonusGobManager>();
    CM = w.findObjectOfType<CurrencyManager>();
    sfx = w.findObjectOfType<MixLevels>();
    shared::expectWired(*this, "BonusGoblin",
                        {{"SPG", bool(SPG)}, {"BGM", bool(BGM)}, {"CM", bool(CM)}, {"sfx", bool(sfx)}});
}

void BonusGoblin::runLeft() {
    left = true;
    right = false;
    if (bonusGoblin) bonusGoblin->flipX = false;
}

void BonusGoblin::runRight() {
    right = true;
    left = false;
    if (bonusGoblin) bonusGoblin->flipX = true;
}

void BonusGoblin::bonusGobMoveLeft() {
    gameObject().localPosition.x -= speed * smoothDeltaTime();
    runLeft();
}

void BonusGoblin::bonusGobMoveRight() {
    gameObject().localPosition.x += speed * smoothDeltaTime();
    runRight();
}

void BonusGoblin::onUpdate() {
    // A goblin still out when the party goes home leaves with the road: it never runs in the town.
    if (world().activeSceneName() == kTown) {
        GobDestroyer();
        return;
    }
    bonusGobTimer -= deltaTime();
    if (bonusGobTimer < 0.0f) {
        GobDestroyer();
        return;
    }
    // Each step sets the direction flags again: after a step left, right is false and the second
    // test fails, so a frame takes one step.
    if (left) bonusGobMoveLeft();
    if (right) bonusGobMoveRight();
}

void BonusGoblin::onContactBegin(engine::GameObject& other) {
    if (other.tag == "leftTrigger")
        runRight();
    else if (other.tag == "rightTrigger")
        runLeft();
}

void BonusGoblin::onTapped() {
    // The flag stops a second tap from opening the window twice; onEnable clears it for the next
    // run.
    if (goblinTapped) return;
    goblinTapped = true;
    if (sfx) sfx->GoblinCollectedSound();
    if (BGM) BGM->Open();
    GobDestroyer();
}

void BonusGoblin::GobDestroyer() {
    gameObject().setActive(false);
    // Without this reset bonusGobSpawned would stay true and the spawner would send no more
    // goblins.
    if (SPG) {
        SPG->bonusGobSpawned = false;
        SPG->bonusGobSpawnTimer = SpawnBonusGoblin::kGoblinPause;
    }
}
