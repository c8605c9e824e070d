/*
 * Keeps the choice of one leader among five and the panel objects that show it. MobSelection moves
 * the markers, rewrites the flags and saves them; LoadLeaderData brings the flags back and shows
 * the equipped crown from them. clearChoice drops the choice in memory without writing the record.
 */
#include "economy/leader_manager.h"

#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"

namespace {
// Shows the one of five objects that belongs to member N (0 for none) and hides the others.
void showOnly(std::array<engine::Ref<engine::GameObject>, 5>& objects, int n) {
    for (int k = 1; k <= 5; ++k)
        shared::setActive(objects[static_cast<size_t>(k - 1)], k == n);
}
} // namespace

int LeaderManager::leader() const {
    for (int n = 1; n <= kMembers; ++n)
        if (leads(n)) return n;
    return 0;
}

void LeaderManager::MobSelection(int n) {
    if (n < 1 || n > kMembers) return;
    if (sfx) sfx->LeaderSelectSound();
    showOnly(mobCrown, n);
    showOnly(mobEquippedCrown, n);
    shared::setActive(playButton, true);
    // Rewriting all five flags clears the former leader: choosing 3 after 1 leaves only element 2
    // set. The save must come after this loop, as the record is copied from these flags.
    for (int k = 1; k <= kMembers; ++k)
        mobBuff[static_cast<size_t>(k - 1)] = (k == n);
    SaveLeaderData();
}

void LeaderManager::MobInfoOpen(int n) {
    if (n < 1 || n > kMembers) return;
    if (sfx) sfx->PageButtonClickSound();
    shared::setActive(mobInfo[static_cast<size_t>(n - 1)], true);
}

void LeaderManager::CloseInfo() {
    if (sfx) sfx->PageButtonClickSound();
    showOnly(mobInfo, 0);
    SaveLeaderData();
}

void LeaderManager::RequestOpen() {
    shared::trigger(requestDisplay, "Open");
}

void LeaderManager::RequestClose() {
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(requestDisplay, "Close");
}

void LeaderManager::clearChoice() {
    // The equipped crowns and leaderSaved are left as they are.
    showOnly(mobCrown, 0);
    shared::setActive(playButton, false);
    showOnly(mobInfo, 0);
    mobBuff.fill(false);
}

void LeaderManager::SaveLeaderData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void LeaderManager::LoadLeaderData() {
    if (!savegame::load(*this)) return;
    for (int n = 1; n <= kMembers; ++n) {
        if (!leads(n)) continue;
        showOnly(mobEquippedCrown, n);
        leaderSaved = true;
    }
}

void LeaderManager::onStart() {
    shared::expectWired(*this, "LeaderManager", {{"sfx", bool(sfx)}});
    // Hides the selection markers only; mobBuff and the equipped crowns are not touched, so a
    // leader loaded earlier survives the start.
    showOnly(mobCrown, 0);
    shared::setActive(playButton, false);
    showOnly(mobInfo, 0);
}

void LeaderManager::describe(shared::Fields& f) const {
    f.family("mob", "Buff", mobBuff);
    f.add("leaderSaved", leaderSaved);
}
