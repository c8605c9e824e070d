#include "combat/damage_manager.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "shared/arithmetic.h"
#include "shared/fields.h"
#include "town/armorer_manager.h"
#include "town/leader_manager.h"

namespace {
template <class M> float totalOf(engine::World& w, engine::Ref<M>& ref) {
    if (!ref) ref = w.the<M>();
    return ref ? ref->totalDmg : 0.0f;
}
} // namespace

void DamageManager::onCreated() {
    if (world().claim(*this))
        world().keepAcrossLoads(gameObject());
    else
        world().destroy(gameObject());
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
    float sum = totalOf(world(), mob);
    sum += totalOf(world(), mob2);
    sum += totalOf(world(), mob3New);
    sum += totalOf(world(), mob4);
    sum += totalOf(world(), mob5);
    if (!LM) LM = world().findObjectOfType<LeaderManager>();
    if (!AM) AM = world().findObjectOfType<ArmorerManager>();
    if (LM && LM->mob3Buff) {
        bool o1 = AM && AM->owns(3, 1), o2 = AM && AM->owns(3, 2), o3 = AM && AM->owns(3, 3);
        sum = sum * mob3LeaderFactor(o1, o2, o3);
    }
    totalMobDmg = shared::roundEven(sum);
}

void DamageManager::DebugCritChance() { critChance = 25.0f; }

void DamageManager::describe(shared::Fields& f) const {
    f.add("totalMobDmg", totalMobDmg);
    f.add("critChance", critChance);
}
