/*
 * Throws the object with one impulse at start, then shifts its local position left each frame
 * unless the mob has enemyFound set.
 */
#include "combat/loot.h"

#include "combat/mob.h"
#include "engine/world.h"

void Loot::onStart() {
    mob = world().findObjectOfType<Mob>();
    rb = gameObject().get<engine::Body>();
    if (rb) rb->addImpulse({xForce, yForce});
}

void Loot::LootMovement() {
    engine::Vec2 p = gameObject().localPosition;
    p.x -= speed * smoothDeltaTime();
    gameObject().localPosition = p;
}

void Loot::onUpdate() {
    if (mob && mob->enemyFound) return;
    LootMovement();
}

// Touching a "Mob" only deactivates the object; it is not destroyed here.
void Loot::OnCollision2D(engine::GameObject& other) {
    if (other.tag == "Mob") gameObject().setActive(false);
}

void LootEventMover::onStart() { lootAnim = gameObject().get<engine::Animator>(); }

void LootEventMover::GoldAnimationTransition() {
    if (lootAnim) lootAnim->setBool("hasDropped", true);
}
