/*
 * Puts the outfits a member owns, or a change in its damage, into the words and figures the town
 * shows. The factors and the skip chance are asked of the reward, damage and wave skip rules, so
 * they follow those rules when they change. The fixed words do not: the "10 %" and the "10
 * without" are plain text and must be changed by hand.
 */
#include "scenes/town/leader_bonus.h"

#include <array>
#include <cmath>

#include "combat/damage_manager.h"
#include "combat/mob2.h"
#include "economy/reward_rules.h"
#include "engine/dotnet_format.h"
#include "shared/arithmetic.h"

namespace scenes::town {

namespace {
std::string times(float factor) { return "\u00D7" + engine::dotnet::toString(factor); }
} // namespace

const char* memberTitle(int member) {
    static constexpr std::array<const char*, 5> kTitles = {"Swordsman", "Spearman", "Hammerer", "Macebearer",
                                                           "Axeman"};
    // Members count from 1 and the table from 0, so the member must be 1 to 5; nothing here checks
    // it.
    return kTitles[static_cast<size_t>(member - 1)];
}

// One decision covers both figures, so they share a style: 2.5 to 3 reads "2.50 → 3.00", while 3
// to 6 stays "3 → 6". Once either reaches 1000, neither is written to the hundredth.
std::string damageChange(int member, float before, float after) {
    // Small damages grow by fractions: both are then written to the hundredth, as the upgrade panel
    // writes them.
    const bool fractions = before < 1000.0f && after < 1000.0f && (before != std::floor(before) || after != std::floor(after));
    auto figure = [fractions](float d) {
        if (fractions) return engine::dotnet::formatCustom(d, "#0.00");
        // The plain number stands in when there is no abbreviated form.
        return shared::abbreviatedAmount(d).value_or(engine::dotnet::toString(d));
    };
    return std::string(memberTitle(member)) + " " + figure(before) + " \u2192 " + figure(after);
}

LeaderBonus leaderBonus(int member, bool o1, bool o2, bool o3) {
    // Members 1 and 5 go by how many outfits are owned; 2, 3 and 4 pass on which ones.
    const int owned = int(o1) + int(o2) + int(o3);
    switch (member) {
    case 1: {
        const std::string f = times(rewards::relicLeaderFactor(owned));
        return {"More relics", {"Relics of a run " + f, "Enemies 10 % tougher"}, f};
    }
    case 2: {
        const std::string f = std::to_string(Mob2::skipChanceFor(o1, o2, o3, false)) + " %";
        return {"Wave skips", {"A wave skip after a kill: " + f, "Each skip pays a wave's gold and essence"}, f};
    }
    case 3: {
        const std::string f = times(DamageManager::mob3LeaderFactor(o1, o2, o3));
        return {"More damage", {"The party's damage " + f}, f};
    }
    case 4: {
        const std::string f = times(rewards::essenceLeaderFactor(o1, o2, o3));
        return {"More essence", {"Essence of a kill " + f}, f};
    }
    case 5: {
        // A chest pays ten kills' gold without this leader.
        const std::string f = times(rewards::killGoldLeaderFactor(owned));
        return {"More gold",
                {"Gold of a kill " + f,
                 "A boss chest: " + engine::dotnet::toString(rewards::chestLeaderFactor(owned)) + " kills' gold (10 without)"},
                f};
    }
    // Any other number gives an empty title, no lines and no figure.
    default: return {};
    }
}

} // namespace scenes::town
