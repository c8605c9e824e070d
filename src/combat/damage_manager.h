// The party's damage: the one number every blow deals, recomputed from the five members' damage and
// the third leader's outfit bonus, and the critical-hit chance the relic device sets. The world's
// single instance, kept across scene loads; a copy arriving with a new scene removes itself.
#pragma once

#include <array>

#include "engine/object.h"

namespace shared {
class Fields;
}

class PartyMember;
class OutfitsOwned;
class LeaderManager;

class DamageManager : public engine::Behaviour {
  public:
    // The five members (mob, mob2, mob3New, mob4, mob5); an unset one is looked up in the world's party.
    std::array<engine::Ref<PartyMember>, 5> party{};
    engine::Ref<OutfitsOwned> AM;
    engine::Ref<LeaderManager> LM;

    // The damage of one blow; a critical hit leaves it tripled until the next recomputation.
    float totalMobDmg = 0.0f;
    // Whole percent points, compared with a roll from 0 to 100.
    float critChance = 0.0f;

    // Sum of the members' totals, times the third leader's factor, rounded half to even.
    void UpdateTotalMobDamage();
    // The third leader's factor for the outfits member 3 owns (1.1 to 1.4).
    static float mob3LeaderFactor(bool outfit1, bool outfit2, bool outfit3);
    // Developer button.
    void DebugCritChance();

    void onCreated() override;
    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
