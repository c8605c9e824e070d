// The statistics panel: a sliding panel of lifetime totals and the build label. The totals of the
// wallet and the tally are read from them at each frame's end; the others are written by the owner
// of their counter.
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
class SceneChange;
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
    engine::Ref<SceneChange> SC;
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
    // The lifetime totals of the wallet and the tally, as they stand at the frame's end.
    void onFrameEnd() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // What each total's label was last written from (none at first, so the first frame writes).
    std::array<int64_t, 9> drawn_{};
    bool drawnOnce_ = false;
};

// The application's version string.
std::string applicationVersion();
