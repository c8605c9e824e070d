/*
 * Turns essence into base damage for one party member at a time. A purchase spends the current
 * price, multiplies it by the member's factor for next time, raises the damage, and saves the
 * member before the prices and the score. Labels follow one set of rules right after a purchase
 * and another when the panel opens. Loading restores only numbers, so the labels change once
 * RefreshPanelLabels runs or a purchase is made.
 */
#include "town/mob_upgrade_button.h"

#include <cmath>

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "engine/dotnet_format.h"
#include "settings/mix_levels.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
bool validMember(int n) {
    return n >= 1 && n <= MobUpgradeButton::kMembers;
}
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}
} // namespace

std::string MobUpgradeButton::upgradeName(int member) {
    return member == 1 ? "Upgrade" : "Upgrade" + std::to_string(member);
}

std::string MobUpgradeButton::memberField(int member, const std::string& suffix) {
    return member == 1 ? "mob" + suffix : "mob" + std::to_string(member) + suffix;
}

std::optional<std::string> MobUpgradeButton::priceLabel(int member, double price) {
    std::optional<std::string> text = shared::abbreviatedAmount(price);
    if (text && price < 10000.0 && (member == 4 || member == 5)) *text += " Ess";
    return text;
}

std::optional<std::string> MobUpgradeButton::damageLabel(int member, float d, bool panelRule) {
    using engine::dotnet::formatCustom;
    // At 2,500 member 2 reads "2500.00 DMG" after a purchase but "2.50K DMG" when the panel opens.
    const float firstStep = (member == 2 && !panelRule) ? 10000.0f : 1000.0f;
    // NaN fails each of the comparisons below and would otherwise fall through to the last format.
    if (std::isnan(d) || d >= static_cast<float>(shared::kAbbreviationCap)) {
        if (panelRule) return std::nullopt;
        return engine::dotnet::toString(d);
    }
    if (d < firstStep) return formatCustom(d, "#0.00") + " DMG";
    if (d < 1000000.0f) return formatCustom(d / 1000.0f, "#0.00") + "K DMG";
    if (d < 1000000000.0f) return formatCustom(d / 1000000.0f, "#0.00") + "M DMG";
    return formatCustom(d / 1000000000.0f, "#0.00") + "T DMG";
}

float MobUpgradeButton::raisedDamage(float damage, float coefficient) {
    // With damage 100 and coefficient 0.5 this adds 10 * 0.5 and gives 105. Damage 0 stays 0, as
    // its root is 0.
    return damage + std::sqrt(damage) * coefficient;
}

PartyMember* MobUpgradeButton::member(int n) {
    engine::Ref<PartyMember>& m = party[at(n)];
    if (!m) m = partyMember(world(), n);
    return m.get();
}

void MobUpgradeButton::onStart() {
    shared::expectWired(*this, "MobUpgradeButton", {{"currencyManager", bool(currencyManager)}, {"sfx", bool(sfx)}});
}

void MobUpgradeButton::Upgrade(int n) {
    if (!validMember(n) || !currencyManager) return;
    const size_t i = at(n);
    currencyManager->wallet().trySpend(Currency::Essence, mobupgradeValue[i], [&] {
        if (sfx) sfx->ButtonClickSound();
        // The price paid is the one before this line: 20 with a factor of 1.5 becomes 30 for the
        // next upgrade. The label and the file below use the new price.
        mobupgradeValue[i] = mobupgradeValue[i] * static_cast<double>(mobupgradePercentage[i]);
        if (auto text = priceLabel(n, mobupgradeValue[i])) shared::setText(mobupgradeText[i], *text);
        currencyManager->BalancesTextUpdate();
        DamageIncrease(n);
        // The score is raised before the file is written, so the file never lags a purchase behind.
        upgradeScore += 1;
        SaveUpgradesData();
    });
}

// Takes no payment, so it can be called outside a purchase, and it checks the number itself. A
// member that is not found changes nothing.
void MobUpgradeButton::DamageIncrease(int n) {
    if (!validMember(n)) return;
    PartyMember* m = member(n);
    if (!m) return;
    m->mobDmg = raisedDamage(m->mobDmg, mobdmgIncreasePercentage[at(n)]);
    // The party hits harder at once, not only after the next start or weapon change.
    m->totalDmg = m->mobDmg + m->weaponDmg;
    if (auto text = damageLabel(n, m->mobDmg)) shared::setText(mobDmgText[at(n)], *text);
    m->SaveDmgData();
}

void MobUpgradeButton::RefreshPanelLabels() {
    // Prices and damages are handled in separate loops, so a member that is not found still gets
    // its price label.
    for (int n = 1; n <= kMembers; ++n)
        if (auto text = shared::abbreviatedAmount(mobupgradeValue[at(n)]))
            shared::setText(mobupgradeText[at(n)], *text);
    for (int n = 1; n <= kMembers; ++n)
        if (PartyMember* m = member(n))
            if (auto text = damageLabel(n, m->mobDmg, /*panelRule=*/true))
                shared::setText(mobDmgText[at(n)], *text);
}

void MobUpgradeButton::SaveUpgradesData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void MobUpgradeButton::LoadUpgradesData() {
    savegame::load(*this);
}

void MobUpgradeButton::DebugResetEssUpgrades() {
    // From 1 raisedDamage can grow again, while from 0 it would stay at 0. The factors, the score
    // and the labels are not reset.
    for (int n = 1; n <= kMembers; ++n)
        if (PartyMember* m = member(n)) m->mobDmg = 1.0f;
    mobupgradeValue = {20, 15, 25, 18, 22};
    SaveUpgradesData();
}

void MobUpgradeButton::DebugUpgradeScore() {
    // The new score stays in memory until something calls SaveUpgradesData.
    upgradeScore += 20;
}

namespace {
// The damage steps (mobdmgIncreasePercentage) are the scene's: the file holds 0 for them.
template <class Owner, class Record, class Copy> void eachSaved(Owner& MUB, Record& r, Copy copy) {
    // One list serves both directions: copy decides whether a field goes into the record or comes
    // back, so a field added here is both saved and loaded.
    copy(MUB.mobupgradeValue, r.mobupgradeValue);
    copy(MUB.mobupgradePercentage, r.mobupgradePercentage);
    copy(MUB.upgradeScore, r.upgradeScore);
}
} // namespace

SaveUpgrades savegame::SaveBinding<MobUpgradeButton>::toRecord(const MobUpgradeButton& MUB) {
    SaveUpgrades r;
    eachSaved(MUB, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<MobUpgradeButton>::fromRecord(MobUpgradeButton& MUB, const SaveUpgrades& r) {
    eachSaved(MUB, r, savegame::intoOwner);
}

void MobUpgradeButton::describe(shared::Fields& f) const {
    // Fields are grouped by kind, not by member: five prices, five factors, five coefficients,
    // then the score.
    for (int n = 1; n <= kMembers; ++n)
        f.add(memberField(n, "upgradeValue"), mobupgradeValue[at(n)]);
    for (int n = 1; n <= kMembers; ++n)
        f.add(memberField(n, "upgradePercentage"), mobupgradePercentage[at(n)]);
    for (int n = 1; n <= kMembers; ++n)
        f.add(memberField(n, "dmgIncreasePercentage"), mobdmgIncreasePercentage[at(n)]);
    f.add("upgradeScore", upgradeScore);
}
