// The road played as a player meets it: taps, kills, rewards, drops, the boss, saves and a restart.
#include <algorithm>

#include "combat/auto_attack.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "combat/particles.h"
#include "combat/stats_manager.h"
#include "meta/game_stats_manager.h"
#include "engine/dotnet_format.h"
#include "persistence/save_store.h"
#include "support/road_fixture.h"

using roadtest::RoadFixture;

namespace {
int countOf(const std::vector<std::string>& v, const std::string& s) {
    return static_cast<int>(std::count(v.begin(), v.end(), s));
}
} // namespace

TEST_F(RoadFixture, FirstEnemyComesThreeSecondsAfterTheStageStarts) {
    open();
    run->run(2.8);
    EXPECT_EQ(activeEnemy(), nullptr);
    run->run(0.3);
    ASSERT_NE(activeEnemy(), nullptr);
    EXPECT_TRUE(road.spawner->enemySpawned);
    EXPECT_EQ(road.spawner->bossTriggerAmount, 1);
}

TEST_F(RoadFixture, AKillPaysCountsDropsEssenceAndSavesInOrder) {
    managerTuning.stageNum = 4;
    open();
    RU->slayingUpgradeLevel = 10;
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    // Stage 4 doubles the base health; five members of 10 need four blows.
    EXPECT_FLOAT_EQ(enemy->maxHealth, 200.0f);
    EXPECT_EQ(enemy->healthText->text, "200/200");
    writes.clear();
    // Four plain blows, then a double-kill roll of 1.
    w().random().forceInts({100, 100, 100, 100, 1});
    tapUntilDead(*enemy);
    ASSERT_TRUE(enemy->isDead);
    EXPECT_EQ(managers.KCM->tally().tapScore, 4);
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentGold, 20.0); // sqrt(4) x 10
    EXPECT_EQ(managers.CM->wallet().goldScore, 20);
    EXPECT_EQ(managers.hud.gold->text, "20");
    EXPECT_EQ(managers.hud.goldGain->text, "+20");
    EXPECT_EQ(managers.KCM->killCount, 2);
    EXPECT_EQ(managers.KCM->tally().killCountScore, 2);
    EXPECT_EQ(managers.hud.killCount->text, "2");
    EXPECT_FALSE(party.mobAttack->attackStarted);
    ASSERT_GE(writes.size(), 2u);
    EXPECT_EQ(writes[0], "/SaveVX.dat");
    EXPECT_EQ(writes[1], "/SaveVXKillCount.dat");
    auto saved = persistence::loadRecord<SaveData>(w().files(), w().log());
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->currentGold, 20.0);

    // The essence flies to the collection point, pays and saves the currency again.
    ASSERT_TRUE(run->runUntil([&] { return managers.CM->wallet().currentEssence > 0; }, 3));
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentEssence, 10.0); // sqrt(4) x 5
    EXPECT_EQ(managers.hud.essence->text, "10");
    EXPECT_EQ(w().audio().played("essSFX"), 1u);
    EXPECT_EQ(countOf(writes, "/SaveVX.dat"), 2);
    EXPECT_EQ(road.particles->essBurst->playCount(), 1);

    // After the death animation the spawner may send the next one, and the body walks off.
    ASSERT_TRUE(run->runUntil([&] { return !road.spawner->enemySpawned; }, 2));
    EXPECT_FALSE(party.mob->enemyFound);
    ASSERT_TRUE(run->runUntil([&] { return !enemy->gameObject().activeSelf(); }, 5));
}

