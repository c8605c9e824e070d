// Wearing the weapons bought, in the real town: each equip gives the member its tier's damage and
// bonuses, shows the weapon on the member and is saved; a restart puts it all back.
#include <gtest/gtest.h>

#include "../engine/fixture.h"
#include "combat/member_stats.h"
#include "combat/party_member.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "engine/dotnet_format.h"
#include "persistence/save_store.h"
#include "scenes/weapon_catalogue.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"
#include "town_game.h"

namespace {

using towntest::TownGame;

// The family number is the member's number, counted from 1, and the name joins family and tier:
// member 1 at tier 4 gives "Sword4", which the handlers prefix with Buy or Equip.
std::string weapon(int family, int tier) {
    return shared::weaponName(shared::familyOfMember(family), tier);
}

// In a shop opened with plenty of gold, buys each weapon not owned yet and equips it.
void buyAndEquip(TownGame& g, std::initializer_list<std::pair<int, int>> weapons) {
    // Rescue and gold are set before the two frames run, so the town can take them in before
    // ShopOpen is pressed. The gold is set afresh on every call, so what an earlier call spent
    // does not matter.
    g.the<RescueManager>().prisonerRescued[0] = true;
    g.the<CurrencyManager>().wallet().currentGold = 1e9;
    g.run.frames(2);
    ASSERT_TRUE(g.press("ShopOpen"));
    for (auto [f, k] : weapons) {
        const std::string family(shared::familyName(shared::familyOfMember(f)));
        ASSERT_TRUE(g.press(family + "Menu"));
        // An owned weapon has no buy button any more, so pressing Buy again would fail the
        // assertion; it goes straight to Equip.
        if (!g.the<WeaponPurchaseManager>().owns(f, k)) {
            ASSERT_TRUE(g.press("Buy" + weapon(f, k)));
        }
        ASSERT_TRUE(g.press("Equip" + weapon(f, k)));
        // The first family's menu closes by plain "Back", the others by their number, such as
        // "Back3". Going back lets the next pair start from the family buttons.
        ASSERT_TRUE(g.press(f == 1 ? std::string("Back") : "Back" + std::to_string(f)));
    }
}

// What member f shows of tier k: its values, its flags, its card and its figure.
void expectWears(TownGame& g, int f, int k) {
    SCOPED_TRACE(weapon(f, k));
    PartyMember& m = *partyMember(g.world, f);
    // Tiers count from 1 and the catalogue from 0, so tier 5 is read at index 4.
    const scenes::WeaponTier& t = scenes::weaponCatalogue()[static_cast<size_t>(k - 1)];
    EXPECT_FLOAT_EQ(m.weaponDmg, static_cast<float>(t.damage));
    // The total is the member's own damage plus the weapon's. A bonus left over from an earlier
    // weapon would make it too high, which the tests that equip twice would show here.
    EXPECT_FLOAT_EQ(m.totalDmg, m.mobDmg + static_cast<float>(t.damage));
    EXPECT_FLOAT_EQ(m.goldIncrease, t.goldBonus);
    EXPECT_FLOAT_EQ(m.essIncrease, t.essBonus);
    EXPECT_EQ(m.equippedTier(), k);
    // Exactly one flag may be set: equipping has to clear the flag of the weapon worn before.
    EXPECT_EQ(std::count(m.weapEq.begin(), m.weapEq.end(), true), 1);
    EXPECT_EQ(m.statManager->goldIncrease->text, engine::dotnet::toString(t.goldBonus) + "%");
    EXPECT_EQ(m.statManager->essIncrease->text, engine::dotnet::toString(t.essBonus) + "%");
    EXPECT_EQ(m.statManager->mobDmg->text, engine::dotnet::formatCustom(m.totalDmg, "#0"));
    WeaponEquip& we = g.the<WeaponEquip>();
    EXPECT_EQ(we.equippedTier(f), k);
    EXPECT_FALSE(we.defaultWeapon[static_cast<size_t>(f - 1)]->activeSelf())
        << "the starting weapon is put away";
    // The figure and the card are checked over all 18 tiers, so a weapon left showing from an
    // earlier equip fails as surely as a missing one.
    for (int j = 1; j <= 18; ++j) {
        EXPECT_EQ(cell(we.weapon, f, j)->activeSelf(), j == k) << j;
        EXPECT_EQ(cell(we.img, f, j)->activeSelf(), j == k) << j;
    }
}

TEST(WeaponEquip, EquippingGivesTheMemberItsTiersValuesAndSavesBothFiles) {
    struct Case {
        int family, first, then; // equip `first`, then `then`
    };
    // Two cases go up in tier and two go down (17 to 3, 18 to 1), so a lower tier must replace a
    // higher one's values too.
    for (const Case& c : {Case{1, 5, 9}, Case{2, 17, 3}, Case{4, 2, 11}, Case{5, 18, 1}}) {
        SCOPED_TRACE(weapon(c.family, c.then));
        enginetest::ScratchDir scratch{"equip"};
        TownGame g(scratch.path);
        buyAndEquip(g, {{c.family, c.first}});
        // A member outside the case, to show that equipping one family leaves another's damage and
        // tier alone.
        const int other = c.family == 1 ? 2 : 1;
        const float otherDamage = partyMember(g.world, other)->totalDmg;
        // Cleared after the first equip, so only the files written for the second weapon are
        // compared.
        g.writes.clear();
        buyAndEquip(g, {{c.family, c.then}});
        expectWears(g, c.family, c.then);
        // The member's file, then the equipped weapons'; the other families are untouched.
        const std::string memberFile = c.family == 1   ? "/SaveMobDmg.dat"
                                       : c.family == 3 ? "/SaveMob3NewDmg.dat"
                                                       : "/SaveMob" + std::to_string(c.family) + "Dmg.dat";
        // The second weapon is bought before it is equipped, and the purchase writes the weapons
        // and money files. Those two are dropped; what remains must be the equip's own writes, in
        // this order.
        std::vector<std::string> equipWrites;
        for (const std::string& f : g.writes)
            if (f != "/SaveVXWeapons.dat" && f != "/SaveVX.dat") equipWrites.push_back(f);
        EXPECT_EQ(equipWrites, (std::vector<std::string>{memberFile, "/SaveVXEquippedWeapons.dat"}));
        EXPECT_EQ(g.the<WeaponEquip>().equippedTier(other), 0);
        EXPECT_FLOAT_EQ(partyMember(g.world, other)->totalDmg, otherDamage);
    }
}

TEST(WeaponEquip, ARestartPutsTheWornWeaponsBackOnTheFirstFrame) {
    enginetest::ScratchDir scratch{"equip-restart"};
    const std::filesystem::path dir = scratch.path;
    {
        // The inner block ends this game before the next one opens the same directory, so whatever
        // the second shows has come from the files.
        TownGame g(dir);
        buyAndEquip(g, {{1, 7}, {3, 14}, {5, 3}});
    }
    TownGame g(dir);
    for (auto [f, k] : {std::pair{1, 7}, std::pair{3, 14}, std::pair{5, 3}})
        expectWears(g, f, k);
    // Family 2 was left out of the equips above: tier 0 means no bought weapon is worn, and the
    // starting weapon, at index 1 for member 2, stays in view.
    EXPECT_EQ(g.the<WeaponEquip>().equippedTier(2), 0);
    EXPECT_TRUE(g.the<WeaponEquip>().defaultWeapon[1]->activeSelf());
}

TEST(WeaponEquip, OnlyOwnedWeaponsOfferTheEquipAndTheStartingWeaponsComeBackUnsaved) {
    enginetest::ScratchDir scratch{"equip-offer"};
    TownGame g(scratch.path);
    g.the<RescueManager>().prisonerRescued[0] = true;
    g.run.frames(2);
    ASSERT_TRUE(g.press("ShopOpen"));
    ASSERT_TRUE(g.press("SwordMenu"));
    for (int k = 1; k <= 18; ++k)
        EXPECT_FALSE(g.world.findButton("Equip" + weapon(1, k))) << k;
    ASSERT_TRUE(g.press("Back"));
    buyAndEquip(g, {{1, 4}});
    WeaponEquip& we = g.the<WeaponEquip>();
    // The worn weapon offers no equip of its own; equipped again by its handler, nothing changes
    // but both files are written again.
    EXPECT_FALSE(g.world.findButton("EquipSword4"));
    g.writes.clear();
    // Called directly because the worn weapon has no button to press.
    we.Equip(1, 4);
    expectWears(g, 1, 4);
    EXPECT_EQ(g.writes, (std::vector<std::string>{"/SaveMobDmg.dat", "/SaveVXEquippedWeapons.dat"}));
    const float damage = partyMember(g.world, 1)->totalDmg;
    g.writes.clear();
    // Only the display and the worn tier go back to the start: the member keeps the damage of tier
    // 4 and no file is written, so the saved equip stays as it was.
    we.EquipDefaultWeapons();
    g.run.frames(2);
    EXPECT_TRUE(we.defaultWeapon[0]->activeSelf());
    EXPECT_FALSE(cell(we.weapon, 1, 4)->activeSelf());
    EXPECT_EQ(we.equippedTier(1), 0);
    EXPECT_FLOAT_EQ(partyMember(g.world, 1)->totalDmg, damage) << "the member keeps its values";
    EXPECT_TRUE(g.writes.empty());
}

} // namespace
