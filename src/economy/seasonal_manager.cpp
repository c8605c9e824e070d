/*
 * Counts three event objectives against their goals, shows a collect button for each one reached,
 * and offers a final reward once all three are reached. The three WTL counters go through count,
 * which updates the number, its label and the buttons, and then saves. The record holds only
 * counters and collected flags, so LoadSeasonalData works out again from them which marks and
 * buttons to show.
 */
#include "economy/seasonal_manager.h"

#include <string>

#include "engine/world.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

namespace {
std::string against(int32_t count, int32_t goal) {
    return std::to_string(count) + "/" + std::to_string(goal);
}
} // namespace

void SeasonalManager::onCreated() {
    // Member 1 asks the event whether its fourth outfit is free.
    world().claim(*this);
}

void SeasonalManager::writeLabels() {
    shared::setText(enemyCountText, against(enemyCount, kEnemyGoal));
    shared::setText(bossCountText, against(bossCount, kBossGoal));
    shared::setText(relicGobCountText, against(relicGobCount, kRelicGobGoal));
}

void SeasonalManager::showFinalWhenDue() {
    // Asks for the goals reached, not the three rewards collected, so the final button can appear
    // while an objective's own button still waits.
    if (allGoalsReached() && !finalRewardCollected) {
        shared::setActive(finalRewardBtn, true);
        shared::setActive(objComp, true);
    }
}

void SeasonalManager::count(int32_t& counter, int32_t goal, const engine::Ref<engine::Text>& label,
                            const engine::Ref<engine::GameObject>& button,
                            const engine::Ref<engine::GameObject>& mark, bool collected) {
    counter += 1;
    shared::setText(label, against(counter, goal));
    // Holds past the goal too, so the button is shown again at each count until the reward is
    // collected: the 2000th enemy shows it, and so does the 2001st.
    if (counter >= goal && !collected) {
        shared::setActive(button, true);
        shared::setActive(objComp, true);
        shared::setActive(mark, false);
    }
    showFinalWhenDue();
    savegame::save(*this);
}

void SeasonalManager::WTLEnemyCount() {
    count(enemyCount, kEnemyGoal, enemyCountText, enemyRewardBtn, obj1, enemyRewardCollected);
}
void SeasonalManager::WTLBossCount() {
    count(bossCount, kBossGoal, bossCountText, bossRewardBtn, obj2, bossRewardCollected);
}
void SeasonalManager::WTLRelicGobCount() {
    count(relicGobCount, kRelicGobGoal, relicGobCountText, relicGobRewardBtn, obj3, relicGobRewardCollected);
}

void SeasonalManager::WTLIconOpen() {
    // The flag keeps a repeated call from triggering "Open" again while the window is open.
    if (WTLPlayWindowOpen) return;
    shared::trigger(winterTerrorlandAnim, "Open");
    WTLPlayWindowOpen = true;
}

void SeasonalManager::WTLIconClose() {
    shared::trigger(winterTerrorlandAnim, "Close");
    WTLPlayWindowOpen = false;
}

void SeasonalManager::WTLObjToggle() {
    // The flag, not the animator, remembers which way the next press goes. It is not part of the
    // record.
    if (objMenuToggle) {
        shared::trigger(objMenuAnim, "Close");
        objMenuToggle = false;
    } else {
        shared::trigger(objMenuAnim, "Open");
        objMenuToggle = true;
    }
}

void SeasonalManager::WTLFinalRewardCollect() {
    shared::setActive(finalRewardBtn, false);
    // Set before the save below so that the record holds it; it also stops showFinalWhenDue from
    // bringing the button back at the next count.
    finalRewardCollected = true;
    shared::setActive(objMenu, false);
    // Member 1 frees its fourth outfit when it sees the reward collected.
    // Kept at once: a game stopped before the next count still knows the outfit is free.
    SaveSeasonalData();
}

