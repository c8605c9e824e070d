/*
 * Pays gold, essence and relics into the world's wallet and shows the results. A road payment
 * first works out its amount into goldToAdd, essToAdd or relicToAdd, then hands it to the wallet
 * with its source, and show() selects the full or shortened form for the top bar. The bar's labels
 * are written at the end of the frame, and only where something changed. Balances, lifetime scores
 * and reward flags live in the wallet, which also does the saving and loading; this class keeps
 * the per-kill rates and the last amounts.
 */
#include "economy/currency_manager.h"

#include <array>
#include <cmath>

#include "economy/kill_count_manager.h"
#include "economy/leader_manager.h"
#include "economy/outfits_owned.h"
#include "economy/party_bonuses.h"
#include "economy/relic_levels.h"
#include "economy/run_state.h"
#include "economy/seasonal_manager.h"
#include "economy/stage_manager.h"
#include "engine/dotnet_format.h"
#include "engine/world.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

// The first manager to claim the world stays through scene loads; a later copy fails the claim and
// destroys its own object, so the references held to the first stay good.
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
    // Only logged, nothing is paid. It repeats the formula and the 2000 kills of WTLEnemyReward,
    // so the two have to change together. At stage 4 with 10 gold per kill it gives 2 * 10 * 2000
    // = 40000.
    const float reward = shared::roundEven((root * static_cast<float>(goldPerKill)) * 2000.0f);
    log().info(engine::dotnet::toString(reward) + " WTL enemy reward");
}

void CurrencyManager::showAbbreviated(const engine::Ref<engine::Text>& label, double balance) {
    // When no abbreviated text comes back, the label keeps what it showed before.
    if (auto text = shared::abbreviatedAmount(balance)) shared::setText(label, *text);
}

// Relics are left out on purpose: they may be standing in full after a grant, and RelicTextUpdate
// is what shortens them again.
void CurrencyManager::CurrentCurrencyUpdate() {
    show(Currency::Essence, Shown::Shortened);
    show(Currency::Gold, Shown::Shortened);
}

void CurrencyManager::RelicTextUpdate() { show(Currency::Relic, Shown::Shortened); }

// Drawing here lets several payments within one frame end in at most one text write per currency.
void CurrencyManager::onFrameEnd() { showTopBar(); }

void CurrencyManager::BalancesTextUpdate() {
    CurrentCurrencyUpdate();
    RelicTextUpdate();
}

void CurrencyManager::showTopBar() {
    const Wallet& w = wallet();
    // The order must match the numeric values of Currency, since the label is picked by casting
    // the currency to an index.
    const engine::Ref<engine::Text>* labels[] = {&goldText, &essenceText, &relicText};
    for (Currency c : {Currency::Gold, Currency::Essence, Currency::Relic}) {
        TopBarLabel& l = topBar(c);
        const double balance = w.balance(c);
        // The drawn flag forces the first write, when a balance of 0 could otherwise pass for
        // already shown. The form is compared too, because switching between full and shortened
        // changes the text at an equal balance.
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

// Loading replaces the wallet's content, not fields of this class, so every reader of the wallet
// sees the restored values.
void savegame::SaveBinding<CurrencyManager>::fromRecord(CurrencyManager& CM, const SaveData& r) {
    CM.wallet().restore(r);
}

void CurrencyManager::SaveCurrencyData() { wallet().save(); }

void CurrencyManager::keepPayment() { SaveCurrencyData(); }

void CurrencyManager::LoadCurrencyData() {
    // With no record loaded, the chosen display forms stay as they are.
    if (!wallet().load()) return;
    for (Currency c : {Currency::Gold, Currency::Essence, Currency::Relic}) show(c, Shown::Shortened);
}

// A reset of the developer panel, not a spending: nothing is written.
void CurrencyManager::DeleteCurrency() {
    Wallet& w = wallet();
    // Only the three balances go to 0; lifetime scores and reward flags stay. No show() is needed,
    // as the top bar notices the changed balances at the end of the frame.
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
    // Both counters move together, the manager's own count and the tally's score, and the
    // achievements are marked last so that they see the new numbers.
    killCount->tally().killCountScore += 100;
    shared::setText(killCount->killCountText, std::to_string(killCount->killCount));
    killCount->markAchievements();
}

void CurrencyManager::DebugRelicGoblinScore() { wallet().relicGoblinScore += 10; }

// Balances, scores and collected flags are read from the wallet, while the rates and last amounts
// are this object's own fields.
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
// Without a stage manager the stage counts as 0, which makes the winter objectives pay 0, since
// the square root of the stage is a factor.
int32_t CurrencyManager::stageNum() const { return SM ? SM->stageNum : 0; }

float CurrencyManager::goldBonusPercent() const { return partyBonusesOf(world()).goldPercent(); }

float CurrencyManager::essBonusPercent() const { return partyBonusesOf(world()).essencePercent(); }

// Pays whatever goldToAdd holds, so the caller sets it first. The pop-up's format rounds to whole
// numbers: 1234.6 appears as +1235, while the wallet receives the unrounded amount.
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
    // The leader factor stays empty unless member 5 leads. If that member leads but the armorer is
    // absent, the factor is still applied, worked out for 0 owned outfits.
    if (LM && LM->leads(5)) in.leader = killGoldLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = killReward(in);
    payGold(Source::Kill);
}

void CurrencyManager::AddEssence() {
    Inputs in{stageNum(), essPerKill, essBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    // Member 4's factor is given ownership of outfits 1, 2 and 3 one by one, where the gold
    // factors get only a count, so here it can matter which outfit is owned.
    if (LM && LM->leads(4))
        in.leader = essenceLeaderFactor(armorer && armorer->owns(4, 1), armorer && armorer->owns(4, 2),
                                        armorer && armorer->owns(4, 3));
    essToAdd = killReward(in);
    payEssence(Source::EssenceDrop);
}

// Uses the same goldToAdd as a kill, so the chest's amount replaces the last kill's. It differs
// from GoldToAdd in the leader factor, the reward formula and the source.
void CurrencyManager::ChestGold() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = chestLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    goldToAdd = chestReward(in);
    payGold(Source::Chest);
}

// The leader factor is passed empty even while member 4 leads; equipment bonus and hunting mode
// still count. SkipGoldToAdd does the same for gold.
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
    // Up to 9999 the number is written out; from 10000 on it goes through the abbreviation.
    if (relicToAdd <= 9999)
        shared::setText(relicToAddText, engine::dotnet::formatCustom(static_cast<double>(relicToAdd), "#0"));
    else
        showAbbreviated(relicToAddText, static_cast<double>(relicToAdd));
}

