/*
 * Turns stage, per-kill value, bonus and optional factors into payments, with pure functions that
 * share no state. A missing hunting factor leaves an amount unscaled. The order of multiplying and
 * rounding belongs to each rule, so moving a rounding step changes what is paid.
 */
#include "economy/reward_rules.h"

#include <cmath>

#include "shared/arithmetic.h"

namespace rewards {
namespace {
constexpr float kSkipKills = 20.0f;

// Stage 4 with 10 per kill and a 50 percent bonus gives 2 * 10 * 1.5 = 30.
float base(const Inputs& in) {
    return (std::sqrt(static_cast<float>(in.stageNum)) * static_cast<float>(in.perKill)) *
           ((in.bonusPercent / 100.0f) + 1.0f);
}
} // namespace

float killGoldLeaderFactor(int owned) {
    static constexpr float kFactors[] = {1.1f, 1.2f, 1.3f, 1.4f};
    // Counts outside 0 to 3 are clamped, which keeps the index inside the table.
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float chestLeaderFactor(int owned) {
    static constexpr float kFactors[] = {11.1f, 11.2f, 11.3f, 11.4f};
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float relicLeaderFactor(int owned) {
    static constexpr float kFactors[] = {1.1f, 1.2f, 1.3f, 1.4f};
    return kFactors[owned < 0 ? 0 : owned > 3 ? 3 : owned];
}

float essenceLeaderFactor(bool o1, bool o2, bool o3) {
    // The second outfit alone already gives 1.3.
    if (o1 && o2 && o3) return 1.4f;
    // Tested after the full set, so outfit 2 with at most one other stops here, as do 1 and 3
    // together.
    if (o2 || (o1 && o3)) return 1.3f;
    if (o1 || o3) return 1.2f;
    return 1.1f;
}

std::optional<float> huntingFactor(int mode) {
    static constexpr float kFactors[] = {1.5f, 3.0f, 4.5f, 6.0f, 7.5f};
    if (mode < 1 || mode > 5) return std::nullopt;
    return kFactors[mode - 1];
}

float killReward(const Inputs& in) {
    // Rounded before the factors as well as after: a base of 30.4 becomes 30, and hunting at 1.5
    // pays 45, where the unrounded 45.6 would pay 46.
    float a = shared::roundEven(base(in));
    if (in.leader) a = a * *in.leader;
    if (in.hunting) a = a * *in.hunting;
    return shared::roundEven(a);
}

float chestReward(const Inputs& in) {
    const float root = std::sqrt(static_cast<float>(in.stageNum));
    const float perKill = static_cast<float>(in.perKill);
    float a;
    // The leader factor takes the place of the flat 10 and does not multiply it, so 11.1 is a gain
    // of 11 percent.
    if (in.leader)
        a = ((root * perKill) * ((in.bonusPercent / 100.0f) + 1.0f)) * *in.leader;
    else
        a = (root * perKill) * (((in.bonusPercent / 100.0f) + 1.0f) * 10.0f);
    a = shared::roundEven(a);
    // Not rounded again: a hunting mode can leave half a coin.
    if (in.hunting) a = a * *in.hunting;
    return a;
}

float skipReward(const Inputs& in) {
    // Rounding comes before the 20 kills are multiplied in, so 30.4 pays 600 and not 608. The
    // leader factor is not read here.
    float a = shared::roundEven(base(in)) * kSkipKills;
    if (in.hunting) a = a * *in.hunting;
    return shared::roundEven(a);
}

int32_t runRelics(int32_t kills, int32_t fortune, std::optional<float> leader1) {
    const float K = static_cast<float>(kills);
    const float F = static_cast<float>(fortune);
    if (leader1) {
        // Fortune adds to the leader factor: fortune 5 with 1.2 makes 1.7, so 100 kills give 170.
        if (fortune >= 1) return shared::truncateToInt(shared::roundEven(K * ((F / 10.0f) + *leader1)));
        return shared::truncateToInt(shared::roundEven(K * *leader1));
    }
    // Without the leader the fraction is cut off, not rounded: 7 kills at fortune 1 make 7.7 and
    // give 7.
    if (fortune >= 1) return shared::truncateToInt(((F / 10.0f) + 1.0f) * K);
    return kills;
}

} // namespace rewards
