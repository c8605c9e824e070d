// Something in the foreground (a post, a trunk, a pillar) that turns half transparent while an
// enemy's health bar passes behind it, so the fight can always be read.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/presentation.h"

class Obstacle : public engine::Behaviour {
  public:
    engine::Ref<engine::Sprite> obstacle;
    // Its colour when it starts, and the same colour at half opacity.
    engine::Color defaultColor{};
    engine::Color fadedColor{};

    void FadeOut();
    void FadeIn();

    void onStart() override;
    void onContactBegin(engine::GameObject& other) override;
    void onContactEnd(engine::GameObject& other) override;
};
