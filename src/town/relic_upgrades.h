// The ancient relic device: six permanent upgrades bought with relics — Fortune, Slaying, Stamina,
// Bravery, Frailty and Precision — each with a level from 0 to its own cap and a price that rises by
// a fixed step every level. Stamina, Bravery and Precision act when bought (the automatic strike,
// every member's base damage, the critical-hit chance); the fight, the rewards and the kill count
// read the levels whenever they need them. Purchases count in the relic upgrade score.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "economy/relic_levels.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class CurrencyManager;
class MobUpgradeButton;
class AutoAttack;
class DamageManager;
class PartyMember;

class RelicUpgrades : public RelicLevels {
  public:
    // The six upgrades, in the device's order.
    enum Upgrade : size_t { Fortune, Slaying, Stamina, Bravery, Frailty, Precision, kUpgrades };

    // Price labels: fortuneRelicUpgradeText, slayingRelicUpgradeText, … in the device's order.
    std::array<engine::Ref<engine::Text>, kUpgrades> relicUpgradeText{};
    // Level labels: fortuneLevel, slayingLevel, …
    std::array<engine::Ref<engine::Text>, kUpgrades> levelText{};
    // The relic price of each upgrade's next level.
    int32_t fortuneUpgradeValue = 1000;
    int32_t slayingUpgradeValue = 50;
    int32_t staminaUpgradeValue = 1000;
    int32_t braveryUpgradeValue = 1000;
    int32_t frailtyUpgradeValue = 500;
    int32_t precisionUpgradeValue = 500;
    // The six levels (fortuneUpgradeLevel …) and the strike interval autoAttkSpd are RelicLevels'.
    // The buy buttons, hidden at the cap: fortuneButton, slayingButton, … in the device's order.
    std::array<engine::Ref<engine::GameObject>, kUpgrades> button{};
    int32_t relicUpgradeScore = 0;
    engine::Ref<CurrencyManager> currencyManager;
    engine::Ref<MobUpgradeButton> MUB;
    engine::Ref<AutoAttack> autoAttack;
    engine::Ref<DamageManager> DM;
    // mob, mob2, mob3New, mob4, mob5.
    std::array<engine::Ref<PartyMember>, 5> party{};

    // What sets each upgrade apart: its name, cap, price step, the price a save without one gets,
    // and its level and price fields.
    struct Row {
        const char* name; // "Fortune": UpgradeFortune, fortuneUpgradeLevel …
        int32_t cap;
        int32_t priceStep;
        int32_t basePrice;
        int32_t RelicLevels::*level;
        int32_t RelicUpgrades::*price;
    };
    static const std::array<Row, kUpgrades>& rows();

    // Button handlers.
    void UpgradeFortune() { buy(Fortune); }
    void UpgradeSlaying() { buy(Slaying); }
    void UpgradeStamina() { buy(Stamina); }
    void UpgradeBravery() { buy(Bravery); }
    void UpgradeFrailty() { buy(Frailty); }
    void UpgradePrecision() { buy(Precision); }
    // One level of upgrade U, when it is below its cap and the relics suffice.
    void buy(Upgrade u);
    void SaveRelicData();
    void LoadRelicData();
    // Developer buttons.
    void DeleteLevels();
    void DebugAddRelicScore();

    int32_t level(Upgrade u) const { return this->*rows()[u].level; }
    int32_t price(Upgrade u) const { return this->*rows()[u].price; }
    int32_t cap(Upgrade u) const { return rows()[u].cap; }
    // "UpgradeFortune" …
    static std::string handlerName(Upgrade u);
    // The level label: "3 / 10".
    static std::string levelLabel(int32_t level, int32_t cap);
    // The price label: above 10,000 whole thousands and "K" (10,500 shows 10K), else the price.
    static std::string priceLabel(int32_t price);
    // Seconds between automatic strikes at a stamina level 1 to 8 (1.0 down to 0.3); none at 0.
    static std::optional<float> strikeInterval(int32_t staminaLevel);

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    // The level bought, its price raised, its effect, labels and file.
    void raise(Upgrade u);
    // Level and price labels, and each button shown exactly while its level is below the cap.
    void showAll();
    PartyMember* member(int n);
    DamageManager* damageManager();
};

// "/SaveDeviceLevel.dat": the six levels (the fortune level under "hasteLevel"), the score and the six
// prices.
template <> struct savegame::SaveBinding<RelicUpgrades> {
    using Record = SaveAncientDeviceLevels;
    static SaveAncientDeviceLevels toRecord(const RelicUpgrades& RU);
    static void fromRecord(RelicUpgrades& RU, const SaveAncientDeviceLevels& r);
};
