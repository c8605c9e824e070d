// Who is who in the party: the five members' class names, their weapon families of eighteen tiers,
// and the numbered names ("Sword7", "weap7Eq") that save records and button bindings look up.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace shared {

inline constexpr int kPartySize = 5;
inline constexpr int kWeaponTiers = 18;

// Member numbers run from 1 to 5 and each member fights with its own family.
enum class WeaponFamily { Sword = 1, Spear = 2, Hammer = 3, Mace = 4, Axe = 5 };

inline constexpr std::array<std::string_view, kPartySize> kMemberClassNames{"Mob", "Mob2", "Mob3New", "Mob4",
                                                                            "Mob5"};
inline constexpr std::array<std::string_view, kPartySize> kWeaponFamilyNames{"Sword", "Spear", "Hammer",
                                                                             "Mace", "Axe"};

// Throws std::out_of_range unless 1 <= member <= 5.
constexpr int checkedMember(int member) {
    if (member < 1 || member > kPartySize) throw std::out_of_range("party member number out of range");
    return member;
}

// Throws std::out_of_range unless 1 <= tier <= 18.
constexpr int checkedTier(int tier) {
    if (tier < 1 || tier > kWeaponTiers) throw std::out_of_range("weapon tier out of range");
    return tier;
}

// Class name of member 1..5: "Mob", "Mob2", "Mob3New", "Mob4", "Mob5".
constexpr std::string_view memberClassName(int member) {
    return kMemberClassNames[static_cast<size_t>(checkedMember(member) - 1)];
}

constexpr WeaponFamily familyOfMember(int member) {
    return static_cast<WeaponFamily>(checkedMember(member));
}
constexpr int memberOfFamily(WeaponFamily family) {
    return checkedMember(static_cast<int>(family));
}

constexpr std::string_view familyName(WeaponFamily family) {
    return kWeaponFamilyNames[static_cast<size_t>(memberOfFamily(family) - 1)];
}

// prefix + n + suffix: numberedName("weap", 7, "Eq") is "weap7Eq", numberedName("ach1_", 3) is "ach1_3".
std::string numberedName(std::string_view prefix, int n, std::string_view suffix = {});

// Family name and tier: weaponName(WeaponFamily::Sword, 7) is "Sword7". Throws std::out_of_range
// for a tier outside 1..18.
std::string weaponName(WeaponFamily family, int tier);

} // namespace shared
