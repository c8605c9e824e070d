// The town's portal: a switch that makes a run from town start at the stage before the best one reached.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class MixLevels;

class WaveStartManager : public engine::Behaviour {
  public:
    bool portalToggle = false;
    engine::Ref<engine::GameObject> portalOn;
    engine::Ref<engine::GameObject> portalOff;
    engine::Ref<engine::Animator> waveBGAnim;
    engine::Ref<MixLevels> sfx;

    void OnOff();
    void OpenPortalMenu();
    void ClosePortalMenu();
    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