void SeasonalManager::WTLDebug() {
    // Adding a whole goal reaches it from any count of zero or more: 150 bosses become 350 against
    // 200. The labels and the record are not touched here.
    enemyCount += kEnemyGoal;
    bossCount += kBossGoal;
    relicGobCount += kRelicGobGoal;
    shared::setActive(obj1, false);
    shared::setActive(obj2, false);
    shared::setActive(obj3, false);
    shared::setActive(enemyRewardBtn, true);
    shared::setActive(bossRewardBtn, true);
    shared::setActive(relicGobRewardBtn, true);
    if (allGoalsReached()) shared::setActive(finalRewardBtn, true);
}

void SeasonalManager::SaveSeasonalData() {
    savegame::save(*this, savegame::Durability::Durable);
}

void SeasonalManager::LoadSeasonalData() {
    // When nothing is loaded, the labels and objects stay as they are.
    if (!savegame::load(*this)) return;
    writeLabels();
    struct Objective {
        int32_t count, goal;
        bool collected;
        const engine::Ref<engine::GameObject>& mark;
        const engine::Ref<engine::GameObject>& button;
    };
    // Built after the load because count and collected are copies; mark and button refer to the
    // manager's own fields.
    const Objective objectives[] = {
        {enemyCount, kEnemyGoal, enemyRewardCollected, obj1, enemyRewardBtn},
        {bossCount, kBossGoal, bossRewardCollected, obj2, bossRewardBtn},
        {relicGobCount, kRelicGobGoal, relicGobRewardCollected, obj3, relicGobRewardBtn}};
    for (const Objective& o : objectives) {
        if (o.count >= o.goal && !o.collected) {
            shared::setActive(o.mark, false);
            shared::setActive(objComp, true);
            shared::setActive(o.button, true);
        }
    }
    showFinalWhenDue();
    for (const Objective& o : objectives) {
        // The loop above skips collected objectives, so their mark and button are hidden here in
        // case the scene shows them.
        if (!o.collected) continue;
        shared::setActive(o.mark, false);
        shared::setActive(o.button, false);
    }
    if (finalRewardCollected) {
        shared::setActive(finalRewardBtn, false);
    }
    // Needs all four rewards: with the final one taken and another still uncollected, the menu is
    // left as it is.
    if (allRewardsCollected()) shared::setActive(objMenu, false);
}

namespace {

// The fields of SaveSeasonal beside the manager's, listed once for both copies.
template <class Owner, class Record, class Copy> void eachSaved(Owner& s, Record& r, Copy copy) {
    copy(s.enemyCount, r.enemyCount);
    copy(s.bossCount, r.bossCount);
    copy(s.relicGobCount, r.relicGobCount);
    copy(s.enemyRewardCollected, r.enemyRewardCollected);
    copy(s.bossRewardCollected, r.bossRewardCollected);
    copy(s.relicGobRewardCollected, r.relicGobRewardCollected);
    copy(s.finalRewardCollected, r.finalRewardCollected);
}

} // namespace

SaveSeasonal savegame::SaveBinding<SeasonalManager>::toRecord(const SeasonalManager& s) {
    SaveSeasonal r;
    eachSaved(s, r, savegame::intoRecord);
    return r;
}

// Sets fields only; LoadSeasonalData brings the labels and objects into line afterwards.
void savegame::SaveBinding<SeasonalManager>::fromRecord(SeasonalManager& s, const SaveSeasonal& r) {
    eachSaved(s, r, savegame::intoOwner);
}

void SeasonalManager::describe(shared::Fields& f) const {
    f.add("WTLPlayWindowOpen", WTLPlayWindowOpen);
    f.add("objMenuToggle", objMenuToggle);
    f.add("enemyRewardCollected", enemyRewardCollected);
    f.add("bossRewardCollected", bossRewardCollected);
    f.add("relicGobRewardCollected", relicGobRewardCollected);
    f.add("finalRewardCollected", finalRewardCollected);
    f.add("enemyCount", enemyCount);
    f.add("bossCount", bossCount);
    f.add("relicGobCount", relicGobCount);
}
