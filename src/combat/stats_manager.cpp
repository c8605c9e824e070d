/*
 * Gives each card the total damage of the member it refers to through one shared template, or no
 * value when the reference is empty.
 */
#include "combat/stats_manager.h"

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"

namespace {
// Reading totalDmg needs the complete member types, hence the five includes.
template <class M> std::optional<float> damageOf(const engine::Ref<M>& m) {
    if (!m) return std::nullopt;
    return m->totalDmg;
}
} // namespace

std::optional<float> StatsManager::memberDamage() const { return damageOf(mob); }
std::optional<float> StatsManager2::memberDamage() const { return damageOf(mob2); }
std::optional<float> StatsManager3::memberDamage() const { return damageOf(mob3New); }
std::optional<float> StatsManager4::memberDamage() const { return damageOf(mob4); }
std::optional<float> StatsManager5::memberDamage() const { return damageOf(mob5); }
