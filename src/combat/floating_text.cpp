#include "combat/floating_text.h"

#include "engine/world.h"

void FloatingText::onStart() {
    world().destroy(gameObject(), destroyTime);
    engine::Vec2 p = gameObject().localPosition;
    p.x += random().rangeFloat(-randomIntesity.x, randomIntesity.x);
    p.y += random().rangeFloat(-randomIntesity.y, randomIntesity.y);
    gameObject().localPosition = p;
}

void FloatingText::onUpdate() {
    engine::Vec2 p = gameObject().localPosition;
    p.y += 1.0f * deltaTime();
    gameObject().localPosition = p;
}
