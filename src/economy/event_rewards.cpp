// The rewards of the game's events: the boss gauntlet's payment per boss, the winter event's three
// objectives, and the fixed relic grants of the bonus goblin and the adverts, the rating and follow
// rewards and the achievements. Every grant but the gauntlet's shows its pop-up and adds to the
// lifetime scores; all of them write the currency record.
#include "economy/currency_manager.h"

#include <array>
#include <cmath>

#include "economy/kill_count_manager.h"
#include "economy/run_state.h"
#include "economy/seasonal_manager.h"
#include "engine/dotnet_format.h"
#include "shared/arithmetic.h"
#include "shared/party.h"
#include "shared/scene_refs.h"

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
constexpr float kBossObjectiveKills = 1000.0f;
constexpr int32_t kGoblinObjectiveRelics = 1000;
constexpr int32_t kAdRelics = 10;
constexpr int32_t kSocialRelics = 25;

float objectiveReward(int32_t stage, int32_t perKill, float kills) {
    return shared::roundEven((std::sqrt(static_cast<float>(stage)) * static_cast<float>(perKill)) * kills);
}

} // namespace

CurrencyManager::GauntletPay CurrencyManager::gauntletPay(int mode) {
    return kGauntletPay[static_cast<size_t>(mode >= 1 && mode <= 5 ? mode : 0)];
}

int32_t CurrencyManager::achRelics(int tier) {
    return tier >= 1 && tier <= 7 ? kAchRelics[static_cast<size_t>(tier - 1)] : 0;
}

int32_t CurrencyManager::ach4Relics(int step) {
    return step >= 1 && step <= 3 ? kAch4Relics[static_cast<size_t>(step - 1)] : 0;
}

std::string CurrencyManager::achRelicName(int tier) {
    return shared::numberedName("Ach", tier, "Relic");
}
std::string CurrencyManager::ach4RelicName(int step) {
    return shared::numberedName("Ach4_", step, "Relic");
}

// ---- the boss gauntlet ----

int32_t CurrencyManager::gauntletKills() const {
    return killCount ? killCount->killCount : 0;
}

void CurrencyManager::BOMRewards() {
    const int64_t K = gauntletKills();
    const GauntletPay pay = gauntletPay(huntingMode());
    if (killCount) shared::setText(killCount->BOMKillCountText, std::to_string(K));
    shared::setText(BOMEssText, std::to_string(K * pay.ess));
    shared::setText(BOMGoldText, std::to_string(K * pay.gold));
}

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
    keepCollected();
}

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
        wallet().relicGoblinScore += 1;
        if (seasonManager) seasonManager->WTLRelicGobCount();
    });
}

void CurrencyManager::RatingRelics() {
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
    if (int32_t relics = ach4Relics(step)) grantRelics(relics);
}
