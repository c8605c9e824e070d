// The party on the road: when the members stand, when the automatic attack is scheduled and cancelled,
// that the automatic strike lands nothing behind the reward window, and the end of the road.
#include "support/road_fixture.h"
#include "engine/physics.h"

using roadtest::RoadFixture;

namespace {
// The count is cumulative, so a test compares it with an earlier reading or with a known start.
size_t attacks(PartyMember& m) { return m.mobAnim->triggerCount("attack"); }
} // namespace

// The contacts are reported to the member by hand, with bodies taken straight from the pools, so
// the moments they begin and end do not depend on the spawner or on walking.
TEST_F(RoadFixture, ABossMetBesideAnEnemyBodyAddsASecondAutomaticAttackAndEitherEndCancelsBoth) {
    open();
    RU->staminaUpgradeLevel = 1;
    RU->autoAttkSpd = 1.0f;
    managers.autoAttack->attackToggle = true;
    enemyHealth(w()) = 1.0e6f; // a fight that outlasts the test
    ObjectPool& pool = *road.enemyPools[0];
    engine::GameObject& enemy = *pool.GetPooledObject();
    engine::GameObject& boss = *road.bossPool->pooledObjects[0];
    Mob3New& m = *party.mob3New;

    m.onContactBegin(enemy);
    m.onContactBegin(boss);
    run->frame(); // both schedules run at once
    EXPECT_EQ(attacks(m), 2u);
    // Two attacks came at once with the contacts; a second later each schedule adds one more, 2 +
    // 2 = 4.
    run->run(1.0);
    EXPECT_EQ(attacks(m), 4u) << "two schedules, one attack each a second";

    m.onContactEnd(enemy);
    EXPECT_FALSE(m.enemyFound);
    EXPECT_FALSE(m.mobAnim->getBool("enemyFound"));
    // Long enough for both schedules to have struck twice more, so a count still at 4 shows that
    // neither survived, although the boss contact was never ended.
    run->run(2.5);
    EXPECT_EQ(attacks(m), 4u) << "the end of one contact cancels both";
}

TEST_F(RoadFixture, TheAutomaticStrikeLandsNothingWhileTheRewardWindowIsOpen) {
    open();
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    // Turned on after the contact and with no stamina bought, so no schedule is running and the
    // strikes below come from the direct calls to AutoAttack.
    managers.autoAttack->attackToggle = true;
    const float health = enemyHealth(w());
    const size_t before = attacks(*party.mob);
    // Rolls of 100 keep the blows plain, so a critical hit does not blur the comparison of health.
    w().random().forceInts({100, 100});
    // The window open: neither the blow nor the animation.
    SC->BOMRewardOpened = true;
    party.mob->AutoAttack();
    EXPECT_EQ(attacks(*party.mob), before);
    EXPECT_FLOAT_EQ(enemyHealth(w()), health);
    // The window shut: the whole party's blow, and no tap counted.
    SC->BOMRewardOpened = false;
    party.mob->AutoAttack();
    EXPECT_EQ(attacks(*party.mob), before + 1);
    const float struck = enemyHealth(w());
    EXPECT_LT(struck, health);
    EXPECT_EQ(managers.KCM->tally().tapScore, 0) << "no tap is counted";

    // The switch off: the strike does nothing at all.
    managers.autoAttack->attackToggle = false;
    // Compared with the health left by the previous blow, not with the full health, since that
    // blow did land.
    party.mob->AutoAttack();
    EXPECT_FLOAT_EQ(enemyHealth(w()), struck);
}

