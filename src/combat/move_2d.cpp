#include "combat/move_2d.h"

#include "combat/mob.h"
#include "economy/currency_manager.h"
#include "economy/reward_cues.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

void Move2D::Jump() {
    auto* rb = gameObject().get<engine::Body>();
    if (!rb) return;
    // A chest back from its pool starts still, whatever it was doing when it was put away.
    rb->velocity = {};
    rb->addImpulse({jumpForceX, jumpForceY});
}

void Move2D::onEnable() {
    Jump();
}

void Move2D::onStart() {
    engine::World& w = world();
    mob = w.findObjectOfType<Mob>();
    CM = w.findObjectOfType<CurrencyManager>();
    sfx = w.findObjectOfType<MixLevels>();
    shared::expectWired(*this, "Move2D", {{"mob", bool(mob)}, {"CM", bool(CM)}, {"sfx", bool(sfx)}});
}

void Move2D::onUpdate() {
    if (mob && mob->enemyFound) return;
    gameObject().localPosition.x -= speed * smoothDeltaTime();
}

void Move2D::onContactBegin(engine::GameObject& other) {
    if (other.tag == "MobLoot") {
        if (sfx) sfx->ChestSound();
        shared::trigger(chestAnim, "Open");
        if (chestBurst) chestBurst->play();
        // The chest's gold is written as it lands, not left to the next kill or sweep.
        if (CM) {
            CM->ChestGold();
            CM->keepPayment();
            rewardCuesOf(world()).chest = RewardCues::Chest{gameObject().position(), CM->goldToAdd};
        }
    } else if (other.tag == "Chest") {
        startRoutine(CloseChest());
    }
}

engine::Routine Move2D::CloseChest() {
    shared::trigger(chestAnim, "Close");
    co_await engine::Seconds{despawnTime};
    gameObject().setActive(false);
}
