#include "economy/currency_manager.h"

#include <cmath>

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "economy/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "engine/world.h"
#include "meta/rating_buttons.h"
#include "runs/run_state.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "town/leader_manager.h"
#include "town/outfits_owned.h"
#include "town/relic_levels.h"

void CurrencyManager::onCreated() {
    if (world().claim(*this))
        world().keepAcrossLoads(gameObject());
    else
        world().destroy(gameObject());
}

void CurrencyManager::onUpdate() {
    if (!world().input().keyDown("T")) return;
    // What the winter event's enemy objective would pay now.
    const float root = std::sqrt(static_cast<float>(stageNum()));
    const float reward = shared::roundEven((root * static_cast<float>(goldPerKill)) * 2000.0f);
    log().info(engine::dotnet::toString(reward) + " WTL enemy reward");
}

void CurrencyManager::showAbbreviated(const engine::Ref<engine::Text>& label, double balance) {
    if (auto text = shared::abbreviatedAmount(balance)) shared::setText(label, *text);
}

void CurrencyManager::CurrentCurrencyUpdate() {
    showAbbreviated(essenceText, currentEssence);
    showAbbreviated(goldText, currentGold);
}

void CurrencyManager::RelicTextUpdate() { showAbbreviated(relicText, currentRelic); }

void CurrencyManager::BalancesTextUpdate() {
    CurrentCurrencyUpdate();
    RelicTextUpdate();
}

namespace {

// The fields of SaveData beside the manager's, listed once for both copies.
template <class Owner, class Record, class Copy> void eachSaved(Owner& CM, Record& r, Copy copy) {
    copy(CM.currentEssence, r.currentEssence);
    copy(CM.currentGold, r.currentGold);
    copy(CM.currentRelic, r.currentRelic);
    copy(CM.relicGoblinScore, r.relicGoblinScore);
    copy(CM.goldScore, r.goldScore);
    copy(CM.relicScore, r.relicScore);
    copy(CM.essScore, r.essScore);
    copy(CM.ratingRewardCollected, r.ratingRewardCollected);
    copy(CM.facebookRewardCollected, r.facebookRewardCollected);
    copy(CM.instagramRewardCollected, r.instagramRewardCollected);
}

} // namespace