TEST_F(RoadFixture, TwentyKillsBringTheBossWhoseDeathDropsLootAndFreesTheSpawner) {
    for (auto& m : partyTuning.members) m.mobDmg = 100.0f; // one tap per regular enemy
    open();
    for (int kill = 1; kill <= 20; ++kill) {
        Enemy* enemy = waitForFight();
        ASSERT_NE(enemy, nullptr) << "enemy " << kill;
        tapUntilDead(*enemy);
        ASSERT_TRUE(enemy->isDead);
    }
    EXPECT_EQ(managers.KCM->killCount, 20);
    EXPECT_EQ(SC->anim[SceneChange::bossAlert]->triggerCount("Play"), 0u);

    Enemy* boss = waitForFight(true);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(SC->anim[SceneChange::bossAlert]->triggerCount("Play"), 1u);
    EXPECT_EQ(w().audio().played("bossHornSFX"), 1u);
    EXPECT_EQ(road.spawner->bossTriggerAmount, 0);
    EXPECT_EQ(activeEnemy(), nullptr) << "no regular enemy while the boss is out";

    const double gold = managers.CM->wallet().currentGold;
    tapUntilDead(*boss);
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(AM->tally().bossKillCount, 1);
    EXPECT_EQ(managers.GSM->bossDefeatedScore->text, "1");
    EXPECT_EQ(w().audio().played("smokeSFX"), 1u);
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentGold, gold) << "a boss pays through its chest";
    EXPECT_EQ(managers.KCM->killCount, 20);
    auto& loot = road.lootPool->pooledObjects;
    ASSERT_FALSE(loot.empty());
    EXPECT_TRUE(loot[0]->activeSelf());

    // The death animation ends, and a fresh cycle of regular enemies begins.
    Enemy* next = waitForFight();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(road.spawner->bossTriggered);
    EXPECT_EQ(road.spawner->bossTriggerAmount, 1);
}

TEST_F(RoadFixture, TapsOnTheInterfaceOrWithTheAutomaticStrikeOnDoNothing) {
    open();
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    // A tap on a shown button of the interface.
    engine::GameObject* face = managers.hud.autoAttackOff;
    face->setActive(true);
    run->tap(face->position());
    EXPECT_EQ(managers.KCM->tally().tapScore, 0);
    EXPECT_FLOAT_EQ(enemyHealth(w()), 100.0f);
    face->setActive(false);
    // The switch on: taps are ignored, without sound.
    managers.autoAttack->attackToggle = true;
    tap();
    EXPECT_EQ(managers.KCM->tally().tapScore, 0);
    EXPECT_EQ(w().audio().played("weaponSlash"), 0u);
    EXPECT_FLOAT_EQ(enemyHealth(w()), 100.0f);
    managers.autoAttack->attackToggle = false;
    tap();
    EXPECT_EQ(managers.KCM->tally().tapScore, 1);
    EXPECT_EQ(w().audio().played("weaponSlash"), 1u);
    EXPECT_FLOAT_EQ(enemyHealth(w()), 50.0f);
}

TEST_F(RoadFixture, TheAutomaticStrikeFightsOnceStaminaIsBought) {
    open();
    RU->staminaUpgradeLevel = 1;
    RU->autoAttkSpd = 1.0f;
    // The switch turns itself on when it starts with the upgrade bought; here it has started already.
    managers.autoAttack->attackToggle = true;
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    run->frame();
    // The first automatic strike comes at once with the contact, the next one a second later.
    EXPECT_FLOAT_EQ(enemyHealth(w()), 50.0f);
    run->run(1.0);
    EXPECT_TRUE(enemy->isDead);
    EXPECT_EQ(managers.KCM->tally().tapScore, 0);
    EXPECT_EQ(managers.hud.autoAttackOn->activeSelf(), true);
    EXPECT_EQ(managers.hud.autoAttackOff->activeSelf(), false);
    for (PartyMember* m : party.members) EXPECT_GE(m->mobAnim->triggerCount("attack"), 1u);
}

TEST_F(RoadFixture, TwoEnemiesInTheCircleAndACriticalFirstHitStrikeTheSecondNineTimes) {
    open();
    managers.DM->critChance = 0; // only the roll 0 is critical
    ObjectPool& pool = *road.enemyPools[0];
    engine::GameObject* a = pool.GetPooledObject();
    a->setPosition({-0.2f, -2.0f});
    a->setActive(true);
    engine::GameObject* b = pool.GetPooledObject();
    b->setPosition({-0.1f, -2.0f});
    b->setActive(true);
    run->frames(2);
    ASSERT_TRUE(a->get<Enemy>()->playerFound && b->get<Enemy>()->playerFound);
    enemyHealth(w()) = 1000.0f; // shared: a health below 0 after the first blow would spare the second
    w().random().forceInts({0, 0});
    tap();
    EXPECT_FLOAT_EQ(managers.DM->totalMobDmg, 450.0f);
    EXPECT_FLOAT_EQ(enemyHealth(w()), 1000.0f - 150.0f - 450.0f);
    auto number = [](engine::GameObject* e) {
        return e->children().back()->getInChildren<engine::Text>()->text;
    };
    EXPECT_EQ(number(a), "150");
    EXPECT_EQ(number(b), "450");
    // The next strike recomputes the plain total.
    managers.DM->UpdateTotalMobDamage();
    EXPECT_FLOAT_EQ(managers.DM->totalMobDmg, 50.0f);
}

