#include "economy/currency_manager.h"

#include <cmath>

#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/outfits_owned.h"
#include "economy/party_bonuses.h"
#include "economy/relic_levels.h"
#include "economy/run_state.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "engine/world.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

void CurrencyManager::onCreated() {
    if (world().claim(*this))
        world().keepAcrossLoads(gameObject());
    else
        world().destroy(gameObject());
}

void CurrencyManager::onStart() {
    // The managers and the town's services they pay through are built together, so a game scene
    // wires all of these.
    shared::expectWired(*this, "CurrencyManager",
                        {{"killCount", bool(killCount)},
                         {"SM", bool(SM)},
                         {"SC", bool(SC)},
                         {"LM", bool(LM)},
                         {"relicUpgrades", bool(relicUpgrades)},
                         {"seasonManager", bool(seasonManager)},
                         {"armorer", bool(armorer)}});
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
    show(Currency::Essence, Shown::Shortened);
    show(Currency::Gold, Shown::Shortened);
}

void CurrencyManager::RelicTextUpdate() { show(Currency::Relic, Shown::Shortened); }

void CurrencyManager::onFrameEnd() { showTopBar(); }

void CurrencyManager::BalancesTextUpdate() {
    CurrentCurrencyUpdate();
    RelicTextUpdate();
}

void CurrencyManager::showTopBar() {
    const Wallet& w = wallet();
    const engine::Ref<engine::Text>* labels[] = {&goldText, &essenceText, &relicText};
    for (Currency c : {Currency::Gold, Currency::Essence, Currency::Relic}) {
        TopBarLabel& l = topBar(c);
        const double balance = w.balance(c);
        if (l.drawn && l.drawnBalance == balance && l.drawnShown == l.shown) continue;
        l.drawn = true;
        l.drawnBalance = balance;
        l.drawnShown = l.shown;
        const engine::Ref<engine::Text>& label = *labels[static_cast<size_t>(c)];
        if (l.shown == Shown::InFull)
            shared::setText(label, engine::dotnet::toString(balance));
        else
            showAbbreviated(label, balance);
    }
}

SaveData savegame::SaveBinding<CurrencyManager>::toRecord(const CurrencyManager& CM) { return CM.wallet().record(); }

void savegame::SaveBinding<CurrencyManager>::fromRecord(CurrencyManager& CM, const SaveData& r) {
    CM.wallet().restore(r);
}

void CurrencyManager::SaveCurrencyData() { wallet().save(); }

void CurrencyManager::keepPayment() { SaveCurrencyData(); }

void CurrencyManager::keepPurchase(const std::function<void()>& saveItem) {
    if (saveItem) saveItem();
    SaveCurrencyData();
}

void CurrencyManager::LoadCurrencyData() {
    if (!wallet().load()) return;
    for (Currency c : {Currency::Gold, Currency::Essence, Currency::Relic}) show(c, Shown::Shortened);
}

// A reset of the developer panel, not a spending: nothing is written.
void CurrencyManager::DeleteCurrency() {
    Wallet& w = wallet();
    w.currentEssence = 0;
    w.currentGold = 0;
    w.currentRelic = 0;
}

void CurrencyManager::DebugGold() {
    Wallet& w = wallet();
    w.pay(Currency::Gold, 20000, Source::Developer);
    w.pay(Currency::Essence, 15000, Source::Developer);
    w.pay(Currency::Relic, 8000, Source::Developer);
    for (Currency c : {Currency::Gold, Currency::Essence, Currency::Relic}) show(c, Shown::InFull);
}

void CurrencyManager::DebugKillCount() {
    if (!killCount) return;
    killCount->killCount += 100;
    killCount->tally().killCountScore += 100;
    shared::setText(killCount->killCountText, std::to_string(killCount->killCount));
    killCount->markAchievements();
}

void CurrencyManager::DebugRelicGoblinScore() { wallet().relicGoblinScore += 10; }

void CurrencyManager::describe(shared::Fields& f) const {
    const Wallet& w = wallet();
    f.add("currentEssence", w.currentEssence);
    f.add("currentGold", w.currentGold);
    f.add("currentRelic", w.currentRelic);
    f.add("goldPerKill", goldPerKill);
    f.add("goldToAdd", goldToAdd);
    f.add("essPerKill", essPerKill);
    f.add("essToAdd", essToAdd);
    f.add("relicToAdd", relicToAdd);
    f.add("relicGoblinScore", w.relicGoblinScore);
    f.add("goldScore", w.goldScore);
    f.add("relicScore", w.relicScore);
    f.add("essScore", w.essScore);
    f.add("ratingRewardCollected", w.ratingRewardCollected);
    f.add("facebookRewardCollected", w.facebookRewardCollected);
    f.add("instagramRewardCollected", w.instagramRewardCollected);
}

// ---- the road's payments ----
int CurrencyManager::huntingMode() const { return SC ? SC->activeHuntingMode() : 0; }
int32_t CurrencyManager::stageNum() const { return SM ? SM->stageNum : 0; }

float CurrencyManager::goldBonusPercent() const { return partyBonusesOf(world()).goldPercent(); }

float CurrencyManager::essBonusPercent() const { return partyBonusesOf(world()).essencePercent(); }

void CurrencyManager::payGold(Source s) {
    wallet().pay(Currency::Gold, static_cast<double>(goldToAdd), s);
    shared::trigger(goldGainAnim, "goldGain");
    shared::setText(goldGainText, "+" + engine::dotnet::formatCustom(goldToAdd, "#0"));
    show(Currency::Gold, Shown::Shortened);
}

void CurrencyManager::payEssence(Source s) {
    wallet().pay(Currency::Essence, static_cast<double>(essToAdd), s);
    shared::trigger(essGainAnim, "essGain");
    shared::setText(essGainText, "+" + engine::dotnet::formatCustom(essToAdd, "#0"));
    show(Currency::Essence, Shown::Shortened);
}

void CurrencyManager::GoldToAdd() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = killGoldLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = killReward(in);
    payGold(Source::Kill);
}

void CurrencyManager::AddEssence() {
    Inputs in{stageNum(), essPerKill, essBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(4))
        in.leader = essenceLeaderFactor(armorer && armorer->owns(4, 1), armorer && armorer->owns(4, 2),
                                        armorer && armorer->owns(4, 3));
    essToAdd = killReward(in);
    payEssence(Source::EssenceDrop);
}

void CurrencyManager::ChestGold() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = chestLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = chestReward(in);
    payGold(Source::Chest);
}

void CurrencyManager::SkipAddEssence() {
    essToAdd = skipReward({stageNum(), essPerKill, essBonusPercent(), huntingFactor(huntingMode()), std::nullopt});
    payEssence(Source::WaveSkip);
}

void CurrencyManager::SkipGoldToAdd() {
    goldToAdd = skipReward({stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt});
    payGold(Source::WaveSkip);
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
    wallet().pay(Currency::Relic, static_cast<double>(relicToAdd), Source::RunRelics);
    show(Currency::Relic, Shown::InFull);
}
