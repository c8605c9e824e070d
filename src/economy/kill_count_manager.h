// Kills of the current run, lifetime kills and taps, the slaying upgrade's double kill, and the seven
// kill achievements earned at 50, 200, 500, 1000, 2500, 5000 and 10000 lifetime kills.
#pragma once

#include <array>
#include <cstdint>

#include "economy/tally.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class RelicLevels;

class KillCountManager : public engine::Behaviour {
  public:
    static constexpr std::array<int32_t, 7> kAchievementKills{50, 200, 500, 1000, 2500, 5000, 10000};

    engine::Ref<RelicLevels> relicUpgrades;
    engine::Ref<engine::Text> killCountText;
    engine::Ref<engine::Text> BOMKillCountText;
    int32_t killCount = 0;
    int32_t randomNum = 0;
    // The double-kill roll doubles from minRange to the slaying level.
    int32_t minRange = 1;
    int32_t maxRange = 0;
    // ach1Earned[k-1] is ach1_<k>Earned.
    std::array<bool, 7> ach1Earned{};

    // The lifetime kills and taps it counts (killCountScore, tapScore) are the world's tally.
    Tally& tally() const { return tallyOf(world()); }

    void AddKill(int32_t killToAdd);
    void AddTaps();
    void DebugAddTaps();
    void SaveKillCountData();
    void LoadKillCountData();
    // Sets every kill achievement whose threshold killCountScore has reached.
    void markAchievements();

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// "/SaveVXKillCount.dat": the run's kills, the lifetime kills and taps, the kill achievements earned.
template <> struct savegame::SaveBinding<KillCountManager> {
    using Record = SaveKillCount;
    static SaveKillCount toRecord(const KillCountManager& KCM);
    static void fromRecord(KillCountManager& KCM, const SaveKillCount& r);
};
