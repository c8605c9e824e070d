// The winter event in the real game: its counters fill from their own events (enemies on the winter
// road, bosses anywhere, the goblin's relics), each collect button shows at its goal, pays once and
// stays collected over a restart, and the final reward frees member 1's fourth outfit.
#include <functional>

#include "combat/mob.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "runs/modes_fixture.h"

using modestest::ModesFixture;

namespace {
bool shown(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
}
} // namespace

TEST_F(ModesFixture, TheWinterCountersFillFromTheirOwnEventsWhereverTheyHappen) {
    auto& s = the<SeasonalManager>();
    auto& kcm = the<KillCountManager>();
    intoWinter();
    EXPECT_TRUE(shown(s.objMenu));
    // Twenty enemies and the boss that follows them.
    ASSERT_TRUE(tapUntil([&] { return s.bossCount == 1; }, 600));
    EXPECT_GE(s.enemyCount, 20);
    // Every death on the winter road, the boss's too, and only those.
    EXPECT_EQ(s.enemyCount, kcm.killCount + s.bossCount);
    EXPECT_EQ(s.enemyCountText->text, std::to_string(s.enemyCount) + "/2000");
    EXPECT_EQ(s.bossCountText->text, "1/200");
    auto saved = savegame::stored<SeasonalManager>(w());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->enemyCount, s.enemyCount);
    EXPECT_EQ(saved->bossCount, 1);
    const int32_t enemies = s.enemyCount;
    returnToTown();
    EXPECT_FALSE(shown(s.objMenu));

    // The road's enemies do not count; the gauntlet's bosses do.
    play(3);
    killEnemies(3);
    EXPECT_EQ(s.enemyCount, enemies);
    returnToTown();
    intoGauntlet();
    ASSERT_TRUE(tapUntil([&] { return s.bossCount == 2; }, 60));
    EXPECT_EQ(s.enemyCount, enemies);

    // Each relic reward of the goblin or an advert counts once.
    cm().AdRelics();
    cm().AdRelics();
    EXPECT_EQ(s.relicGobCount, 2);
    EXPECT_EQ(s.relicGobCountText->text, "2/50");
    restart();
    EXPECT_EQ(the<SeasonalManager>().enemyCount, enemies);
    EXPECT_EQ(the<SeasonalManager>().bossCount, 2);
    EXPECT_EQ(the<SeasonalManager>().relicGobCountText->text, "2/50");
}

TEST_F(ModesFixture, EachCollectButtonShowsAtItsGoalPaysOnceAndStaysCollected) {
    struct Case {
        const char* name;
        std::function<void(ModesFixture&)> reachGoal;
        const char* collect;
        double gold, ess, relics;
    };
    // At the best stage 16 (the winter road's): gold RoundEven(4 x 10 x 2000), essence RoundEven(4 x 5 x
    // 1000).
    const Case cases[] = {
        {"enemies", [](ModesFixture& f) { f.killEnemies(1); }, "WTLEnemyReward", 80000, 0, 0},
        {"bosses", [](ModesFixture& f) { f.the<SeasonalManager>().WTLBossCount(); }, "WTLBossReward", 0,
         20000, 0},
        {"goblins", [](ModesFixture& f) { f.cm().AdRelics(); }, "WTLRelicGobReward", 0, 0, 1000 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveStageCounts best;
        best.highestStage = 16;
        newGameWith(best);
        SaveSeasonal nearly;
        nearly.enemyCount = SeasonalManager::kEnemyGoal - 1;
        nearly.bossCount = SeasonalManager::kBossGoal - 1;
        nearly.relicGobCount = SeasonalManager::kRelicGobGoal - 1;
        startWith(nearly);
        auto& s = the<SeasonalManager>();
        intoWinter();
        ASSERT_EQ(the<StageManager>().stageNum, 16);
        ASSERT_TRUE(press("WTLObjToggle"));
        EXPECT_FALSE(w().findButton(c.collect));
        EXPECT_FALSE(shown(s.objComp));
        ASSERT_TRUE(press("WTLObjToggle")); // closed again: the fight takes the taps
        c.reachGoal(*this);
        EXPECT_TRUE(shown(s.objComp));
        ASSERT_TRUE(press("WTLObjToggle"));
        const double gold = cm().wallet().currentGold, ess = cm().wallet().currentEssence, relics = cm().wallet().currentRelic;
        ASSERT_TRUE(press(c.collect)) << "shown at its goal";
        EXPECT_DOUBLE_EQ(cm().wallet().currentGold - gold, c.gold);
        EXPECT_DOUBLE_EQ(cm().wallet().currentEssence - ess, c.ess);
        EXPECT_DOUBLE_EQ(cm().wallet().currentRelic - relics, c.relics - (c.relics > 0 ? 10 : 0));
        EXPECT_FALSE(shown(s.objComp));
        EXPECT_FALSE(press(c.collect)) << "it pays once";
        // Kept at once, whatever stops the game next.
        auto saved = savegame::stored<SeasonalManager>(w());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->enemyRewardCollected || saved->bossRewardCollected || saved->relicGobRewardCollected,
                  true);
        restart();
        intoWinter();
        ASSERT_TRUE(press("WTLObjToggle"));
        EXPECT_FALSE(w().findButton(c.collect));
    }
}

