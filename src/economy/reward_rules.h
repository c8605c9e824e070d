// The reward rules of the road: a kill's gold, a boss chest's, a wave skip's lump sums, the run's
// relics, and the leader and hunting factors that scale them. All in single precision in the order
// the rules write them; a payment is widened to the double balance only when it is added.
#pragma once

#include <cstdint>
#include <optional>

namespace rewards {

struct Inputs {
    int32_t stageNum = 0;
    int32_t perKill = 0;
    // Sum of the five members' bonus percentages, member 1 first.
    float bonusPercent = 0;
    // The hunting factor (1.5 to 7.5), or none.
    std::optional<float> hunting;
    // The leader factor for the payment, or none when that leader does not lead.
    std::optional<float> leader;
};

float killReward(const Inputs& in);
float chestReward(const Inputs& in);
float skipReward(const Inputs& in);
int32_t runRelics(int32_t kills, int32_t fortune, std::optional<float> leader1Factor);
// Leader factors for the number of that member's outfits owned (0 to 3).
float killGoldLeaderFactor(int outfitsOwned);
float chestLeaderFactor(int outfitsOwned);
float relicLeaderFactor(int outfitsOwned);
float essenceLeaderFactor(bool outfit1, bool outfit2, bool outfit3);
std::optional<float> huntingFactor(int huntingMode);

} // namespace rewards
