/*
 * Sells outfits to party members and opens the panels that show them. A purchase follows one path:
 * the numbers are checked, relics are spent where a price applies, then the flag is set, the
 * button and lock disappear and the file is written. Loading repeats only the hiding part, for the
 * flags that are set. Members and outfits count from 1 throughout, so array indexes go through
 * at().
 */
#include "town/armorer_manager.h"

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/run_gate.h"

namespace {
bool valid(int member, int outfit) {
    return member >= 1 && member <= ArmorerManager::kMembers && outfit >= 1 &&
           outfit <= ArmorerManager::kOutfits;
}
// Turns a number that counts from 1 into an array index. Zero would wrap to the largest size_t, so
// numbers have to be checked before they get here.
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}
// Member 1's pages for outfits 2 and 3 answer to lower-case triggers.
bool lowerCasePage(int member, int outfit) {
    return member == 1 && outfit >= 2;
}
} // namespace

std::string ArmorerManager::buyName(int member, int outfit) {
    return "Buy" + outfitName(member, outfit, "");
}
std::string ArmorerManager::memberName(int member, const std::string& suffix) {
    return shared::numberedName("Mob", member, suffix);
}
std::string ArmorerManager::outfitName(int member, int outfit, const std::string& suffix) {
    return shared::numberedName("Mob", member, shared::numberedName("Outfit", outfit, suffix));
}

int ArmorerManager::outfit3Achievement(int member) {
    static constexpr int kAchievement[kMembers] = {5, 7, 1, 3, 8};
    return kAchievement[at(member)];
}

// Both numbers must already be in range, as nothing is checked here. Outfit 3 is answered without
// a lookup because each member's row holds just two prices.
int32_t ArmorerManager::price(int member, int outfit) const {
    return outfit <= 2 ? mobOutfitCost[at(member)][at(outfit)] : 0;
}

PartyMember* ArmorerManager::member(int n) {
    // The slot is filled on first use and kept. When the lookup finds no one it stays empty, so
    // the next call looks again, and callers must accept null.
    engine::Ref<PartyMember>& m = party[at(n)];
    if (!m) m = partyMember(world(), n);
    return m.get();
}

void ArmorerManager::showOwned(int m, int k) {
    shared::setActive(mobOutfitPur[at(m)][at(k)], false);
    if (PartyMember* p = member(m)) shared::setActive(p->outfitLock[at(k)], false);
}

void ArmorerManager::BuyMobOutfit(int m, int k) {
    if (!valid(m, k)) return;
    // Shared by the paid and the free branch. The flag is set before the save because toRecord
    // reads it from ownedOutfits.
    auto dress = [&] {
        if (sfx) sfx->WeaponPurchaseSound();
        ownedOutfits[at(m)][at(k)] = true;
        showOwned(m, k);
        SaveArmorerData();
    };
    if (k <= 2) {
        // dress runs as part of the spending, so a refused price leaves the flag, the button and
        // the file as they were.
        if (CM && CM->wallet().trySpend(Currency::Relic, static_cast<double>(price(m, k)), dress))
            CM->BalancesTextUpdate();
    } else if (thirdOutfitFree[at(m)]) {
        // The third outfit is the achievement's reward: it costs nothing.
        dress();
    }
}

void ArmorerManager::onStart() {
    shared::expectWired(*this, "ArmorerManager",
                        {{"sfx", bool(sfx)}, {"CM", bool(CM)}, {"LM", bool(LM)}, {"SC", bool(SC)}});
}

void ArmorerManager::ArmorerOpen() {
    // When the press is diverted to a run, the panel stays shut and no click sounds from here.
    if (divertToRun(world(), LM.get(), SC.get())) return;
    shared::trigger(armorer, "Open");
    if (sfx) sfx->Button2ClickSound();
}

void ArmorerManager::ArmorerClose() {
    shared::trigger(armorer, "Close");
    if (sfx) sfx->ButtonClickSound();
}

void ArmorerManager::MobOpen(int m) {
    if (m < 1 || m > kMembers) return;
    shared::trigger(mob[at(m)], "Open");
    if (sfx) sfx->Button2ClickSound();
}

void ArmorerManager::MobClose(int m) {
    if (m < 1 || m > kMembers) return;
    shared::trigger(mob[at(m)], "Close");
    if (sfx) sfx->ButtonClickSound();
}

void ArmorerManager::MobOutfitOpen(int m, int k) {
    if (!valid(m, k)) return;
    shared::trigger(mobOutfit[at(m)][at(k)], lowerCasePage(m, k) ? "open" : "Open");
    if (sfx) sfx->PageButtonClickSound();
}

void ArmorerManager::MobOutfitClose(int m, int k) {
    if (!valid(m, k)) return;
    shared::trigger(mobOutfit[at(m)][at(k)], lowerCasePage(m, k) ? "close" : "Close");
    if (sfx) sfx->PageButtonClickSound();
}

void ArmorerManager::ArmorerIconOpen() {
    shared::trigger(armorerIcon, "Open");
}
void ArmorerManager::ArmorerIconClose() {
    shared::trigger(armorerIcon, "Close");
}

void ArmorerManager::SaveArmorerData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void ArmorerManager::LoadArmorerData() {
    if (!savegame::load(*this)) return;
    // showOwned only hides things, so outfits without a flag keep the look they already had.
    for (int m = 1; m <= kMembers; ++m)
        for (int k = 1; k <= kOutfits; ++k)
            if (owns(m, k)) showOwned(m, k);
}

SaveArmorer savegame::SaveBinding<ArmorerManager>::toRecord(const ArmorerManager& a) {
    SaveArmorer r;
    savegame::intoRecord(a.ownedOutfits, r.outfitOwned);
    return r;
}

void savegame::SaveBinding<ArmorerManager>::fromRecord(ArmorerManager& a, const SaveArmorer& r) {
    savegame::intoOwner(a.ownedOutfits, r.outfitOwned);
}

void ArmorerManager::describe(shared::Fields& f) const {
    for (int m = 1; m <= kMembers; ++m)
        for (int k = 1; k <= 2; ++k)
            f.add(shared::numberedName("mob", m, shared::numberedName("Outfit", k, "Cost")), price(m, k));
    for (int m = 1; m <= kMembers; ++m)
        for (int k = 1; k <= kOutfits; ++k)
            f.add(shared::numberedName("mob", m, shared::numberedName("Outfit", k, "Owned")), owns(m, k));
}
