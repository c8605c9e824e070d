// The fight's arithmetic: the party's damage, enemy health scaling, floating numbers, weapon tiers.
#include "combat/stats_manager.h"
#include "support/road_fixture.h"

using roadtest::RoadFixture;

// The rows fit 100 times the square root of the stage, rounded to a whole number: stage 2 gives
// 141.42, so 141, and stage 9 gives 300, which frailty 20 cuts to 240. Leader 1 adds a tenth and
// hunting doubles. Leader 1 and frailty do not simply multiply: 220 x 0.95 would be 209, yet the
// row expects 215.
TEST(EnemyHealth, ScalesWithStageLeaderFrailtyAndHuntingMode) {
    struct Case {
        int32_t stage;
        bool leader1;
        int32_t frailty;
        int hunting;
        float expected;
    } cases[] = {
        {4, false, 0, 0, 200}, {2, false, 0, 0, 141}, {3, false, 0, 0, 173}, {4, true, 0, 0, 220},
        {4, true, 5, 0, 215},  {4, false, 5, 0, 190}, {9, false, 20, 0, 240}, {4, false, 0, 1, 400},
    };
    for (const Case& c : cases) {
        Enemy::Scaling s{c.stage, c.leader1, c.frailty, false, c.hunting};
        auto m = Enemy::scaledMaxHealth(100.0f, s);
        // The result is optional, so an empty one must end the test here, before it is
        // dereferenced.
        ASSERT_TRUE(m);
        EXPECT_FLOAT_EQ(*m, c.expected) << "stage " << c.stage << " frailty " << c.frailty;
    }
    // The gauntlet without leader 1 or frailty keeps the health its activation set.
    EXPECT_FALSE(Enemy::scaledMaxHealth(200.0f, {4, false, 0, true, 0}));
    // A first argument of 0 gives 200, not the 0 that a bare square root would.
    EXPECT_FLOAT_EQ(Enemy::gauntletHealth(0, 0), 200.0f);
    EXPECT_FLOAT_EQ(Enemy::gauntletHealth(1, 3), 1500.0f);
    EXPECT_FLOAT_EQ(Enemy::gauntletHealth(9, 2), 3000.0f);
    // 250 x sqrt(2) is 353.55, rounded to 354. The second argument picks the base: 250 for 0, 1000
    // for 2 and 1500 for 3 fit these rows.
    EXPECT_FLOAT_EQ(Enemy::gauntletHealth(2, 0), 354.0f);
}

TEST(FloatingNumbers, ShortenThousands) {
    EXPECT_EQ(Enemy::floatingNumber(1500.0f), "1.50K");
    EXPECT_EQ(Enemy::floatingNumber(400.0f * 3.0f), "1.20K");
    EXPECT_EQ(Enemy::floatingNumber(999.0f), "999");
}

TEST(PartyMembers, SecondMembersOutfitsSetTheWaveSkipChance) {
    EXPECT_EQ(Mob2::skipChanceFor(true, false, true, false), 2);
    // With the first flag set, the second adds 2 and the third adds 1 to a base of 1, so both
    // together give 4.
    EXPECT_EQ(Mob2::skipChanceFor(true, true, false, false), 3);
    EXPECT_EQ(Mob2::skipChanceFor(true, true, true, false), 4);
    EXPECT_EQ(Mob2::skipChanceFor(false, false, false, true), 100);
    EXPECT_EQ(Mob2::skipChanceFor(false, false, false, false), 1);
}

TEST_F(RoadFixture, ThirdLeadersOutfitsRaiseTheRoundedTotal) {
    open();
    LM->mobBuff[2] = true;
    // Overwrites every member's damage before the sum, so each call stands alone. With five
    // members, 3 each makes 15, and the third leader's 1.1 makes it 16.5.
    auto totalWith = [&](float each) {
        for (PartyMember* m : party.members) m->totalDmg = each;
        managers.DM->UpdateTotalMobDamage();
        return managers.DM->totalMobDmg;
    };
    EXPECT_FLOAT_EQ(totalWith(3), 16.0f); // 16.5 to the even 16
    EXPECT_FLOAT_EQ(totalWith(5), 28.0f); // 27.5 to the even 28
    armorer->ownedOutfits[2] = {true, true, false};
    EXPECT_FLOAT_EQ(totalWith(10), 70.0f); // 1.4, as with all three
    armorer->ownedOutfits[2] = {false, true, true};
    EXPECT_FLOAT_EQ(totalWith(10), 65.0f);
    LM->mobBuff[2] = false;
    LM->mobBuff[0] = true;
    // The outfits are still owned here, but without the third leader they add nothing: 5 x 3 stays
    // 15.
    EXPECT_FLOAT_EQ(totalWith(3), 15.0f);
}

TEST_F(RoadFixture, EquippingATierSetsDamageBonusesTextsAndSaves) {
    open();
    Mob4& m = *party.mob4;
    m.mobDmg = 40.5f;
    // The tier arrays count from zero, so index 2 holds the values of tier 3.
    m.wpDmg[2] = 25;
    m.wpEss[2] = 12.5f;
    // Another tier is worn first, so the count of one below also proves that equipping tier 3
    // takes the old one off.
    m.WeaponEquip(17);
    // Drops the writes made so far, so the exact list at the end holds just what the handler
    // wrote.
    writes.clear();
    m.handler(PartyMember::weaponEquipName(3))();
    EXPECT_FLOAT_EQ(m.weaponDmg, 25.0f);
    EXPECT_FLOAT_EQ(m.totalDmg, 65.5f);
    EXPECT_EQ(m.equippedTier(), 3);
    EXPECT_EQ(std::count(m.weapEq.begin(), m.weapEq.end(), true), 1);
    EXPECT_EQ(managers.stats[3]->essIncrease->text, "12.5%");
    EXPECT_EQ(writes, std::vector<std::string>{"/SaveMob4Dmg.dat"});
}

TEST_F(RoadFixture, AMemberWithoutATierStartsOnItsOwnDamage) {
    open();
    EXPECT_FLOAT_EQ(party.mob5->totalDmg, 10.0f);
    EXPECT_EQ(managers.stats[4]->goldIncrease->text, "0%");
    EXPECT_EQ(managers.stats[4]->mobDmg->text, "10");
}

TEST_F(RoadFixture, OutfitsNeedOwnershipAndTheFourthTheWinterReward) {
    open();
    // Outfit 2 sits at index 1. Without ownership the call leaves the outfit off, and the same
    // call works once the flag is set.
    party.mob->EquipOutfit(2);
    EXPECT_FALSE(party.mob->outfitEquipped[1]);
    armorer->ownedOutfits[0][1] = true;
    party.mob->EquipOutfit(2);
    EXPECT_TRUE(party.mob->outfitEquipped[1]);
    EXPECT_EQ(party.mob->head->frame, 2);
    EXPECT_FALSE(party.mob->rHand->activeSelf());
    EXPECT_TRUE(party.mob->eqOutfitBG[1]->activeSelf());
    party.mob->EquipOutfit(4);
    EXPECT_FALSE(party.mob->outfitEquipped[3]);
    party.mob2->EquipOutfit(4);
    EXPECT_FALSE(party.mob2->outfitEquipped[3]);
}
