// The blacksmith's weapon shop in the real town: its labels, buying with too little gold and with
// enough, and what a restart keeps.
#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "combat/mob.h"
#include "combat/mob3_new.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "persistence/save_store.h"
#include "scenes/weapon_catalogue.h"
#include "shared/arithmetic.h"
#include "town/buy_weapon_button.h"
#include "town/weapon_purchase_manager.h"
#include "town_game.h"

namespace {

using towntest::TownGame;

// A town with the blacksmith freed, some gold, and one family's menu open.
void openFamily(TownGame& g, int family, double gold) {
    // The rescue and the gold come before the two frames, so the town has taken them in when the
    // shop is opened. The family buttons are pressed only after ShopOpen.
    g.the<RescueManager>().prisonerRescued[0] = true;
    g.the<CurrencyManager>().wallet().currentGold = gold;
    g.run.frames(2);
    ASSERT_TRUE(g.press("ShopOpen"));
    ASSERT_TRUE(g.press(std::string(shared::familyName(shared::familyOfMember(family))) + "Menu"));
}

TEST(WeaponShop, TheLabelRuleOfTierValuesAndPrices) {
    struct Info {
        int tier;
        int32_t damage;
        float gold, ess;
        const char* text;
    };
    // The tier decides which bonus lines appear, not just the values: tier 1 is given 9 and 9 yet
    // shows damage alone. Tier 5 adds a gold line, tier 12 an essence line, and a bonus of 2.5
    // keeps its decimal.
    for (const Info& c :
         {Info{1, 30, 9, 9, "DMG +30"}, Info{5, 9, 2.5f, 0, "DMG +9\nGold +2.5%"},
          Info{12, 40, 0, 10, "DMG +40\nEss +10%"}, Info{17, 125, 20, 0, "DMG +125\nGold +20%"}})
        EXPECT_EQ(BuyWeaponButton::infoText(c.tier, c.damage, c.gold, c.ess), c.text) << c.tier;
    struct Price {
        int tier;
        double cost;
        // Empty when the rule gives no text for that tier and cost.
        std::optional<std::string> text;
    };
    // Prices are written in thousands with the decimals kept, so 2500 reads "2.5K GOLD". The edges
    // are 999 and 1000 for tier 1, and 999999 and 1000000 for tier 18. Tier 2 still gets a text at
    // 500, so the lower edge is not shared by all tiers.
    for (const Price& c : {Price{1, 999, std::nullopt}, Price{1, 1000, "1K GOLD"}, Price{2, 500, "0.5K GOLD"},
                           Price{3, 2500, "2.5K GOLD"}, Price{9, 15000, "15K GOLD"},
                           Price{18, 999999, "999.999K GOLD"}, Price{18, 1000000, std::nullopt}})
        EXPECT_EQ(BuyWeaponButton::priceText(c.tier, c.cost), c.text) << c.tier << " at " << c.cost;
}

TEST(WeaponShop, EachWeaponShowsItsMembersTierValuesAndItsPrice) {
    enginetest::ScratchDir scratch{"shop-labels"};
    TownGame g(scratch.path);
    BuyWeaponButton& bwb = g.the<BuyWeaponButton>();
    const auto& catalogue = scenes::weaponCatalogue();
    // All five families, with the first and last tiers among those sampled, so an index off by one
    // at either end would show.
    for (int f = 1; f <= 5; ++f)
        for (int k : {1, 2, 3, 10, 18}) {
            SCOPED_TRACE(shared::weaponName(shared::familyOfMember(f), k));
            const PartyMember& m = *bwb.members[static_cast<size_t>(f - 1)];
            const auto i = static_cast<size_t>(k - 1);
            // Ties the member's own damage table to the catalogue first; the label is then checked
            // against the member's values.
            EXPECT_EQ(m.wpDmg[i], catalogue[i].damage);
            EXPECT_EQ(cell(bwb.text, f, k)->text,
                      BuyWeaponButton::infoText(k, m.wpDmg[i], m.wpGold[i], m.wpEss[i]));
            // The shop's rule writes prices from a thousand to a million; the scene shows the others.
            EXPECT_EQ(cell(bwb.purText, f, k)->text,
                      BuyWeaponButton::priceText(k, catalogue[i].cost)
                          .value_or(shared::abbreviatedAmount(catalogue[i].cost).value_or("") + " GOLD"));
        }
}

TEST(WeaponShop, TooLittleGoldChangesNothing) {
    // Index 6 is tier 7, the weapon that BuySpear7 sells.
    const double cost = scenes::weaponCatalogue()[6].cost;
    // An empty purse and one gold short of the price; the exact price is covered by the buying
    // test.
    for (double gold : {0.0, cost - 1}) {
        SCOPED_TRACE(gold);
        enginetest::ScratchDir scratch{"shop-poor"};
        TownGame g(scratch.path);
        openFamily(g, 2, gold);
        g.writes.clear();
        // The press itself must succeed: the button is shown even when the gold falls short, and
        // it is the purchase that is refused.
        ASSERT_TRUE(g.press("BuySpear7"));
        EXPECT_DOUBLE_EQ(g.the<CurrencyManager>().wallet().currentGold, gold);
        WeaponPurchaseManager& wpm = g.the<WeaponPurchaseManager>();
        EXPECT_FALSE(wpm.owns(2, 7));
        EXPECT_EQ(wpm.weaponScore, 0);
        // A refused purchase saves nothing, neither the weapons nor the money.
        EXPECT_TRUE(g.writes.empty());
        EXPECT_TRUE(g.world.findButton("BuySpear7")) << "still for sale";
        EXPECT_FALSE(g.world.findButton("EquipSpear7")) << "no equip for a weapon not owned";
    }
}

TEST(WeaponShop, EnoughGoldBuysSpendsCountsAndSavesAtOnce) {
    struct Case {
        int family, tier;
        // With 0 the purse holds exactly the price, which must be enough; after the purchase this
        // is also the gold left.
        double extra; // gold beyond the price
    };
    for (const Case& c : {Case{1, 1, 0}, Case{3, 12, 250}, Case{5, 18, 1}}) {
        const std::string name = shared::weaponName(shared::familyOfMember(c.family), c.tier);
        SCOPED_TRACE(name);
        enginetest::ScratchDir scratch{"shop-buy"};
        const std::filesystem::path dir = scratch.path;
        TownGame g(dir);
        const double cost = scenes::weaponCatalogue()[static_cast<size_t>(c.tier - 1)].cost;
        openFamily(g, c.family, cost + c.extra);
        // Clears whatever was written while the town started and the shop opened, so the list
        // below holds the purchase alone.
        g.writes.clear();
        ASSERT_TRUE(g.press("Buy" + name));
        CurrencyManager& cm = g.the<CurrencyManager>();
        EXPECT_DOUBLE_EQ(cm.wallet().currentGold, c.extra);
        // The extras are all below a thousand, so the bar shows the plain whole number, such as
        // "250".
        EXPECT_EQ(cm.goldText->text, engine::dotnet::formatCustom(c.extra, "#0"));
        WeaponPurchaseManager& wpm = g.the<WeaponPurchaseManager>();
        EXPECT_TRUE(wpm.owns(c.family, c.tier));
        EXPECT_EQ(wpm.weaponScore, 1);
        EXPECT_EQ(g.the<GameStatsManager>().weaponsPurScore->text, "1");
        // The weapons are saved first and the money second, once each; a change in the order or an
        // extra save fails here.
        EXPECT_EQ(g.writes, (std::vector<std::string>{"/SaveVXWeapons.dat", "/SaveVX.dat"}));
        // Read back through the game's own files, so the contents are checked and not only that a
        // write took place.
        auto saved = persistence::loadRecord<SaveWeapon>(g.world.files(), g.world.log());
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->weaponScore, 1);
        auto money = persistence::loadRecord<SaveData>(g.world.files(), g.world.log());
        ASSERT_TRUE(money);
        EXPECT_DOUBLE_EQ(money->currentGold, c.extra);
        // Bought: no buy button, the equip button instead.
        EXPECT_FALSE(g.world.findButton("Buy" + name));
        EXPECT_TRUE(g.world.findButton("Equip" + name));
    }
}

