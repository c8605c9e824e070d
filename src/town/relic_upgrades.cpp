/*
 * Sells the relic device's upgrades through one table. A button handler passes its upgrade to buy,
 * which checks the cap and asks the wallet for the price; the wallet's callback runs raise, which
 * moves the level and price, applies the effect, refreshes the labels and saves. Level and price
 * are reached through member pointers in the table, so buying, drawing and loading use the same
 * code for every upgrade. The strike interval and the critical chance are not in the save record;
 * LoadRelicData works them out again from the levels.
 */
#include "town/relic_upgrades.h"

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "engine/dotnet_format.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/mob_upgrade_button.h"

// Rows are indexed by Upgrade, so their order must match the enum. The base prices repeat the
// initial values of the price fields in the class; the two must agree, or a new game and a save
// without prices would start at different costs. One purchase takes Slaying from 50 to 100.
const std::array<RelicUpgrades::Row, RelicUpgrades::kUpgrades>& RelicUpgrades::rows() {
    // Each price step is the base price, so level n + 1 costs the base price times n + 1.
    static const std::array<Row, kUpgrades> kRows = {{
        {"Fortune", 10, 1000, 1000, &RelicLevels::fortuneUpgradeLevel, &RelicUpgrades::fortuneUpgradeValue},
        {"Slaying", 50, 50, 50, &RelicLevels::slayingUpgradeLevel, &RelicUpgrades::slayingUpgradeValue},
        {"Stamina", 8, 1000, 1000, &RelicLevels::staminaUpgradeLevel, &RelicUpgrades::staminaUpgradeValue},
        {"Bravery", 5, 1000, 1000, &RelicLevels::braveryUpgradeLevel, &RelicUpgrades::braveryUpgradeValue},
        {"Frailty", 20, 500, 500, &RelicLevels::frailtyUpgradeLevel, &RelicUpgrades::frailtyUpgradeValue},
        {"Precision", 24, 500, 500, &RelicLevels::precisionUpgradeLevel,
         &RelicUpgrades::precisionUpgradeValue},
    }};
    return kRows;
}

std::string RelicUpgrades::handlerName(Upgrade u) {
    return std::string("Upgrade") + rows()[u].name;
}

std::string RelicUpgrades::levelLabel(int32_t level, int32_t cap) {
    return std::to_string(level) + " / " + std::to_string(cap);
}

std::string RelicUpgrades::priceLabel(int32_t price) {
    // The division is on integers, so the remainder is dropped before formatting: 12,999 shows
    // 12K. Exactly 10,000 is not above the limit and is written out as 10000.
    if (price > 10000) return engine::dotnet::formatCustom(static_cast<double>(price / 1000), "#0") + "K";
    return engine::dotnet::formatCustom(static_cast<double>(price), "#0");
}

std::optional<float> RelicUpgrades::strikeInterval(int32_t staminaLevel) {
    static constexpr float kSeconds[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f};
    // Guards the index below: level 8 reads the last entry, 0.3, and a level outside the table
    // gives no value, so the callers keep the interval they had.
    if (staminaLevel < 1 || staminaLevel > 8) return std::nullopt;
    return kSeconds[staminaLevel - 1];
}

// Fills an empty slot from the world on first use and keeps it for later calls. n must be 1 to 5,
// since it becomes an index without a check. The result can be null, so callers test it.
PartyMember* RelicUpgrades::member(int n) {
    engine::Ref<PartyMember>& m = party[static_cast<size_t>(n - 1)];
    if (!m) m = partyMember(world(), n);
    return m.get();
}

DamageManager* RelicUpgrades::damageManager() {
    if (!DM) DM = world().the<DamageManager>();
    return DM.get();
}

void RelicUpgrades::buy(Upgrade u) {
    if (u >= kUpgrades || !currencyManager) return;
    const Row& row = rows()[u];
    int32_t& lvl = this->*row.level;
    int32_t& cost = this->*row.price;
    // Tested with >= so that a level loaded from a file above the cap cannot be raised further
    // either.
    if (lvl >= row.cap) return;
    // The amount is a separate double made before the callback runs, so raise can change the price
    // field without altering what is charged: the first Slaying purchase asks for 50 and leaves
    // the price at 100.
    currencyManager->wallet().trySpend(Currency::Relic, static_cast<double>(cost), [&] {
        currencyManager->BalancesTextUpdate();
        raise(u);
    });
}

void RelicUpgrades::raise(Upgrade u) {
    const Row& row = rows()[u];
    int32_t& lvl = this->*row.level;
    int32_t& cost = this->*row.price;
    // Both move before the switch because the effects read the new level: the first Stamina
    // purchase makes it 1, which gives an interval of 1.0 seconds, while the old level 0 would
    // give none.
    cost += row.priceStep;
    lvl += 1;
    switch (u) {
    case Stamina:
        if (autoAttack) autoAttack->attackToggle = true;
        if (auto s = strikeInterval(lvl)) autoAttkSpd = *s;
        break;
    case Bravery:
        // Bravery adds to each member instead of being worked out from the level, so it must run
        // once per level bought. LoadRelicData does not repeat it, as that would add the same
        // damage again.
        for (int n = 1; n <= 5; ++n)
            if (PartyMember* m = member(n)) {
                m->mobDmg += 1.0f;
                // The party hits harder at once; the members' files get it with their next save.
                m->totalDmg = m->mobDmg + m->weaponDmg;
            }
        break;
    case Precision:
        // One point more, counted from the level, so a first game (whose chance still has the
        // damage manager's starting 0) gets what a restart would give.
        if (DamageManager* dm = damageManager()) dm->critChance = 1.0f + static_cast<float>(lvl);
        break;
    default:
        break;
    }
    shared::setText(levelText[u], levelLabel(lvl, row.cap));
    // Equality is enough here: buy lets in only levels below the cap, and the level has just risen
    // by one.
    if (lvl == row.cap) shared::setActive(button[u], false);
    shared::setText(relicUpgradeText[u], priceLabel(cost));
    relicUpgradeScore += 1;
    // Saved last, so the file holds the new level, price and score together.
    SaveRelicData();
}

