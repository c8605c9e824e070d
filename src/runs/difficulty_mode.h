// The hunting modes' panel in town: five mode buttons with a pressed look, the unlocked marker and the
// summary texts. Switching modes comes with the modes' own work; the mode flags live in the scene flow.
#pragma once

#include <array>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class RunState;

class DifficultyMode : public engine::Behaviour {
  public:
    // mode[N-1] is mode N's button and modePressed[N-1] its pressed look (mode<N>, mode<N>Pressed).
    std::array<engine::Ref<engine::GameObject>, 5> mode{}, modePressed{};
    engine::Ref<engine::GameObject> modeUnlocked;
    engine::Ref<engine::Animator> huntingModeMenu, huntingModeInfo;
    bool infoMenuCheck = false;
    engine::Ref<engine::Text> enemyHealth, gold, ess, huntingModeGoldText, huntingModeEssText;
    engine::Ref<RunState> SC;

    void DebugHuntingMode();

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