SaveData savegame::SaveBinding<CurrencyManager>::toRecord(const CurrencyManager& CM) {
    SaveData r;
    eachSaved(CM, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<CurrencyManager>::fromRecord(CurrencyManager& CM, const SaveData& r) {
    eachSaved(CM, r, savegame::intoOwner);
}

void CurrencyManager::SaveCurrencyData() { savegame::save(*this, savegame::Durability::Durable); }

void CurrencyManager::keepPayment() { SaveCurrencyData(); }

void CurrencyManager::keepPurchase(const std::function<void()>& saveItem) {
    if (saveItem) saveItem();
    SaveCurrencyData();
}

void CurrencyManager::LoadCurrencyData() {
    if (!savegame::load(*this)) return;
    if (GSM) {
        shared::setText(GSM->relicGobScore, std::to_string(relicGoblinScore));
        shared::setText(GSM->relicScore, std::to_string(relicScore));
        shared::setText(GSM->goldScore, std::to_string(goldScore));
        shared::setText(GSM->essScore, std::to_string(essScore));
    }
    showAbbreviated(goldText, currentGold);
    showAbbreviated(essenceText, currentEssence);
    showAbbreviated(relicText, currentRelic);
    if (RM) {
        if (facebookRewardCollected) shared::setActive(RM->facebookMenuBtn, false);
        if (ratingRewardCollected) shared::setActive(RM->ratingMenuBtn, false);
        if (instagramRewardCollected) shared::setActive(RM->instagramMenuBtn, false);
    }
    if (facebookRewardCollected && ratingRewardCollected && instagramRewardCollected)
        shared::setActive(socialBtn, false);
}

void CurrencyManager::DeleteCurrency() {
    currentEssence = 0;
    currentGold = 0;
    currentRelic = 0;
}

void CurrencyManager::DebugGold() {
    currentGold += 20000;
    currentEssence += 15000;
    currentRelic += 8000;
    shared::setText(goldText, engine::dotnet::toString(currentGold));
    shared::setText(essenceText, engine::dotnet::toString(currentEssence));
    shared::setText(relicText, engine::dotnet::toString(currentRelic));
}

void CurrencyManager::DebugKillCount() {
    if (!killCount) return;
    killCount->killCount += 100;
    killCount->killCountScore += 100;
    shared::setText(killCount->killCountText, std::to_string(killCount->killCount));
    killCount->markAchievements();
}

void CurrencyManager::DebugRelicGoblinScore() { relicGoblinScore += 10; }

void CurrencyManager::describe(shared::Fields& f) const {
    f.add("currentEssence", currentEssence);
    f.add("currentGold", currentGold);
    f.add("currentRelic", currentRelic);
    f.add("goldPerKill", goldPerKill);
    f.add("goldToAdd", goldToAdd);
    f.add("essPerKill", essPerKill);
    f.add("essToAdd", essToAdd);
    f.add("relicToAdd", relicToAdd);
    f.add("relicGoblinScore", relicGoblinScore);
    f.add("goldScore", goldScore);
    f.add("relicScore", relicScore);
    f.add("essScore", essScore);
    f.add("ratingRewardCollected", ratingRewardCollected);
    f.add("facebookRewardCollected", facebookRewardCollected);
    f.add("instagramRewardCollected", instagramRewardCollected);
}

namespace {
template <class M> float bonusOf(const engine::Ref<M>& m, float PartyMember::*field) {
    return m ? (*m).*field : 0.0f;
}
} // namespace

// ---- the road's payments ----
int CurrencyManager::huntingMode() const { return SC ? SC->activeHuntingMode() : 0; }
int32_t CurrencyManager::stageNum() const { return SM ? SM->stageNum : 0; }

float CurrencyManager::goldBonusPercent() const {
    float g = bonusOf(mob, &PartyMember::goldIncrease);
    g += bonusOf(mob2, &PartyMember::goldIncrease);
    g += bonusOf(mob3New, &PartyMember::goldIncrease);
    g += bonusOf(mob4, &PartyMember::goldIncrease);
    g += bonusOf(mob5, &PartyMember::goldIncrease);
    return g;
}

float CurrencyManager::essBonusPercent() const {
    float e = bonusOf(mob, &PartyMember::essIncrease);
    e += bonusOf(mob2, &PartyMember::essIncrease);
    e += bonusOf(mob3New, &PartyMember::essIncrease);
    e += bonusOf(mob4, &PartyMember::essIncrease);
    e += bonusOf(mob5, &PartyMember::essIncrease);
    return e;
}

void CurrencyManager::payGold() {
    currentGold += static_cast<double>(goldToAdd);
    shared::trigger(goldGainAnim, "goldGain");
    goldScore = shared::addToCounter(goldScore, shared::truncateToInt(goldToAdd));
    if (GSM) shared::setText(GSM->goldScore, std::to_string(goldScore));
    shared::setText(goldGainText, "+" + engine::dotnet::formatCustom(goldToAdd, "#0"));
    showAbbreviated(goldText, currentGold);
}

void CurrencyManager::payEssence() {
    currentEssence += static_cast<double>(essToAdd);
    shared::trigger(essGainAnim, "essGain");
    essScore = shared::addToCounter(essScore, shared::truncateToInt(essToAdd));
    if (GSM) shared::setText(GSM->essScore, std::to_string(essScore));
    shared::setText(essGainText, "+" + engine::dotnet::formatCustom(essToAdd, "#0"));
    showAbbreviated(essenceText, currentEssence);
}

void CurrencyManager::GoldToAdd() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = killGoldLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = killReward(in);
    payGold();
}

void CurrencyManager::AddEssence() {
    Inputs in{stageNum(), essPerKill, essBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(4))
        in.leader = essenceLeaderFactor(armorer && armorer->owns(4, 1), armorer && armorer->owns(4, 2),
                                        armorer && armorer->owns(4, 3));
    essToAdd = killReward(in);
    payEssence();
}

void CurrencyManager::ChestGold() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = chestLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = chestReward(in);
    payGold();
}

void CurrencyManager::SkipAddEssence() {
    essToAdd = skipReward({stageNum(), essPerKill, essBonusPercent(), huntingFactor(huntingMode()), std::nullopt});
    payEssence();
}

void CurrencyManager::SkipGoldToAdd() {
    goldToAdd = skipReward({stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt});
    payGold();
}

void CurrencyManager::computeRelics() {
    std::optional<float> leader;
    if (LM && LM->leads(1)) leader = relicLeaderFactor(armorer ? armorer->ownedCount(1) : 0);
    relicToAdd = runRelics(killCount ? killCount->killCount : 0,
                           relicUpgrades ? relicUpgrades->fortuneUpgradeLevel : 0, leader);
    if (relicToAdd <= 9999)
        shared::setText(relicToAddText, engine::dotnet::formatCustom(static_cast<double>(relicToAdd), "#0"));
    else
        showAbbreviated(relicToAddText, static_cast<double>(relicToAdd));
}

void CurrencyManager::RelicToAddCalc() { computeRelics(); }

void CurrencyManager::RelicToAdd() {
    computeRelics();
    currentRelic += static_cast<double>(relicToAdd);
    shared::setText(relicText, engine::dotnet::toString(currentRelic));
    relicScore = shared::addToCounter(relicScore, relicToAdd);
}