TEST_F(ModesFixture, AfterARestartAButtonShowsOnlyForAGoalReachedAndNotCollected) {
    struct Case {
        int32_t enemies;
        bool collected;
        bool button;
    };
    for (Case c : {Case{1500, false, false}, Case{2000, false, true}, Case{2400, true, false}}) {
        SCOPED_TRACE(c.enemies);
        SaveSeasonal r;
        r.enemyCount = c.enemies;
        r.enemyRewardCollected = c.collected;
        startWith(r);
        auto& s = the<SeasonalManager>();
        EXPECT_EQ(s.enemyCountText->text, std::to_string(c.enemies) + "/2000");
        EXPECT_EQ(s.enemyRewardBtn->activeSelf(), c.button);
        EXPECT_EQ(s.obj1->activeSelf(), c.enemies < SeasonalManager::kEnemyGoal);
        EXPECT_EQ(s.objComp->activeSelf(), c.button);
    }
}

TEST_F(ModesFixture, TheFinalRewardShowsOnceAllThreeGoalsAreReachedAndFreesTheFourthOutfit) {
    SaveSeasonal r;
    r.enemyCount = SeasonalManager::kEnemyGoal;
    r.bossCount = SeasonalManager::kBossGoal;
    r.relicGobCount = SeasonalManager::kRelicGobGoal - 1;
    r.enemyRewardCollected = r.bossRewardCollected = true;
    startWith(r);
    auto& s = the<SeasonalManager>();
    auto& mob = the<Mob>();
    EXPECT_FALSE(s.finalRewardBtn->activeSelf());
    mob.EquipOutfit(4);
    EXPECT_FALSE(mob.outfitEquipped[3]) << "not before the final reward";

    cm().AdRelics(); // the last goal
    EXPECT_TRUE(s.finalRewardBtn->activeSelf());
    intoWinter();
    ASSERT_TRUE(press("WTLObjToggle"));
    ASSERT_TRUE(press("WTLRelicGobReward"));
    ASSERT_TRUE(press("WTLFinalRewardCollect"));
    EXPECT_TRUE(s.finalRewardCollected);
    EXPECT_TRUE(s.allRewardsCollected());
    EXPECT_FALSE(shown(s.objMenu));
    EXPECT_TRUE(shown(mob.outfitUnlocked));
    ASSERT_TRUE(press("OufitUnlockedOff"));
    EXPECT_FALSE(shown(mob.outfitUnlocked));
    cm().AdRelics();
    EXPECT_FALSE(s.finalRewardBtn->activeSelf()) << "later counts never show it again";

    // Worn from the armorer, and kept.
    returnToTown();
    ASSERT_TRUE(press("ArmorerOpen"));
    ASSERT_TRUE(press("Mob1Open"));
    ASSERT_TRUE(press("Mob.EquipOutfit4"));
    EXPECT_TRUE(mob.outfitEquipped[3]);
    EXPECT_EQ(mob.torso->frame, 4);
    restart();
    EXPECT_TRUE(the<SeasonalManager>().finalRewardCollected);
    EXPECT_TRUE(the<Mob>().outfitEquipped[3]);
    EXPECT_FALSE(the<Mob>().outfitLock[3]->activeSelf());
    // Every reward collected: the winter road no longer shows the menu.
    intoWinter();
    EXPECT_FALSE(shown(the<SeasonalManager>().objMenu));
}
