// The weapon shop: the ninety buy handlers, each weapon's buy button, owned marker and lock overlay,
// and the shop's labels (each weapon's tier values from its member, and the eighteen prices). A tier
// costs the same in every family. Ownership itself is the WeaponPurchaseManager's.
//
// The game's BuySword1 … BuyAxe18 are BuyWeapon(family, tier); the objects and labels named with the
// family's prefix, the tier and a suffix (sw7WeaponBtn, sw7weaponUnlock, sw7weaponLock, sw7Text,
// sw7PurText) are element [family-1][tier-1] of their grids.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "town/weapon_grid.h"
#include "town/weapon_marks.h"

namespace shared {
class Fields;
}

class CurrencyManager;
class WeaponPurchaseManager;
class MixLevels;
class PartyMember;

class BuyWeaponButton : public WeaponMarks {
  public:
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<WeaponPurchaseManager> wpm;
    engine::Ref<MixLevels> sfx;
    // mob, mob2, mob3New, mob4, mob5: the member whose tier values each family shows.
    std::array<engine::Ref<PartyMember>, shared::kPartySize> members{};
    // Cost<k>: the gold price of tier k in every family.
    std::array<double, shared::kWeaponTiers> Cost{};
    // Each weapon's tier values and its price.
    WeaponGrid<engine::Ref<engine::Text>> text{}, purText{};

    // Buy<Family><tier>: buys the weapon when the gold covers its price, and nothing else is asked.
    void BuyWeapon(int family, int tier);
    // Developer actions: every buy button shown and nothing owned, or every one hidden and
    // everything owned; both save the weapons file.
    void DebugWeaponPurchaseLocked();
    void DebugWeaponPurchaseUnlocked();

    // "sw", "sp", "ha", "ma", "ax".
    static std::string prefix(int family);
    // "BuySword7".
    static std::string handlerName(int family, int tier);
    // The tier values as the shop writes them: "DMG +30" for tiers 1, 4, 7 …; with "\nGold +5%" for
    // tiers 2, 5, 8 …; with "\nEss +5%" for tiers 3, 6, 9 ….
    static std::string infoText(int tier, int32_t damage, float gold, float essence);
    // "2.5K GOLD" for a price of 2500; nothing where the shop keeps the scene's text (a price of a
    // million or more, and a first tier of 999 or less).
    static std::optional<std::string> priceText(int tier, double cost);

    // Writes the labels, once.
    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