TEST(WeaponShop, ARestartKeepsTheWeaponsBoughtAndShowsThemBought) {
    enginetest::ScratchDir scratch{"shop-restart"};
    const std::filesystem::path dir = scratch.path;
    {
        TownGame g(dir);
        openFamily(g, 3, 1000000);
        // Bought out of order, 12 before 2 and 1, so a tier can be bought without owning those
        // below it.
        for (const char* h : {"BuyHammer12", "BuyHammer2", "BuyHammer1"})
            ASSERT_TRUE(g.press(h));
    }
    TownGame g(dir);
    WeaponPurchaseManager& wpm = g.the<WeaponPurchaseManager>();
    // The score counts the weapons owned, and three purchases must come back as 3 from the files
    // alone.
    EXPECT_EQ(wpm.weaponScore, 3);
    EXPECT_EQ(g.the<GameStatsManager>().weaponsPurScore->text, "3");
    BuyWeaponButton& bwb = g.the<BuyWeaponButton>();
    for (int k = 1; k <= 18; ++k) {
        const bool owned = k == 1 || k == 2 || k == 12;
        EXPECT_EQ(wpm.owns(3, k), owned) << k;
        // Each tier shows either its buy button and lock or its unlocked mark. All 18 are checked,
        // so a purchase restored to the wrong tier shows up twice: at the tier it left and at the
        // one it landed on.
        EXPECT_EQ(cell(bwb.weaponBtn, 3, k)->activeSelf(), !owned) << k;
        EXPECT_EQ(cell(bwb.weaponUnlock, 3, k)->activeSelf(), owned) << k;
        EXPECT_EQ(cell(bwb.weaponLock, 3, k)->activeSelf(), !owned) << k;
    }
}

} // namespace