// A preview: it refreshes relicToAdd and its label but pays nothing, so it may be called
// repeatedly.
void CurrencyManager::RelicToAddCalc() { computeRelics(); }

// Works the amount out again instead of trusting an earlier preview, so kills made since then
// count. Each call pays the whole sum, so it belongs once at the end of a run.
void CurrencyManager::RelicToAdd() {
    computeRelics();
    wallet().pay(Currency::Relic, static_cast<double>(relicToAdd), Source::RunRelics);
    show(Currency::Relic, Shown::InFull);
}

// ---- the rewards of the game's events ---------------------------------------------------------
// The boss gauntlet's payment per boss, the winter event's three objectives, and the fixed relic
// grants of the bonus goblin and the adverts, the rating and follow rewards and the achievements.
// Every grant but the gauntlet's shows its pop-up and adds to the lifetime scores; all of them
// write the currency record.

namespace {

// Gold and essence per boss on the bridge, without a hunting mode and in modes 1 to 5.
constexpr std::array<CurrencyManager::GauntletPay, 6> kGauntletPay = {{
    {100, 50},
    {150, 75},
    {300, 150},
    {450, 225},
    {600, 300},
    {750, 375},
}};

// The achievements' seven reward tiers, and the three rewards of the fourth family.
constexpr std::array<int32_t, 7> kAchRelics = {1, 5, 10, 25, 50, 75, 100};
constexpr std::array<int32_t, 3> kAch4Relics = {50, 100, 200};

// The winter objectives pay this many kills' worth at the stage the run is played at.
constexpr float kEnemyObjectiveKills = 2000.0f;
// Half the kills of the enemy objective, and multiplied by the essence rate instead of the gold
// rate.
constexpr float kBossObjectiveKills = 1000.0f;
constexpr int32_t kGoblinObjectiveRelics = 1000;
constexpr int32_t kAdRelics = 10;
constexpr int32_t kSocialRelics = 25;

// Pay grows with the square root of the stage, so a fourfold stage doubles it: with 10 per kill
// and 2000 kills, stage 4 gives 40000 and stage 16 gives 80000.
float objectiveReward(int32_t stage, int32_t perKill, float kills) {
    return shared::roundEven((std::sqrt(static_cast<float>(stage)) * static_cast<float>(perKill)) * kills);
}

} // namespace

CurrencyManager::GauntletPay CurrencyManager::gauntletPay(int mode) {
    // Entry 0 is the pay without a hunting mode and also catches any mode outside 1 to 5, so the
    // index stays inside the table. Mode 3 gives 450 gold and 225 essence.
    return kGauntletPay[static_cast<size_t>(mode >= 1 && mode <= 5 ? mode : 0)];
}

int32_t CurrencyManager::achRelics(int tier) {
    // Tier 4 gives 25 relics; a tier outside 1 to 7 gives 0, which AchRelic takes as nothing to
    // grant.
    return tier >= 1 && tier <= 7 ? kAchRelics[static_cast<size_t>(tier - 1)] : 0;
}

int32_t CurrencyManager::ach4Relics(int step) {
    return step >= 1 && step <= 3 ? kAch4Relics[static_cast<size_t>(step - 1)] : 0;
}

std::string CurrencyManager::achRelicName(int tier) {
    return shared::numberedName("Ach", tier, "Relic");
}
// The underscore keeps these apart from the tier names: step 2 is Ach4_2Relic, tier 4 is
// Ach4Relic.
std::string CurrencyManager::ach4RelicName(int step) {
    return shared::numberedName("Ach4_", step, "Relic");
}

