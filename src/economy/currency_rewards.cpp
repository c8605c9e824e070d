// The reward rules of the road, all in single precision in the order the rules write them; a payment
// is widened to the double balance only when it is added.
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
#include "runs/run_state.h"
#include "shared/arithmetic.h"
#include "shared/scene_refs.h"
#include "town/leader_manager.h"
#include "town/outfits_owned.h"
#include "town/relic_levels.h"

namespace {
// The number of kills a wave skip stands for.
constexpr float kSkipKills = 20.0f;

// The unrounded worth of one kill. At stage 25 with 10 per kill and a 20 percent bonus it is 5 *
// 10 * 1.2 = 60. The callers round it, each at its own point.
float base(const CurrencyManager::Inputs& in) {
    return (std::sqrt(static_cast<float>(in.stageNum)) * static_cast<float>(in.perKill)) *
           ((in.bonusPercent / 100.0f) + 1.0f);
}

template <class M> float bonusOf(const engine::Ref<M>& m, float PartyMember::*field) {
    return m ? (*m).*field : 0.0f;
}
} // namespace

float CurrencyManager::killGoldLeaderFactor(int owned) {
    static constexpr float kFactors[] = {1.1f, 1.2f, 1.3f, 1.4f};
    // Counts outside 0 to 3 are clamped, so the index stays inside the table.
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float CurrencyManager::chestLeaderFactor(int owned) {
    // These already include the chest's tenfold pay, which is why chestReward multiplies by 10
    // only when there is no leader factor.
    static constexpr float kFactors[] = {11.1f, 11.2f, 11.3f, 11.4f};
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float CurrencyManager::relicLeaderFactor(int owned) {
    static constexpr float kFactors[] = {1.1f, 1.2f, 1.3f, 1.4f};
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float CurrencyManager::essenceLeaderFactor(bool o1, bool o2, bool o3) {
    // The second outfit alone already gives 1.3.
    if (o1 && o2 && o3) return 1.4f;
    // Reached only when the full set is not owned, so the tests must stay in falling order.
    // Outfits 1 and 3 together equal the second alone; either of those two by itself gives 1.2.
    if (o2 || (o1 && o3)) return 1.3f;
    if (o1 || o3) return 1.2f;
    return 1.1f;
}

std::optional<float> CurrencyManager::huntingFactor(int mode) {
    static constexpr float kFactors[] = {1.5f, 3.0f, 4.5f, 6.0f, 7.5f};
    // An empty result means no hunting step at all, which callers test before multiplying; it also
    // keeps the index below within 0 to 4.
    if (mode < 1 || mode > 5) return std::nullopt;
    return kFactors[mode - 1];
}

// Rounds before the factors and again after them, which changes results: at stage 2 with 5 per
// kill, 7.07 becomes 7, and mode 1 makes it 10.5, rounded to the even 10. Rounding only at the end
// would give 11.
float CurrencyManager::killReward(const Inputs& in) {
    float a = shared::roundEven(base(in));
    if (in.leader) a = a * *in.leader;
    if (in.hunting) a = a * *in.hunting;
    return shared::roundEven(a);
}

float CurrencyManager::chestReward(const Inputs& in) {
    const float root = std::sqrt(static_cast<float>(in.stageNum));
    const float perKill = static_cast<float>(in.perKill);
    float a;
    if (in.leader)
        a = ((root * perKill) * ((in.bonusPercent / 100.0f) + 1.0f)) * *in.leader;
    else
        a = (root * perKill) * (((in.bonusPercent / 100.0f) + 1.0f) * 10.0f);
    // Rounded before the hunting factor: at stage 2 with 10 per kill and no bonus or leader, 141.4
    // becomes 141, and mode 1 then yields 211.5.
    a = shared::roundEven(a);
    // Not rounded again: a hunting mode can leave half a coin.
    if (in.hunting) a = a * *in.hunting;
    return a;
}

float CurrencyManager::skipReward(const Inputs& in) {
    // One kill is rounded first and then multiplied, so 7.07 pays 7 * 20 = 140, not 141. in.leader
    // is not read here.
    float a = shared::roundEven(base(in)) * kSkipKills;
    if (in.hunting) a = a * *in.hunting;
    return shared::roundEven(a);
}

int32_t CurrencyManager::runRelics(int32_t kills, int32_t fortune, std::optional<float> leader1) {
    const float K = static_cast<float>(kills);
    const float F = static_cast<float>(fortune);
    if (leader1) {
        // Fortune adds a tenth per level to the leader's factor instead of multiplying it: 100
        // kills at level 5 with 1.2 give 100 * 1.7 = 170.
        if (fortune >= 1) return shared::truncateToInt(shared::roundEven(K * ((F / 10.0f) + *leader1)));
        return shared::truncateToInt(shared::roundEven(K * *leader1));
    }
    // Without a leader the fraction is cut off, not rounded: 17 kills at level 1 make 18.7 and pay
    // 18.
    if (fortune >= 1) return shared::truncateToInt(((F / 10.0f) + 1.0f) * K);
    // With neither leader nor fortune, each kill is worth one relic and the count is returned
    // without passing through float.
    return kills;
}

int CurrencyManager::huntingMode() const { return SC ? SC->activeHuntingMode() : 0; }
// Stage 0, used when there is no stage manager, has a square root of 0 and so brings kill, chest
// and skip rewards to 0.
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
    // Only chestReward can leave a fraction, and the score drops it while the balance above keeps
    // it.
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
    // Essence follows the same rule as a kill's gold, with essPerKill and the essence bonus as
    // inputs.
    essToAdd = killReward(in);
    payEssence();
}

void CurrencyManager::ChestGold() {
    Inputs in{stageNum(), goldPerKill, goldBonusPercent(), huntingFactor(huntingMode()), std::nullopt};
    if (LM && LM->leads(5)) in.leader = chestLeaderFactor(armorer ? armorer->ownedCount(5) : 0);
    // Overwrites the amount of the last kill or skip, since these share goldToAdd; it must be paid
    // before another reward is computed.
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
    // The factor stays empty unless member 1 leads, which sends runRelics down its truncating
    // branch.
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
    // The score takes the same whole number as the balance, so no fraction is lost between them.
    relicScore = shared::addToCounter(relicScore, relicToAdd);
}
