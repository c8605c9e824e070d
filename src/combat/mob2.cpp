/*
 * Keeps the wave-skip chance in step with the outfits member 2 owns, recomputing it at each update
 * while an armorer is set; NextScene compares its roll with the result. Saving, loading and the
 * remaining button names go through the shared member code.
 */
#include "combat/mob2.h"

#include "economy/outfits_owned.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

int32_t Mob2::skipChanceFor(bool o1, bool o2, bool o3, bool debug) {
    if (o1 && o2 && o3) return 4;
    if (o1 && o2) return 3;
    // Outfits 1 and 3 together also end here and give 2, while 1 and 2 give 3.
    if (o1 || o2 || o3) return 2;
    return debug ? 100 : 1;
}

void Mob2::onUpdate() {
    if (armorer) waveSkipChance = skipChanceFor(armorer->owns(2, 1), armorer->owns(2, 2), armorer->owns(2, 3), debugActive);
}

void Mob2::DebugSkipChanceOn() {
    debugActive = true;
    // Applies at once; with an armorer set, the next update keeps 100 only while no outfit is
    // owned.
    waveSkipChance = 100;
}

void Mob2::DebugSkipChanceOff() {
    debugActive = false;
    waveSkipChance = 1;
}

void Mob2::hideHands() {
    shared::setActive(rHand, false);
    shared::setActive(lHand, false);
}

void Mob2::SaveMob2DmgData() { savegame::save(*this, savegame::Durability::Durable); }

void Mob2::LoadMob2DmgData() {
    if (savegame::load(*this)) drawSavedOutfit();
}

std::function<void()> Mob2::handler(std::string_view name) {
    if (name == "DebugSkipChanceOn") return [this] { DebugSkipChanceOn(); };
    if (name == "DebugSkipChanceOff") return [this] { DebugSkipChanceOff(); };
    return PartyMember::handler(name);
}

void Mob2::describe(shared::Fields& f) const {
    PartyMember::describe(f);
    f.add("waveSkipChance", waveSkipChance);
}