void RelicUpgrades::showAll() {
    for (size_t u = 0; u < kUpgrades; ++u) {
        const Row& row = rows()[u];
        shared::setText(levelText[u], levelLabel(this->*row.level, row.cap));
        shared::setText(relicUpgradeText[u], priceLabel(this->*row.price));
        shared::setActive(button[u], this->*row.level != row.cap);
    }
}

void RelicUpgrades::onStart() {
    shared::expectWired(*this, "RelicUpgrades",
                        {{"currencyManager", bool(currencyManager)},
                         {"MUB", bool(MUB)},
                         {"autoAttack", bool(autoAttack)},
                         {"DM", bool(DM)}});
    // Draws whatever the fields hold at this point; LoadRelicData draws again once saved values
    // are in.
    showAll();
}

void RelicUpgrades::SaveRelicData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void RelicUpgrades::LoadRelicData() {
    if (!savegame::load(*this)) return;
    // No row has a base price or step of 0, so a price of 0 is taken as one the save lacks. It is
    // filled in before showAll, or the label would read 0.
    for (const Row& row : rows())
        if (this->*row.price == 0) this->*row.price = row.basePrice;
    showAll();
    // Assigned, not added, so loading twice gives the same chance: level 0 gives 1 and level 24
    // gives 25.
    if (DamageManager* dm = damageManager())
        dm->critChance = 1.0f + static_cast<float>(precisionUpgradeLevel);
    // The strike interval follows the stamina level, as after a purchase.
    if (auto s = strikeInterval(staminaUpgradeLevel)) autoAttkSpd = *s;
}

// Changes live values only and writes no file itself; the zeroed levels reach the file with the
// next SaveRelicData, such as the one a purchase ends with.
void RelicUpgrades::DeleteLevels() {
    for (const Row& row : rows())
        this->*row.level = 0;
    for (int n = 1; n <= 5; ++n)
        if (PartyMember* m = member(n)) m->mobDmg = 1.0f;
    if (MUB) MUB->mobupgradeValue = {100, 80, 150, 110, 120};
}

void RelicUpgrades::DebugAddRelicScore() {
    relicUpgradeScore += 1;
}

namespace {

// The fields of SaveAncientDeviceLevels beside the manager's, listed once for both copies (the
// file calls fortune "haste").
template <class Owner, class Record, class Copy> void eachSaved(Owner& RU, Record& r, Copy copy) {
    // The owner's field comes first and the record's second; the copy passed in decides the
    // direction. A new saved field needs its line here, or it is neither written nor read back.
    copy(RU.fortuneUpgradeLevel, r.hasteLevel);
    copy(RU.slayingUpgradeLevel, r.slayingLevel);
    copy(RU.staminaUpgradeLevel, r.staminaLevel);
    copy(RU.braveryUpgradeLevel, r.braveryLevel);
    copy(RU.frailtyUpgradeLevel, r.frailtyLevel);
    copy(RU.precisionUpgradeLevel, r.precisionLevel);
    copy(RU.relicUpgradeScore, r.relicUpgradeScore);
    copy(RU.fortuneUpgradeValue, r.fortuneUpgradeValue);
    copy(RU.slayingUpgradeValue, r.slayingUpgradeValue);
    copy(RU.staminaUpgradeValue, r.staminaUpgradeValue);
    copy(RU.braveryUpgradeValue, r.braveryUpgradeValue);
    copy(RU.frailtyUpgradeValue, r.frailtyUpgradeValue);
    copy(RU.precisionUpgradeValue, r.precisionUpgradeValue);
}

} // namespace

SaveAncientDeviceLevels savegame::SaveBinding<RelicUpgrades>::toRecord(const RelicUpgrades& RU) {
    SaveAncientDeviceLevels r;
    eachSaved(RU, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<RelicUpgrades>::fromRecord(RelicUpgrades& RU, const SaveAncientDeviceLevels& r) {
    eachSaved(RU, r, savegame::intoOwner);
}

void RelicUpgrades::describe(shared::Fields& f) const {
    f.add("fortuneUpgradeValue", fortuneUpgradeValue);
    f.add("slayingUpgradeValue", slayingUpgradeValue);
    f.add("staminaUpgradeValue", staminaUpgradeValue);
    f.add("braveryUpgradeValue", braveryUpgradeValue);
    f.add("frailtyUpgradeValue", frailtyUpgradeValue);
    f.add("precisionUpgradeValue", precisionUpgradeValue);
    f.add("fortuneUpgradeLevel", fortuneUpgradeLevel);
    f.add("slayingUpgradeLevel", slayingUpgradeLevel);
    f.add("staminaUpgradeLevel", staminaUpgradeLevel);
    f.add("braveryUpgradeLevel", braveryUpgradeLevel);
    f.add("frailtyUpgradeLevel", frailtyUpgradeLevel);
    f.add("precisionUpgradeLevel", precisionUpgradeLevel);
    // Listed here although it is not saved, since it follows from the stamina level.
    f.add("autoAttkSpd", autoAttkSpd);
    f.add("relicUpgradeScore", relicUpgradeScore);
}
