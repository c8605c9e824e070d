// The hunting modes' panel in town: five harder settings of the whole game, at most one on at a time.
// Each mode button has a pressed look; the summary shows the active mode's factors and the information
// panel the gauntlet's pay in that mode. The mode flags themselves live in the scene flow's run state
// and reach the scene record with every switch.
//
// Numbered operations of the game map to one parameterised operation each:
//   mode1Activate … mode5Activate      -> modeActivate(n)
//   mode1DeActivate … mode5DeActivate  -> modeDeActivate(n)
#pragma once

#include <array>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class RunState;

class DifficultyMode : public engine::Behaviour {
  public:
    static constexpr int kModes = 5;

    // mode[N-1] is mode N's button and modePressed[N-1] its pressed look (mode<N>, mode<N>Pressed).
    std::array<engine::Ref<engine::GameObject>, kModes> mode{}, modePressed{};
    engine::Ref<engine::GameObject> modeUnlocked;
    engine::Ref<engine::Animator> huntingModeMenu, huntingModeInfo;
    bool infoMenuCheck = false;
    engine::Ref<engine::Text> enemyHealth, gold, ess, huntingModeGoldText, huntingModeEssText;
    engine::Ref<RunState> SC;

    // What the panel shows for mode N: the summary's three lines and the information panel's two.
    struct Texts {
        const char* enemyHealth;
        const char* gold;
        const char* ess;
        const char* huntingModeGoldText;
        const char* huntingModeEssText;
    };
    static const Texts& textsOf(int n);

    // Button handlers.
    void OpenMenu();
    void CloseMenu();
    void OpenInfo();
    void CloseInfo();
    // Switches mode N (1 to 5) on, and the four others off.
    void modeActivate(int n);
    // Switches every mode off; the information panel keeps the last mode's lines.
    void modeDeActivate(int n);
    // Called by the end-of-road panel's close: the modes are open from now on.
    void DebugHuntingMode();

    // "mode3Activate", "mode3DeActivate".
    static std::string activateName(int n);
    static std::string deActivateName(int n);

    // Mode N's pressed look and its five lines, as switching it on or loading it shows them.
    void showMode(int n);

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void showLooks(int pressed);
};
