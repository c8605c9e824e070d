// The dread bar: how long the party can keep fighting. It fills while member 1 stands at an enemy that
// the party has begun to strike and drains, `timeSpeed` times faster, while the party walks. Full on
// the road, it forces the return to town (the run's relics are paid, no menu return is counted); full
// on the gauntlet's bridge, it ends the gauntlet with its reward panel. Every return to town and every
// stage exit empty it; a wave skip does not.
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class Mob;
class MobAttack;
class RunState;

class DreadBar : public engine::Behaviour {
  public:
    float minValue = 0.0f;
    // Seconds of fighting that fill the bar.
    float maxValue = 60.0f;
    bool maxValueReached = false;
    // Seconds on the bar.
    float timer = 0.0f;
    // How many times faster the bar drains than it fills.
    int32_t timeSpeed = 2;
    engine::Ref<engine::Image> dreadBarFill;
    // Shows and hides the bar: "Open", "Close".
    engine::Ref<engine::Animator> DBAnim;
    engine::Ref<Mob> mob;
    engine::Ref<MobAttack> mobAttack;
    engine::Ref<RunState> SC;

    // How full the bar is, 0 to 1 (what its fill shows).
    float fill() const { return maxValue > 0.0f ? timer / maxValue : 0.0f; }

    // Empties the bar.
    void reset();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void findPeers();
    void full();
};
