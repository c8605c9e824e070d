// The dread bar: fills while the party fights, drains while it walks; when full, a road run ends with
// a forced return to town. Filling it comes with the gauntlet's own work; the scene flow and the
// stage exit reset it.
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class DreadBar : public engine::Behaviour {
  public:
    float minValue = 0.0f;
    float maxValue = 60.0f;
    bool maxValueReached = false;
    float timer = 0.0f;
    int32_t timeSpeed = 2;
    engine::Ref<engine::Image> dreadBarFill;
    engine::Ref<engine::Animator> DBAnim;

    // Empties the bar.
    void reset();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
