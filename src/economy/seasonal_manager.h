// The winter event: three objectives and a final reward. Enemies defeated in Winter Terrorland, bosses
// defeated anywhere and the relic rewards of the goblin and the adverts are counted against their goals
// (2000, 200, 50); each goal reached shows its collect button in the objectives menu (the currency
// manager pays it), and all three reached show the final reward: member 1's fourth outfit. The town's
// icon and the objectives menu are shown and hidden by the scene flow. It keeps "/SaveVXSeasonal.dat".
#pragma once

#include <cstdint>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class SeasonalManager : public engine::Behaviour {
  public:
    static constexpr int32_t kEnemyGoal = 2000;
    static constexpr int32_t kBossGoal = 200;
    static constexpr int32_t kRelicGobGoal = 50;

    // The winter icon in town ("Open", "Close") and the objectives menu ("Open", "Close").
    engine::Ref<engine::Animator> winterTerrorlandAnim;
    engine::Ref<engine::Animator> objMenuAnim;
    bool WTLPlayWindowOpen = false;
    bool objMenuToggle = false;
    // The four rewards collected: member 1 may wear its fourth outfit once the final one is.
    bool enemyRewardCollected = false, bossRewardCollected = false, relicGobRewardCollected = false,
         finalRewardCollected = false;
    bool allRewardsCollected() const {
        return enemyRewardCollected && bossRewardCollected && relicGobRewardCollected && finalRewardCollected;
    }
    engine::Ref<engine::GameObject> objMenu;
    // The still-open marks of the three objectives.
    engine::Ref<engine::GameObject> obj1, obj2, obj3;
    engine::Ref<engine::GameObject> enemyRewardBtn, bossRewardBtn, relicGobRewardBtn, finalRewardBtn;
    // The menu's mark that an objective waits to be collected.
    engine::Ref<engine::GameObject> objComp;
    int32_t enemyCount = 0, bossCount = 0, relicGobCount = 0;
    engine::Ref<engine::Text> enemyCountText, bossCountText, relicGobCountText;

    // Counted by the enemies' deaths and the currency manager's relic grant.
    void WTLEnemyCount();
    void WTLBossCount();
    void WTLRelicGobCount();
    // Called by the scene flow.
    void WTLIconOpen();
    void WTLIconClose();
    // Button handlers.
    void WTLObjToggle();
    void WTLFinalRewardCollect();
    void WTLDebug();

    bool allGoalsReached() const {
        return enemyCount >= kEnemyGoal && bossCount >= kBossGoal && relicGobCount >= kRelicGobGoal;
    }

    void SaveSeasonalData();
    void LoadSeasonalData();

    void onCreated() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    void count(int32_t& counter, int32_t goal, const engine::Ref<engine::Text>& label,
               const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::GameObject>& mark,
               bool collected);
    void writeLabels();
    void showFinalWhenDue();
};

// "/SaveVXSeasonal.dat": the three counters and the four rewards collected.
template <> struct savegame::SaveBinding<SeasonalManager> {
    using Record = SaveSeasonal;
    static SaveSeasonal toRecord(const SeasonalManager& seasonManager);
    static void fromRecord(SeasonalManager& seasonManager, const SaveSeasonal& r);
};