// Being in a fight and attacking automatically are separate: the members still stand before the
// enemy, but no AutoAttack is pending on them. The two switch faces are read before the fight and
// must look the same after it.
TEST_F(RoadFixture, WithoutStaminaTheSwitchIsLeftAloneAndContactsScheduleNothing) {
    open();
    engine::GameObject* on = managers.hud.autoAttackOn;
    engine::GameObject* off = managers.hud.autoAttackOff;
    const bool onShown = on->activeSelf(), offShown = off->activeSelf();
    Enemy* enemy = waitForFight();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FALSE(managers.autoAttack->attackToggle);
    for (PartyMember* m : party.members) {
        EXPECT_TRUE(m->enemyFound);
        EXPECT_FALSE(m->isInvoking("AutoAttack"));
    }
    EXPECT_EQ(on->activeSelf(), onShown);
    EXPECT_EQ(off->activeSelf(), offShown);
}

TEST_F(RoadFixture, TheEndOfTheRoadStandsThePartyAndStopsRegularEnemiesButNotADueBoss) {
    open();
    // The tag and the collider make this object the road's end. Placed right on the first member,
    // it is touched within the next frames without any walking.
    engine::GameObject& end = w().create("EndoftheRoad");
    end.tag = "EndoftheRoad";
    end.setPosition(party.mob->gameObject().position());
    end.add<engine::BoxCollider>(engine::Vec2{0.3f, 1.0f});
    // Cleared so that the comparison below sees just what reaching the end writes, which must be
    // exactly one file.
    writes.clear();
    run->frames(2);

    for (PartyMember* m : party.members) {
        EXPECT_TRUE(m->enemyFound);
        EXPECT_TRUE(m->mobAnim->getBool("enemyFound"));
    }
    Mob& mob = *party.mob;
    EXPECT_TRUE(mob.endOfTheRoadCheck);
    EXPECT_TRUE(mob.playthroughCompleted);
    EXPECT_FALSE(mob.enemyEngaged);
    EXPECT_TRUE(SC->huntingModeUnlocked);
    EXPECT_EQ(w().audio().played("pageButtonClick"), 1u);
    EXPECT_EQ(writes, std::vector<std::string>{"/SaveMobDmg.dat"});

    // The first regular enemy normally comes three seconds after the stage starts, so five seconds
    // without one shows that the spawner holds them back. The boss trigger amount staying at 0
    // confirms that none was counted.
    run->run(5.0);
    EXPECT_EQ(activeEnemy(), nullptr);
    EXPECT_EQ(road.spawner->bossTriggerAmount, 0);
    // Marks the boss as due by hand instead of playing the kills that lead to it; the stop at the
    // road's end must not hold it back.
    road.spawner->bossTriggered = true;
    run->run(2.5);
    EXPECT_NE(activeBoss(), nullptr);
}

// The spawner uses the kind it already holds and draws the following one in the same step. Here it
// starts with kind 1 and the forced draw gives 0, so the first enemy must come from pool 1 and the
// second from pool 0.
TEST_F(RoadFixture, EachEnemyIsOfTheKindDrawnAtTheSpawnBefore) {
    roadTuning.enemies = {prefabs::EnemyTuning{"enemy:1", 100.0f, 4.0f, 0.5f, 1},
                          prefabs::EnemyTuning{"enemy:2", 150.0f, 4.0f, 0.5f, 1}};
    roadTuning.firstEnemySelector = 1;
    open();
    // Finds the kind by identity: the index of the pool that owns this very object, or -1 if none
    // does.
    auto poolOf = [&](Enemy* e) {
        for (size_t i = 0; i < road.enemyPools.size(); ++i)
            for (auto& copy : road.enemyPools[i]->pooledObjects)
                if (copy.get() == &e->gameObject()) return static_cast<int>(i);
        return -1;
    };
    // Must be queued before the first enemy appears, because that spawn is what uses up the draw.
    w().random().forceInts({0});
    Enemy* first = waitForFight();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(poolOf(first), 1) << "the scene's first kind";
    EXPECT_EQ(road.spawner->enemySelector, 0) << "the next kind is drawn as this one comes";
    // Raised so that the first enemy, tuned to a base health of 150, falls quickly and makes room
    // for the second.
    for (PartyMember* m : party.members) m->totalDmg = 100.0f;
    tapUntilDead(*first);
    Enemy* second = waitForFight();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(poolOf(second), 0);
}
