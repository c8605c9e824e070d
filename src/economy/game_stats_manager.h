// The statistics panel: a sliding panel of lifetime totals (each label written by the owner of its
// counter) and the build label.
#pragma once

#include <array>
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

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// The application's version string.
std::string applicationVersion();