TEST_F(RoadFixture, AHealthBelowZeroTakesNoMoreBlowsAndDiesAtTheNextFrame) {
    open();
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    enemy->maxHealth = 250.0f;
    enemyHealth(w()) = 30.0f;
    w().random().forceInts({100});
    enemy->TakeDamage(50.0f);
    EXPECT_EQ(enemy->healthText->text, "-20/250");
    enemy->TakeDamage(50.0f);
    EXPECT_FLOAT_EQ(enemyHealth(w()), -20.0f);
    EXPECT_FALSE(enemy->isDead);
    run->frame();
    EXPECT_TRUE(enemy->isDead);
}

TEST_F(RoadFixture, ARestartRestoresBalancesCountersAndMembers) {
    managerTuning.stageNum = 4;
    partyTuning.members[1].wpGold[2] = 7.5f;
    open();
    party.mob2->WeaponEquip(3);
    party.mob->playthroughCompleted = true;
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    tapUntilDead(*enemy);
    run->run(1.0);
    const double gold = managers.CM->wallet().currentGold, essence = managers.CM->wallet().currentEssence;
    ASSERT_GT(gold, 0.0);
    const int32_t kills = managers.KCM->killCount, taps = managers.KCM->tally().tapScore;
    const float mob2Total = party.mob2->totalDmg;
    managers.SM->highestStage = 6;

    managerTuning.stageNum = 0; // the scene's own value; the file must win
    restart();
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentGold, gold);
    EXPECT_DOUBLE_EQ(managers.CM->wallet().currentEssence, essence);
    EXPECT_EQ(managers.hud.gold->text, engine::dotnet::formatCustom(gold, "#0"));
    EXPECT_EQ(managers.KCM->killCount, kills);
    EXPECT_EQ(managers.KCM->tally().tapScore, taps);
    EXPECT_EQ(managers.SM->stageNum, 4);
    EXPECT_EQ(managers.SM->highestStage, 6);
    EXPECT_TRUE(party.mob->playthroughCompleted);
    EXPECT_EQ(party.mob2->equippedTier(), 3);
    EXPECT_FLOAT_EQ(party.mob2->totalDmg, mob2Total);
    EXPECT_FLOAT_EQ(party.mob2->goldIncrease, 7.5f);
    EXPECT_EQ(managers.stats[1]->goldIncrease->text, "7.5%");
    run->frame();
    EXPECT_EQ(managers.stats[1]->mobDmg->text, engine::dotnet::formatCustom(mob2Total, "#0"));
}

TEST_F(RoadFixture, TheGauntletSendsOnlyBossesOneAtATime) {
    sceneName = "BridgeofMalevolence";
    open();
    Enemy* boss = waitForFight(false, 10); // the gauntlet's pools hold its bosses
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(w().log().contains("boss spawned"));
    EXPECT_FLOAT_EQ(boss->maxHealth, 200.0f);
    EXPECT_TRUE(road.spawner->bossTriggered);
    EXPECT_EQ(road.spawner->bossSpawnCounter, 1);
    EXPECT_EQ(road.spawner->bossTriggerAmount, 0);
}

TEST_F(RoadFixture, TheHuntingModeSetOnTheSceneFlowToughensTheEnemiesThatStart) {
    // Base 100 at stage 4 is 200 before the mode; the first flag set, in the order 1 to 5, counts.
    struct Case {
        std::vector<int> flags;
        float health;
    };
    const Case cases[] = {{{}, 200.0f}, {{1}, 400.0f}, {{3, 5}, 1200.0f}};
    managerTuning.stageNum = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        if (world)
            restart(/*quitSweep=*/false);
        else
            open();
        for (int n : c.flags) SC->huntingModeActive[static_cast<size_t>(n - 1)] = true;
        Enemy* enemy = waitForFight();
        ASSERT_NE(enemy, nullptr);
        EXPECT_FLOAT_EQ(enemy->maxHealth, c.health);
        EXPECT_FLOAT_EQ(enemyHealth(w()), c.health);
    }
}
