// A floating damage number: drifts a little to a random side, rises, and is gone after a second.
#pragma once

#include "engine/object.h"

class FloatingText : public engine::Behaviour {
  public:
    struct Vec3 {
        float x = 0, y = 0, z = 0;
    };
    float destroyTime = 1.0f;
    // Only x and y are used.
    Vec3 randomIntesity{};

    void onStart() override;
    void onUpdate() override;
};
