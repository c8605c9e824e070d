/*
 * Shifts its object left while member 1 has no enemy; with wrapWidth 16, a tile at -8.25 returns
 * at 7.75.
 */
#include "runs/road_slider.h"

#include "combat/mob.h"
#include "engine/world.h"

void RoadSlider::onStart() {
    if (!mob) mob = world().findObjectOfType<Mob>();
}

void RoadSlider::onUpdate() {
    if (mob && mob->enemyFound) return;
    engine::GameObject& o = gameObject();
    o.localPosition.x -= speed * smoothDeltaTime();
    if (wrapWidth > 0 && o.localPosition.x < leftEdge) o.localPosition.x += wrapWidth;
}
