/*
 * Keeps one party member chosen as leader and shows that choice. Selecting a member rewrites all
 * five flags and both sets of crowns, so that one of each is on, and then saves. Loading brings
 * back the flags and the equipped crown. The numbered accessors map 1 to 5 onto separately named
 * fields, which lets the other methods loop over them.
 */
#include "town/leader_manager.h"

#include "meta/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

// Each number outside 1 to 4 answers with member 5's flag, so callers keep n within 1 to 5.
bool& LeaderManager::buff(int n) {
    switch (n) {
    case 1: return mob1Buff;
    case 2: return mob2Buff;
    case 3: return mob3Buff;
    case 4: return mob4Buff;
    default: return mob5Buff;
    }
}

int LeaderManager::leader() const {
    for (int n = 1; n <= 5; ++n)
        if (buff(n)) return n;
    return 0;
}

// The table is rebuilt on each call, but the returned reference is to the member field itself and
// outlives it. The number is not checked and must be 1 to 5.
engine::Ref<engine::GameObject>& LeaderManager::crown(int n) {
    engine::Ref<engine::GameObject>* all[] = {&mob1Crown, &mob2Crown, &mob3Crown, &mob4Crown, &mob5Crown};
    return *all[n - 1];
}

engine::Ref<engine::GameObject>& LeaderManager::equippedCrown(int n) {
    engine::Ref<engine::GameObject>* all[] = {&mob1EquippedCrown, &mob2EquippedCrown, &mob3EquippedCrown,
                                              &mob4EquippedCrown, &mob5EquippedCrown};
    return *all[n - 1];
}

engine::Ref<engine::GameObject>& LeaderManager::info(int n) {
    engine::Ref<engine::GameObject>* all[] = {&mob1Info, &mob2Info, &mob3Info, &mob4Info, &mob5Info};
    return *all[n - 1];
}

void LeaderManager::select(int n) {
    if (sfx) sfx->LeaderSelectSound();
    for (int k = 1; k <= 5; ++k) shared::setActive(crown(k), k == n);
    for (int k = 1; k <= 5; ++k) shared::setActive(equippedCrown(k), k == n);
    shared::setActive(playButton, true);
    // The flags have to change before the save, which copies them into the record.
    for (int k = 1; k <= 5; ++k) buff(k) = (k == n);
    SaveLeaderData();
}

void LeaderManager::Mob1Selection() { select(1); }
void LeaderManager::Mob2Selection() { select(2); }
void LeaderManager::Mob3Selection() { select(3); }
void LeaderManager::Mob4Selection() { select(4); }
void LeaderManager::Mob5Selection() { select(5); }

void LeaderManager::openInfo(int n) {
    if (sfx) sfx->PageButtonClickSound();
    shared::setActive(info(n), true);
}

void LeaderManager::Mob1InfoOpen() { openInfo(1); }
void LeaderManager::Mob2InfoOpen() { openInfo(2); }
void LeaderManager::Mob3InfoOpen() { openInfo(3); }
void LeaderManager::Mob4InfoOpen() { openInfo(4); }
void LeaderManager::Mob5InfoOpen() { openInfo(5); }

void LeaderManager::CloseInfo() {
    if (sfx) sfx->PageButtonClickSound();
    for (int k = 1; k <= 5; ++k) shared::setActive(info(k), false);
    // Writes the flags as they stand: after clearChoice this stores that no one leads.
    SaveLeaderData();
}

void LeaderManager::RequestOpen() { shared::trigger(requestDisplay, "Open"); }

void LeaderManager::RequestClose() {
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(requestDisplay, "Close");
}

// The equipped crowns, leaderSaved and the file are left alone, so the last saved choice stays on
// disk until the next save.
void LeaderManager::clearChoice() {
    for (int k = 1; k <= 5; ++k) shared::setActive(crown(k), false);
    shared::setActive(playButton, false);
    for (int k = 1; k <= 5; ++k) shared::setActive(info(k), false);
    for (int k = 1; k <= 5; ++k) buff(k) = false;
}

void LeaderManager::SaveLeaderData() { savegame::save(*this, savegame::Durability::Durable); }

void LeaderManager::LoadLeaderData() {
    if (!savegame::load(*this)) return;
    for (int n = 1; n <= 5; ++n) {
        if (!buff(n)) continue;
        // With flag 3 set, equipped crown 3 is shown and the other four are hidden. With no flag
        // set, the crowns are not touched.
        for (int k = 1; k <= 5; ++k) shared::setActive(equippedCrown(k), k == n);
        leaderSaved = true;
    }
}

// Resets only what is on screen; the flags are not cleared, so a choice loaded earlier survives.
void LeaderManager::onStart() {
    for (int k = 1; k <= 5; ++k) shared::setActive(crown(k), false);
    shared::setActive(playButton, false);
    for (int k = 1; k <= 5; ++k) shared::setActive(info(k), false);
}

void LeaderManager::describe(shared::Fields& f) const {
    for (int n = 1; n <= 5; ++n) f.add("mob" + std::to_string(n) + "Buff", buff(n));
    f.add("leaderSaved", leaderSaved);
}
