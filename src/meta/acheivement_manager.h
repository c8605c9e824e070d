// The nine achievements: ladders of seven steps (the fourth has three), each step earned when a
// lifetime counter of the game reaches its target and collected from the achievements menu for its
// relics. An achievement's level alone decides what it shows: the next step's task and reward while
// steps remain, the completed look once all are collected. The manager polls the counters every frame.
//
// Numbered families are arrays by achievement (and step): achLevel[N-1] is achNlevel,
// achCollected[N-1][S-1] is achN_SCollected, and the 59 collect handlers CollectAch1_1 … CollectAch9_7
// are CollectAch(N, S). Achievement 1's earned flags are the kill-count manager's (ach1_1Earned …).
#pragma once

#include <array>
#include <optional>
#include <cstdint>
#include <string>

#include "economy/tally.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"
#include "shared/fields.h"

class CurrencyManager;
class KillCountManager;
class MobUpgradeButton;
class RelicUpgrades;
class RunState;
class WeaponPurchaseManager;
class MixLevels;

class AcheivementManager : public engine::Behaviour {
  public:
    static constexpr int kAchievements = 9;
    static constexpr int kMaxSteps = 7;
    template <class T> using PerAchievement = std::array<T, kAchievements>;
    template <class T> using PerStep = std::array<std::array<T, kMaxSteps>, kAchievements>;

    // The achievements menu: triggers "open" and "close".
    engine::Ref<engine::Animator> menuAnim;
    bool menuOpened = false;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<KillCountManager> KCM;
    engine::Ref<MobUpgradeButton> MUB;
    engine::Ref<RelicUpgrades> RU;
    engine::Ref<RunState> SC;
    engine::Ref<WeaponPurchaseManager> WPM;
    engine::Ref<MixLevels> sfx;
    // Its counters are the world's tally: bossKillCount (bosses defeated outside the gauntlet,
    // achievement 2's), and the kills, taps, stages and gauntlet bosses the others count.
    Tally& tally() const { return tallyOf(world()); }

    // achNText (the task) and achNRelicText (the current step's reward).
    PerAchievement<engine::Ref<engine::Text>> achText{}, achRelicText{};
    // achNValue: the current step's target, for display.
    PerAchievement<int32_t> achValue{};
    // achNlevel: 1 to 7 name a step (1 to 3 for achievement 4); 8 (4) is complete.
    PerAchievement<int32_t> achLevel{1, 1, 1, 1, 1, 1, 1, 1, 1};
    // achNrelicIcon, achNrelicIconMax: the reward icon while steps remain, the completed one after.
    PerAchievement<engine::Ref<engine::GameObject>> achRelicIcon{}, achRelicIconMax{};
    // achNTextActive, achNTextComplete: the task block, the completed block.
    PerAchievement<engine::Ref<engine::GameObject>> achTextActive{}, achTextComplete{};
    // achN_SBtn and achN_SNotification: each step's collect button and its waiting marker.
    PerStep<engine::Ref<engine::GameObject>> achBtn{}, achNotification{};
    // achN_SCollected. The armorer's third outfits wait for step 7 of their achievement.
    PerStep<bool> achCollected{};
    // achN_SEarned for achievements 2 to 9, rebuilt from the counters every frame (row 0 unused:
    // achievement 1's are the kill-count manager's).
    PerStep<bool> achEarned{};

    // Steps of an achievement (7; 3 for achievement 4), and its completed level (8; 4).
    static int steps(int achievement) { return achievement == 4 ? 3 : 7; }
    static int completeLevel(int achievement) { return steps(achievement) + 1; }
    // A step's target as shown, its task text (with the colour markup) and its reward text.
    static int32_t target(int achievement, int step);
    static std::string taskText(int achievement, int step);
    static std::string rewardText(int achievement, int step);
    // "CollectAch3_5".
    static std::string collectName(int achievement, int step);

    bool collected(int achievement, int step) const {
        return achCollected[static_cast<size_t>(achievement - 1)][static_cast<size_t>(step - 1)];
    }
    // Whether a step has been earned (for achievement 1, the kill-count manager's flag).
    bool earned(int achievement, int step) const;
    // The lifetime counter an achievement follows (0 while its owner is missing).
    int32_t counter(int achievement) const;
    // All nine counters at once: counters()[N-1] is counter(N).
    PerAchievement<int32_t> counters() const;
    // A step earned and not yet collected: its button shows.
    bool collectable(int achievement, int step) const {
        return earned(achievement, step) && !collected(achievement, step);
    }

    void MenuOpen();
    void MenuClose();
    // CollectAch1_1 … CollectAch9_7: collects step `step` of achievement `achievement`.
    void CollectAch(int achievement, int step);
    void DeleteAchLevelDebug();
    void BossKillCountDebug();
    void DebugAch();
    void SaveAcheivementData();
    void LoadAcheivementData();

    void onStart() override;
    void onUpdate() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // Tells the armorer which third outfits the collected rewards have freed.
    void grantOutfits();
    void showLevel(int achievement);
    // Marks the steps that `count` (the achievement's counter, read this frame) has earned.
    void earnSteps(int achievement, int32_t count);
    void showCompleted(int achievement, bool complete);
    // The texts of the level each achievement shows, made once for each level it reaches.
    struct Shown {
        int32_t level = 0;
        std::string task, reward;
        // The labels that have been given this level's texts (nothing else writes them).
        engine::Ref<engine::Text> taskOn, rewardOn;
    };
    PerAchievement<Shown> shown_{};
    // Everything a frame's look at the achievements reads: while none of it moves, and no scene was
    // loaded since (a town built again brings new labels and buttons), the next look would do
    // exactly what the last did.
    // Kept flat, its padding zeroed, so a look compares as one block of bytes.
    struct Looked {
        uint64_t sceneLoads;
        PerAchievement<int32_t> counts, levels, values;
        PerStep<bool> collected, earned;
        std::array<bool, kMaxSteps> killsEarned;
    };
    void look(Looked& l) const;
    Looked looked_{};
    bool lookedOnce_ = false;
};

// "/SaveVXAcheivements.dat": the boss count, the 59 collected flags and the nine levels.
template <> struct savegame::SaveBinding<AcheivementManager> {
    using Record = SaveAcheivements;
    static SaveAcheivements toRecord(const AcheivementManager& AM);
    static void fromRecord(AcheivementManager& AM, const SaveAcheivements& r);
};
