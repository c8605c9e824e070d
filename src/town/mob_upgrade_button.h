// The essence upgrades: essence raises one party member's base damage at a time. Each member has its
// own price, which grows by its own factor after every purchase, and its own growth coefficient: an
// upgrade adds the square root of the member's base damage times the coefficient, so each further
// upgrade adds relatively less. Purchases count in the upgrade score of the statistics panel.
//
// Member 1's names carry no number (Upgrade, mobupgradeValue), members 2 to 5 carry theirs
// (Upgrade3, mob3upgradeValue); each family is an array indexed by member - 1, served by one
// operation with the member's number: Upgrade, Upgrade2 … Upgrade5 -> Upgrade(member).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class CurrencyManager;
class PartyMember;
class MixLevels;

class MobUpgradeButton : public engine::Behaviour {
  public:
    static constexpr int kMembers = 5;

    // Price labels (mobupgradeText, mob2upgradeText …) and base-damage labels (mobDmgText …).
    std::array<engine::Ref<engine::Text>, kMembers> mobupgradeText{};
    std::array<engine::Ref<engine::Text>, kMembers> mobDmgText{};
    // The essence price of each member's next upgrade.
    std::array<double, kMembers> mobupgradeValue{};
    // The price factor: after a purchase the price is multiplied by it.
    std::array<float, kMembers> mobupgradePercentage{};
    engine::Ref<CurrencyManager> currencyManager;
    // mob, mob2, mob3New, mob4, mob5.
    std::array<engine::Ref<PartyMember>, kMembers> party{};
    // The damage growth coefficient: it multiplies the square root of the base damage (not saved).
    std::array<float, kMembers> mobdmgIncreasePercentage{};
    engine::Ref<MixLevels> sfx;
    int32_t upgradeScore = 0;

    // Upgrade, Upgrade2 … Upgrade5: buys one upgrade of member 1 to 5 when the essence suffices.
    void onStart() override;
    void Upgrade(int member);
    // DamageIncrease, DamageIncrease2 …: raises the member's base damage, shows it, saves the member.
    void DamageIncrease(int member);
    void SaveUpgradesData();
    void LoadUpgradesData();
    // Developer buttons.
    void DebugResetEssUpgrades();
    void DebugUpgradeScore();
    // The upgrade panel's ten labels from the current prices and base damages, as it shows them when
    // it opens: prices without the " Ess" of members 4 and 5, every member's damage from 1,000 on in K.
    void RefreshPanelLabels();

    // "Upgrade" for member 1, "Upgrade3" for member 3; likewise "DamageIncrease".
    static std::string upgradeName(int member);
    // A member's field name: "mob" + suffix for member 1, "mob3" + suffix for member 3.
    static std::string memberField(int member, const std::string& suffix);
    // The price label after a purchase (members 4 and 5 add " Ess" below 10,000); nothing from
    // 999,999,995,904 on, where the label keeps its text.
    static std::optional<std::string> priceLabel(int member, double price);
    // The damage label after a purchase: from 1,000 on in K (member 2 from 10,000 on), then M and T;
    // from 999,999,995,904 on the plain number. `panelRule` is the panel's rule when it opens: the
    // 1,000 step for every member, and nothing (the label keeps its text) from the cap on.
    static std::optional<std::string> damageLabel(int member, float damage, bool panelRule = false);
    // The base damage after one upgrade: D + sqrt(D) * c, in single precision.
    static float raisedDamage(float damage, float coefficient);

    // The member's party object: the wired one, else the world's member N.
    PartyMember* member(int n);

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};

// "/SaveUpgrades.dat": the five prices, the five price factors and the score. The growth
// coefficients belong to the scene: the record's damage-increase members are always written as 0
// and never read.
template <> struct savegame::SaveBinding<MobUpgradeButton> {
    using Record = SaveUpgrades;
    static SaveUpgrades toRecord(const MobUpgradeButton& MUB);
    static void fromRecord(MobUpgradeButton& MUB, const SaveUpgrades& r);
};