// ---- the boss gauntlet ----

int32_t CurrencyManager::gauntletKills() const {
    return killCount ? killCount->killCount : 0;
}

void CurrencyManager::BOMRewards() {
    // The 64-bit count keeps the products from overflowing: 3,000,000 kills at 750 gold make
    // 2,250,000,000, more than 32 signed bits hold.
    const int64_t K = gauntletKills();
    const GauntletPay pay = gauntletPay(huntingMode());
    if (killCount) shared::setText(killCount->BOMKillCountText, std::to_string(K));
    shared::setText(BOMEssText, std::to_string(K * pay.ess));
    shared::setText(BOMGoldText, std::to_string(K * pay.gold));
}

// Calculates from the kill count and hunting mode again, so both must be unchanged since
// BOMRewards for the payment to match the sums shown. In mode 2, 12 kills pay 1800 essence and
// 3600 gold.
void CurrencyManager::BOMRewardsCollect() {
    const double K = static_cast<double>(gauntletKills());
    const GauntletPay pay = gauntletPay(huntingMode());
    wallet().pay({{Currency::Essence, K * static_cast<double>(pay.ess)}, {Currency::Gold, K * static_cast<double>(pay.gold)}},
                 Source::Gauntlet);
    CurrentCurrencyUpdate();
}

// ---- the winter event's objectives ----

void CurrencyManager::WTLEnemyReward() {
    // The stage's pay, and nothing of the equipment, the leader or the hunting mode.
    goldToAdd = objectiveReward(stageNum(), goldPerKill, kEnemyObjectiveKills);
    payGold(Source::Event);
    if (seasonManager) {
        shared::setActive(seasonManager->enemyRewardBtn, false);
        seasonManager->enemyRewardCollected = true;
        shared::setActive(seasonManager->objComp, false);
    }
    // Comes after enemyRewardCollected is set, because the winter record is written here and has
    // to contain the flag.
    keepCollected();
}

// The essence counterpart of the enemy objective: at stage 25 with 4 essence per kill it pays 5 *
// 4 * 1000 = 20000.
void CurrencyManager::WTLBossReward() {
    essToAdd = objectiveReward(stageNum(), essPerKill, kBossObjectiveKills);
    payEssence(Source::Event);
    if (seasonManager) {
        seasonManager->bossRewardCollected = true;
        shared::setActive(seasonManager->bossRewardBtn, false);
        shared::setActive(seasonManager->objComp, false);
    }
    keepCollected();
}

void CurrencyManager::WTLRelicGobReward() {
    // The flag and the hidden button go in as the extra step, which grantRelics runs ahead of the
    // payment, unlike the two objectives above, which pay first.
    grantRelics(kGoblinObjectiveRelics, [this] {
        if (!seasonManager) return;
        seasonManager->relicGobRewardCollected = true;
        shared::setActive(seasonManager->relicGobRewardBtn, false);
        shared::setActive(seasonManager->objComp, false);
    });
    keepCollected();
}

void CurrencyManager::keepCollected() {
    // The winter record follows the payment at once: a game stopped before its next count cannot show
    // the collect button again and pay twice.
    if (seasonManager) seasonManager->SaveSeasonalData();
}

// ---- fixed relic grants ----

void CurrencyManager::grantRelics(int32_t relics, const std::function<void()>& extra) {
    // What comes with the grant (a flag, a count) is in place before the grant writes the balances.
    if (extra) extra();
    Wallet& w = wallet();
    w.pay(Currency::Relic, static_cast<double>(relics), Source::Event);
    shared::setText(relicGainText, "+" + std::to_string(relics));
    shared::trigger(relicAnim, "relicGain");
    // In full, not shortened, until the relic shop shows it again.
    show(Currency::Relic, Shown::InFull);
}

void CurrencyManager::AdRelics() {
    grantRelics(kAdRelics, [this] {
        // The goblin count is kept twice, as a lifetime score in the wallet and as progress of the
        // winter event; the second is skipped when there is no seasonal manager.
        wallet().relicGoblinScore += 1;
        if (seasonManager) seasonManager->WTLRelicGobCount();
    });
}

void CurrencyManager::RatingRelics() {
    // The flag records the grant but is not tested here, so whether the reward is still due has to
    // be settled before the call. The two follow rewards below work alike.
    grantRelics(kSocialRelics, [this] { wallet().ratingRewardCollected = true; });
}

void CurrencyManager::FacebookRelics() {
    grantRelics(kSocialRelics, [this] { wallet().facebookRewardCollected = true; });
}

void CurrencyManager::InstagramRelics() {
    grantRelics(kSocialRelics, [this] { wallet().instagramRewardCollected = true; });
}

void CurrencyManager::AchRelic(int tier) {
    if (int32_t relics = achRelics(tier)) grantRelics(relics);
}

void CurrencyManager::Ach4Relic(int step) {
    // A step outside 1 to 3 yields 0 and ends here without payment or pop-up.
    if (int32_t relics = ach4Relics(step)) grantRelics(relics);
}
