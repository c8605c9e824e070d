// The alchemist's essence upgrades in the real town: too little essence changes nothing; enough
// spends it, raises the member's base damage by the square root rule and its price by its factor,
// writes the member's file and then the upgrades file, and all of it survives a restart.
#include <cmath>

#include "combat/party_member.h"
#include "meta/game_stats_manager.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

namespace {

struct Before {
    double price;
    float factor, growth, damage;
};

} // namespace

TEST_F(TownFixture, AnUpgradeNeedsItsPriceThenSpendsRaisesDamageAndPriceAndSurvivesARestart) {
    ASSERT_TRUE(press("ChangeButton"));
    auto& mub = the<MobUpgradeButton>();
    std::array<Before, 5> before{};
    std::array<float, 5> raised{};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("member " + std::to_string(n));
        const auto i = static_cast<size_t>(n - 1);
        PartyMember& m = *partyMember(w(), n);
        before[i] = {mub.mobupgradeValue[i], mub.mobupgradePercentage[i], mub.mobdmgIncreasePercentage[i],
                     m.mobDmg};

        // One essence short: the press changes nothing and writes nothing.
        cm().wallet().currentEssence = before[i].price - 1;
        const size_t mark = writes.size();
        ASSERT_TRUE(run->press(MobUpgradeButton::upgradeName(n)));
        EXPECT_DOUBLE_EQ(cm().wallet().currentEssence, before[i].price - 1);
        EXPECT_DOUBLE_EQ(mub.mobupgradeValue[i], before[i].price);
        EXPECT_FLOAT_EQ(m.mobDmg, before[i].damage);
        EXPECT_EQ(mub.upgradeScore, n - 1);
        EXPECT_TRUE(writesSince(mark).empty());

        // Exactly the price: it is spent, the base damage grows by sqrt(D) * c and the price by its factor.
        cm().wallet().currentEssence = before[i].price;
        ASSERT_TRUE(run->press(MobUpgradeButton::upgradeName(n)));
        raised[i] = before[i].damage + std::sqrt(before[i].damage) * before[i].growth;
        EXPECT_DOUBLE_EQ(cm().wallet().currentEssence, 0.0);
        EXPECT_FLOAT_EQ(m.mobDmg, raised[i]);
        EXPECT_FLOAT_EQ(m.totalDmg, raised[i] + m.weaponDmg) << "the party hits harder at once";
        EXPECT_DOUBLE_EQ(mub.mobupgradeValue[i], before[i].price * static_cast<double>(before[i].factor));
        EXPECT_EQ(mub.upgradeScore, n);
        EXPECT_EQ(the<GameStatsManager>().mobUpgradesScore->text, std::to_string(n));
        // The member's file first, then the upgrades file, then the essence it cost.
        const std::string memberFile = "/Save" + std::string(shared::memberClassName(n)) + "Dmg.dat";
        EXPECT_EQ(writesSince(mark), (std::vector<std::string>{memberFile, "/SaveUpgrades.dat", "/SaveVX.dat"}));
        // The labels: the new price (members 4 and 5 with " Ess") and the new damage.
        EXPECT_EQ(mub.mobupgradeText[i]->text, *MobUpgradeButton::priceLabel(n, mub.mobupgradeValue[i]));
        EXPECT_EQ(mub.mobDmgText[i]->text, *MobUpgradeButton::damageLabel(n, raised[i]));
    }

    restart();
    auto& again = the<MobUpgradeButton>();
    EXPECT_EQ(again.upgradeScore, 5);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("member " + std::to_string(n));
        const auto i = static_cast<size_t>(n - 1);
        EXPECT_DOUBLE_EQ(again.mobupgradeValue[i], before[i].price * static_cast<double>(before[i].factor));
        EXPECT_FLOAT_EQ(partyMember(w(), n)->mobDmg, raised[i]);
        EXPECT_FLOAT_EQ(partyMember(w(), n)->totalDmg, raised[i]);
    }
    EXPECT_EQ(the<GameStatsManager>().mobUpgradesScore->text, "5");
}

TEST_F(TownFixture, ThePanelShowsPricesAndDamageAsItOpensAndTheirRulesAfterAPurchase) {
    struct Case {
        int member;
        double price;
        float damage;
        const char* openPrice;
        const char* openDamage;
    };
    // As the panel opens: every member's damage in K from 1,000 on, no " Ess" on any price.
    for (Case c : {Case{1, 12345, 1500, "12.3K", "1.50K DMG"}, Case{2, 150, 1500, "150", "1.50K DMG"},
                   Case{4, 150, 999.5f, "150", "999.50 DMG"}}) {
        SCOPED_TRACE(c.member);
        auto& mub = the<MobUpgradeButton>();
        mub.mobupgradeValue[static_cast<size_t>(c.member - 1)] = c.price;
        partyMember(w(), c.member)->mobDmg = c.damage;
        ASSERT_TRUE(press("ChangeButton"));
        EXPECT_EQ(mub.mobupgradeText[static_cast<size_t>(c.member - 1)]->text, c.openPrice);
        EXPECT_EQ(mub.mobDmgText[static_cast<size_t>(c.member - 1)]->text, c.openDamage);
        ASSERT_TRUE(press("CloseButton"));
    }
    // After a purchase: " Ess" below 10,000 for members 4 and 5, member 2 in K only from 10,000.
    EXPECT_EQ(*MobUpgradeButton::priceLabel(4, 150), "150 Ess");
    EXPECT_EQ(*MobUpgradeButton::priceLabel(1, 150), "150");
    EXPECT_EQ(*MobUpgradeButton::priceLabel(5, 12345), "12.3K");
    EXPECT_EQ(*MobUpgradeButton::damageLabel(1, 1500), "1.50K DMG");
    EXPECT_EQ(*MobUpgradeButton::damageLabel(2, 1500), "1500.00 DMG");
    EXPECT_EQ(*MobUpgradeButton::damageLabel(3, 1e13f), "1E+13");
    EXPECT_FALSE(MobUpgradeButton::damageLabel(3, 1e13f, /*panelRule=*/true));
    EXPECT_FLOAT_EQ(MobUpgradeButton::raisedDamage(100, 0.5f), 105);
}
