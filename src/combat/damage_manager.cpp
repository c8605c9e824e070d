/*
 * Keeps the damage of one blow as a stored total. Nothing here refreshes it by itself:
 * UpdateTotalMobDamage has to be called after a member's damage, the leader or an outfit changes.
 * The instance that wins the claim survives scene loads; one that fails it destroys its own
 * object.
 */
#include "combat/damage_manager.h"

#include "combat/party_member.h"
#include "economy/leader_manager.h"
#include "economy/outfits_owned.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "shared/wiring.h"

void DamageManager::onCreated() {
    if (world().claim(*this))
        world().keepAcrossLoads(gameObject());
    else
        world().destroy(gameObject());
}

void DamageManager::onStart() {
    shared::expectWired(*this, "DamageManager", {{"AM", bool(AM)}, {"LM", bool(LM)}});
}

float DamageManager::mob3LeaderFactor(bool outfit1, bool outfit2, bool outfit3) {
    // Outfits 1 and 2 together give the most, with or without the third.
    if (outfit1 && outfit2) return 1.4f;
    int owned = (outfit1 ? 1 : 0) + (outfit2 ? 1 : 0) + (outfit3 ? 1 : 0);
    if (owned == 2) return 1.3f;
    if (owned == 1) return 1.2f;
    return 1.1f;
}

void DamageManager::UpdateTotalMobDamage() {
    float sum = 0.0f;
    for (int n = 1; n <= 5; ++n) {
        engine::Ref<PartyMember>& member = party[static_cast<size_t>(n - 1)];
        if (!member) member = partyMember(world(), n);
        if (member) sum += member->totalDmg;
    }
    if (!LM) LM = world().findObjectOfType<LeaderManager>();
    if (!AM) AM = world().the<OutfitsOwned>();
    if (LM && LM->leads(3)) {
        bool o1 = AM && AM->owns(3, 1), o2 = AM && AM->owns(3, 2), o3 = AM && AM->owns(3, 3);
        // Members summing to 100 with outfits 1 and 3 owned give 100 * 1.3 = 130; without any
        // outfit the factor is still 1.1.
        sum = sum * mob3LeaderFactor(o1, o2, o3);
    }
    // A tie goes to the even number: 12.5 becomes 12.
    totalMobDmg = shared::roundEven(sum);
}

void DamageManager::DebugCritChance() { critChance = 25.0f; }

void DamageManager::describe(shared::Fields& f) const {
    f.add("totalMobDmg", totalMobDmg);
    f.add("critChance", critChance);
}
