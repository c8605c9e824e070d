/*
 * Steps a tile's local x left by speed times the smoothed frame time, and wraps it on touching
 * "Reset".
 */
#include "combat/background.h"

void Background::Move() {
    gameObject().localPosition.x -= speed * smoothDeltaTime();
}

void Background::SnapToNeighbor() {
    if (!neighbor) return;
    engine::GameObject& o = gameObject();
    o.setPosition({neighbor->position().x, o.position().y});
}

void Background::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Reset") SnapToNeighbor();
}
