// The hunting modes' panel in town: five mode buttons with a pressed look, the unlocked marker and the
// summary texts. Switching modes comes with the modes' own work; the mode flags live in the scene flow.
#pragma once

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class SceneChange;

class DifficultyMode : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> mode1, mode1Pressed, mode2, mode2Pressed, mode3, mode3Pressed, mode4,
        mode4Pressed, mode5, mode5Pressed;
    engine::Ref<engine::GameObject> modeUnlocked;
    engine::Ref<engine::Animator> huntingModeMenu, huntingModeInfo;
    bool infoMenuCheck = false;
    engine::Ref<engine::Text> enemyHealth, gold, ess, huntingModeGoldText, huntingModeEssText;
    engine::Ref<SceneChange> SC;

    void DebugHuntingMode();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
