/*
 * Ties member numbers, class names, weapon families and weapon names to one another. Members count
 * from 1 to 5 and tiers from 1 to 18, and numbers just outside those ranges must throw
 * std::out_of_range.
 */
#include "shared/party.h"

#include <gtest/gtest.h>

#include <set>

using namespace shared;

namespace {

// Checked while compiling, so these helpers must stay constexpr.
static_assert(memberClassName(3) == "Mob3New");
static_assert(familyOfMember(5) == WeaponFamily::Axe);
static_assert(familyName(WeaponFamily::Hammer) == "Hammer");

TEST(Party, MembersAndTheirFamilies) {
    // Member 3's class name breaks the pattern, so the names are written out; slot m - 1 belongs
    // to member m.
    const char* classes[] = {"Mob", "Mob2", "Mob3New", "Mob4", "Mob5"};
    const char* families[] = {"Sword", "Spear", "Hammer", "Mace", "Axe"};
    for (int m = 1; m <= kPartySize; ++m) {
        EXPECT_EQ(memberClassName(m), classes[m - 1]);
        EXPECT_EQ(familyName(familyOfMember(m)), families[m - 1]);
        EXPECT_EQ(memberOfFamily(familyOfMember(m)), m);
    }
    EXPECT_THROW(memberClassName(0), std::out_of_range);
    EXPECT_THROW(memberClassName(6), std::out_of_range);
}

TEST(Party, NumberedNames) {
    EXPECT_EQ(numberedName("weap", 7, "Eq"), "weap7Eq");
    EXPECT_EQ(numberedName("BuySword", 18), "BuySword18");
    EXPECT_EQ(weaponName(WeaponFamily::Sword, 7), "Sword7");
    EXPECT_EQ(weaponName(WeaponFamily::Axe, 18), "Axe18");
    EXPECT_THROW(weaponName(WeaponFamily::Mace, 0), std::out_of_range);
    EXPECT_THROW(weaponName(WeaponFamily::Mace, 19), std::out_of_range);

    // Ninety weapons, none named twice: tier numbers must not run into each other ("Sword1" + "1").
    std::set<std::string> names;
    // A set drops duplicates, so a clash would leave fewer than 5 * 18 = 90 names.
    for (int m = 1; m <= kPartySize; ++m)
        for (int t = 1; t <= kWeaponTiers; ++t)
            names.insert(weaponName(familyOfMember(m), t));
    EXPECT_EQ(names.size(), static_cast<size_t>(kPartySize * kWeaponTiers));
}

} // namespace
