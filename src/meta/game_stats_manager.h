// The statistics panel: a sliding panel of lifetime totals and the build label. Every total is read
// at each frame's end from where it is kept: the wallet, the tally, the weapon shop, the essence
// upgrades, the relic device, the stage counter and the run's state. No owner writes its label.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace shared {
class Fields;
}

class WeaponPurchaseManager;
class CurrencyManager;
class RunState;
class KillCountManager;
class AcheivementManager;
class MobUpgradeButton;
class StageManager;
class RelicUpgrades;
class MixLevels;

class GameStatsManager : public engine::Behaviour {
  public:
    engine::Ref<WeaponPurchaseManager> WPM;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<RunState> SC;
    engine::Ref<KillCountManager> KCM;
    engine::Ref<AcheivementManager> ACM;
    engine::Ref<MobUpgradeButton> MUB;
    engine::Ref<StageManager> SM;
    engine::Ref<RelicUpgrades> RU;
    engine::Ref<MixLevels> sfx;
    engine::Ref<engine::Animator> BGAnim;
    bool BGOpened = false;
    engine::Ref<engine::Text> enemyKilledScore, bossDefeatedScore, wavesCompScore, highestWaveScore,
        weaponsPurScore, mobUpgradesScore, relicsUpgradeScore, tapsScore, relicGobScore;
    // mobScore[N-1] is the label mob<N>Score: runs led by member N.
    std::array<engine::Ref<engine::Text>, 5> mobScore{};
    engine::Ref<engine::Text> RTTScoreText, relicScore, goldScore, essScore, BOMScore, gameVersion;
    std::string version;

    void BGOpen();
    void BGClose();

    void onStart() override;
    // Every total as it stands at the frame's end; a total whose owner is not in the world keeps its
    // label.
    void onFrameEnd() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    static constexpr size_t kTotals = 19;
    // What each total's label was last written from (none at first, so the first frame writes).
    std::array<int64_t, kTotals> drawn_{};
    std::array<bool, kTotals> drawnOnce_{};
};

// The application's version string.
std::string applicationVersion();
