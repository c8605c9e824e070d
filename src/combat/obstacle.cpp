/*
 * Swaps a sprite between two colours fixed at start as objects tagged "Healthbar" begin and end
 * contact with it.
 */
#include "combat/obstacle.h"

void Obstacle::onStart() {
    if (!obstacle) obstacle = gameObject().get<engine::Sprite>();
    // Without a sprite both fades do nothing.
    if (!obstacle) return;
    defaultColor = obstacle->color;
    fadedColor = defaultColor.withAlpha(0.5f);
}

void Obstacle::FadeOut() {
    if (obstacle) obstacle->color = fadedColor;
}

void Obstacle::FadeIn() {
    if (obstacle) obstacle->color = defaultColor;
}

void Obstacle::onContactBegin(engine::GameObject& other) {
    if (other.tag == "Healthbar") FadeOut();
}

void Obstacle::onContactEnd(engine::GameObject& other) {
    if (other.tag == "Healthbar") FadeIn();
}
