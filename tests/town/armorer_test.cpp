// The armorer in the real town: outfits bought with exactly their relics, the third one freed by an
// achievement, worn by their member and drawn on the party, all kept over a restart; and each
// leader's bonus following the outfits that member owns.
#include <cmath>

#include "combat/damage_manager.h"
#include "economy/leader_manager.h"
#include "economy/stage_manager.h"
#include "meta/acheivement_manager.h"
#include "shared/arithmetic.h"
#include "shared/party.h"
#include "town/armorer_manager.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

namespace {

std::string wearName(int member, int outfit) {
    return std::string(shared::memberClassName(member)) + "." + PartyMember::equipOutfitName(outfit);
}

// Opens member M's outfits and buys outfit K with exactly its price (outfit 3 with its reward
// collected first).
void buy(TownFixture& t, int m, int k) {
    auto& am = t.the<ArmorerManager>();
    if (k == 3)
        t.the<AcheivementManager>()
            .achCollected[static_cast<size_t>(ArmorerManager::outfit3Achievement(m) - 1)][6] = true;
    else
        t.cm().wallet().currentRelic = am.price(m, k);
    ASSERT_TRUE(t.press(ArmorerManager::memberName(m, "Open")));
    ASSERT_TRUE(t.run->press(ArmorerManager::buyName(m, k)));
    EXPECT_TRUE(am.owns(m, k));
    EXPECT_DOUBLE_EQ(t.cm().wallet().currentRelic, 0.0);
    ASSERT_TRUE(t.press(ArmorerManager::memberName(m, "Close")));
}

} // namespace

TEST_F(TownFixture, AnOutfitBoughtWithItsExactPriceCanBeWornAndStaysAfterARestart) {
    ASSERT_TRUE(press("ArmorerOpen"));
    auto& am = the<ArmorerManager>();
    PartyMember& mob4 = *partyMember(w(), 4);

    // Too few relics, or outfit 3 before its reward: nothing happens, and no locked outfit is worn.
    cm().wallet().currentRelic = am.price(4, 2) - 1;
    ASSERT_TRUE(press("Mob4Open"));
    const size_t mark = writes.size();
    ASSERT_TRUE(run->press("BuyMob4Outfit2"));
    ASSERT_TRUE(run->press("BuyMob4Outfit3"));
    EXPECT_FALSE(am.owns(4, 2));
    EXPECT_FALSE(am.owns(4, 3));
    EXPECT_DOUBLE_EQ(cm().wallet().currentRelic, am.price(4, 2) - 1);
    mob4.EquipOutfit(2);
    EXPECT_FALSE(mob4.outfitEquipped[1]);
    EXPECT_TRUE(writesSince(mark).empty());
    ASSERT_TRUE(press("Mob4Close"));

    buy(*this, 4, 2);
    EXPECT_EQ(writesSince(mark), (std::vector<std::string>{"/SaveVXArmorer.dat", "/SaveVX.dat"})) << "the outfit, then its price";
    EXPECT_EQ(cm().relicText->text, "0") << "the top bar shows what is left at once";
    EXPECT_FALSE(w().findButton("BuyMob4Outfit2")) << "its purchase button goes";
    EXPECT_FALSE(mob4.outfitLock[1]->activeSelf()) << "its lock goes";
    buy(*this, 4, 3);
    ASSERT_TRUE(press("Mob4Open"));
    ASSERT_TRUE(run->press(wearName(4, 2)));
    EXPECT_TRUE(mob4.outfitEquipped[1]);
    EXPECT_EQ(mob4.torso->frame, 2) << "the figure on the road wears it";
    EXPECT_TRUE(mob4.eqOutfitBG[1]->activeSelf());

    restart();
    auto& again = the<ArmorerManager>();
    PartyMember& m4 = *partyMember(w(), 4);
    EXPECT_TRUE(again.owns(4, 2));
    EXPECT_TRUE(again.owns(4, 3));
    EXPECT_FALSE(again.owns(4, 1));
    EXPECT_TRUE(m4.outfitEquipped[1]);
    EXPECT_EQ(m4.torso->frame, 2);
    EXPECT_FALSE(again.mobOutfitPur[3][1]->activeSelf());
    EXPECT_FALSE(m4.outfitLock[1]->activeSelf());
    EXPECT_TRUE(again.mobOutfitPur[3][0]->activeSelf());
    EXPECT_TRUE(m4.outfitLock[0]->activeSelf());
}

TEST_F(TownFixture, EachLeadersBonusFollowsTheOutfitsThatMemberOwns) {
    ASSERT_TRUE(press("ArmorerOpen"));
    // Member 3 with outfits 1 and 2: the party's damage total is 1.4 times the sum, rounded.
    buy(*this, 3, 1);
    buy(*this, 3, 2);
    the<LeaderManager>().MobSelection(3);
    auto& dm = the<DamageManager>();
    dm.UpdateTotalMobDamage();
    float sum = 0;
    for (int n = 1; n <= 5; ++n)
        sum += partyMember(w(), n)->totalDmg;
    EXPECT_FLOAT_EQ(dm.totalMobDmg, shared::roundEven(sum * 1.4f));

    // The reward leaders, as more of their member's outfits are bought.
    struct Case {
        int member;
        int outfit;        // bought before the check
        float factor;      // kill gold (5), essence (4), relics (1)
        float chestFactor; // member 5 only
    };
    auto& cm = this->cm();
    the<StageManager>().stageNum = 4;
    for (Case c :
         {Case{4, 2, 1.3f, 0}, Case{4, 1, 1.3f, 0}, Case{4, 3, 1.4f, 0}, Case{5, 1, 1.2f, 11.2f},
          Case{5, 2, 1.3f, 11.3f}, Case{5, 3, 1.4f, 11.4f}, Case{1, 1, 1.2f, 0}, Case{1, 3, 1.3f, 0}}) {
        SCOPED_TRACE("member " + std::to_string(c.member) + " outfit " + std::to_string(c.outfit));
        buy(*this, c.member, c.outfit);
        the<LeaderManager>().MobSelection(c.member);
        const int32_t perKill = c.member == 4 ? cm.essPerKill : cm.goldPerKill;
        const float base =
            shared::roundEven(2.0f * static_cast<float>(perKill)); // sqrt(4), no weapon bonuses
        if (c.member == 4) {
            cm.AddEssence();
            EXPECT_FLOAT_EQ(cm.essToAdd, shared::roundEven(base * c.factor));
        } else if (c.member == 5) {
            cm.GoldToAdd();
            EXPECT_FLOAT_EQ(cm.goldToAdd, shared::roundEven(base * c.factor));
            cm.ChestGold();
            EXPECT_FLOAT_EQ(cm.goldToAdd,
                            shared::roundEven(2.0f * static_cast<float>(perKill) * c.chestFactor));
        } else {
            the<KillCountManager>().killCount = 15;
            cm.RelicToAddCalc();
            EXPECT_EQ(cm.relicToAdd, shared::truncateToInt(shared::roundEven(15.0f * c.factor)));
        }
    }
}
