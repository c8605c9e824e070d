/*
 * Turns running counts into reward steps that a player collects one by one, and keeps the menu's
 * texts, buttons and icons in line with them. The wording and thresholds sit in constant tables,
 * and the public lookups check their numbers before indexing those. Each update snapshots what the
 * display depends on and stops if nothing moved; otherwise it refreshes texts, sets earned flags
 * and then lights the buttons of uncollected steps. Collecting a step updates level and flag
 * first, then saves them, then pays the relics. Saving and loading share one walk over the fields,
 * while earned flags are worked out afresh from the counts.
 */
#include "meta/acheivement_manager.h"

#include <cstring>

#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/outfits_owned.h"
#include "economy/run_state.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/party.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/armorer_manager.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_purchase_manager.h"

namespace {

// One achievement's ladder: the targets shown, its task text around the target (the first step's
// ending, then the others'), and the count that earns a step where it is not the target shown (0:
// the target earns it).
struct Ladder {
    std::array<int32_t, 7> shown;
    const char* before;
    const char* afterOne;
    const char* afterMany;
    // Indexed like `shown`; entries left out are zero, so a ladder that gives no override is
    // earned at its shown targets.
    std::array<int32_t, 7> earnedOverride{};

    // `step` counts from 0 here, unlike the 1-based steps elsewhere. For the third ladder,
    // earnedAt(1) is 10 from `shown`, while earnedAt(2) is 25 from the override.
    int32_t earnedAt(size_t step) const {
        return earnedOverride[step] != 0 ? earnedOverride[step] : shown[step];
    }
};

// Opens the colour around the number; the closing half starts every `afterOne` and `afterMany`, so
// a new ladder's endings must carry it too.
constexpr const char* kRed = "<color=#951717>";

// Row order is the achievement number minus one and must match the order of counters(). The fourth
// row's trailing zeros are filler: any count from 0 up would earn them, so loops have to stop at
// steps(4), which is 3.
constexpr std::array<Ladder, AcheivementManager::kAchievements> kLadders = {{
    {{50, 200, 500, 1000, 2500, 5000, 10000}, "Kill ", "</color> enemies", "</color> enemies"},
    {{1, 10, 20, 50, 100, 200, 400}, "Defeat ", "</color> boss", "</color> bosses"},
    // The third step shows 20 but is earned at 25.
    {{5, 10, 20, 50, 75, 100, 125}, "Upgrade mob members ", "</color> times", "</color> times", {0, 0, 25}},
    {{1, 5, 10, 0, 0, 0, 0}, "Upgrade ", "</color> relic", "</color> relics"},
    {{1, 5, 10, 25, 50, 75, 100}, "Collect relics from the Relic Goblin ", "</color> time", "</color> times"},
    {{2000, 10000, 50000, 100000, 250000, 500000, 1000000}, "Tap ", "</color> times", "</color> times"},
    {{5, 25, 75, 100, 200, 500, 800}, "Complete ", "</color> waves", "</color> waves"},
    {{1, 5, 10, 20, 30, 40, 50}, "Purchase ", "</color> weapon", "</color> weapons"},
    {{10, 20, 30, 40, 50, 75, 100},
     "Defeat ",
     "</color> bosses at the Bridge of Malevolence",
     "</color> bosses at the Bridge of Malevolence"},
}};

// The reward texts: one ladder for every seven-step achievement, and the fourth's own.
constexpr std::array<const char*, 7> kRewardTexts = {"+1", "+5", "+10", "+25", "+50", "+75", "+100"};
constexpr std::array<const char*, 3> kAch4RewardTexts = {"+50", "+100", "+200"};

// The gauntlet's achievement, which DebugAch leaves alone. Its steps are earned from their count on,
// as every other ladder's: earned only at exactly 10, 20 … a step passed in the game closed or not
// collected before the next boss fell was lost for good, since earned flags are not saved.
constexpr int kGauntletAchievement = 9;

// Checks the step only. steps() answers 7 for any number but 4, so callers must range-check the
// achievement themselves.
bool namesStep(int achievement, int step) {
    return step >= 1 && step <= AcheivementManager::steps(achievement);
}

// Turns a 1-based number into an index. `n` must be at least 1: 0 would become -1 and wrap to the
// largest size_t.
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}

} // namespace

int32_t AcheivementManager::target(int achievement, int step) {
    if (achievement < 1 || achievement > kAchievements || !namesStep(achievement, step)) return 0;
    return kLadders[at(achievement)].shown[at(step)];
}

// The step, not the number, picks the ending: achievement 2 reads "Defeat 1 boss" at step 1 and
// "Defeat 10 bosses" at step 2. Numbers outside the ladders give an empty string.
std::string AcheivementManager::taskText(int achievement, int step) {
    if (achievement < 1 || achievement > kAchievements || !namesStep(achievement, step)) return {};
    const Ladder& l = kLadders[at(achievement)];
    return std::string(l.before) + kRed + std::to_string(l.shown[at(step)]) +
           (step == 1 ? l.afterOne : l.afterMany);
}

std::string AcheivementManager::rewardText(int achievement, int step) {
    if (achievement < 1 || achievement > kAchievements || !namesStep(achievement, step)) return {};
    return achievement == 4 ? kAch4RewardTexts[at(step)] : kRewardTexts[at(step)];
}

std::string AcheivementManager::collectName(int achievement, int step) {
    return shared::numberedName("CollectAch" + std::to_string(achievement) + "_", step);
}

// Does no range check, so both numbers must already name a real step. Without a kill-count
// manager, achievement 1 has nothing earned.
bool AcheivementManager::earned(int achievement, int step) const {
    if (achievement == 1) return KCM && KCM->ach1Earned[at(step)];
    return achEarned[at(achievement)][at(step)];
}

int32_t AcheivementManager::counter(int achievement) const {
    if (achievement < 1 || achievement > kAchievements) return 0;
    return counters()[at(achievement)];
}

// The order of the returned list is the achievement order. Achievement 2's count is read whether
// or not any peer is wired; the others fall back to 0 without theirs.
AcheivementManager::PerAchievement<int32_t> AcheivementManager::counters() const {
    // The kill-count manager and the scene changer keep their counts in the world's tally; each peer
    // is looked up once.
    const Tally& t = tally();
    const bool kills = bool(KCM), runs = bool(SC);
    const MobUpgradeButton* mub = MUB.get();
    const RelicUpgrades* ru = RU.get();
    const CurrencyManager* cm = CM.get();
    const WeaponPurchaseManager* wpm = WPM.get();
    return {kills ? t.killCountScore : 0,
            t.bossKillCount,
            mub ? mub->upgradeScore : 0,
            ru ? ru->relicUpgradeScore : 0,
            cm ? cm->wallet().relicGoblinScore : 0,
            kills ? t.tapScore : 0,
            runs ? t.waveScore : 0,
            wpm ? wpm->weaponScore : 0,
            runs ? t.BOMScore : 0};
}

void AcheivementManager::onStart() {
    shared::expectWired(*this, "AcheivementManager",
                        {{"CM", bool(CM)},
                         {"KCM", bool(KCM)},
                         {"MUB", bool(MUB)},
                         {"RU", bool(RU)},
                         {"SC", bool(SC)},
                         {"WPM", bool(WPM)},
                         {"sfx", bool(sfx)}});
    menuOpened = false;
}

void AcheivementManager::grantOutfits() {
    OutfitsOwned* outfits = world().the<OutfitsOwned>();
    if (!outfits) return;
    // Assigned both ways, so an outfit is withdrawn again once its collected flag is cleared.
    for (int m = 1; m <= OutfitsOwned::kMembers; ++m)
        outfits->thirdOutfitFree[static_cast<size_t>(m - 1)] = collected(ArmorerManager::outfit3Achievement(m), 7);
}

void AcheivementManager::look(Looked& l) const {
    // Clearing first also leaves `killsEarned` all false when there is no kill-count manager. This
    // and the byte compare need Looked to stay trivially copyable: a string or Ref member would
    // break both.
    std::memset(&l, 0, sizeof l);
    l.sceneLoads = world().sceneLoads();
    l.counts = counters();
    l.levels = achLevel;
    l.values = achValue;
    l.collected = achCollected;
    l.earned = achEarned;
    if (KCM) l.killsEarned = KCM->ach1Earned;
}

void AcheivementManager::onUpdate() {
    // Runs before the early return because the outfit flags live in another object and are not
    // part of the snapshot.
    grantOutfits();
    Looked now;
    look(now);
    if (lookedOnce_ && std::memcmp(&now, &looked_, sizeof now) == 0) return;
    for (int n = 1; n <= kAchievements; ++n) {
        showLevel(n);
        // Achievement 1 is skipped, its flags being kept elsewhere. The rest reuse the counts
        // already in the snapshot, since counter() would gather all nine for each call.
        if (n > 1) earnSteps(n, now.counts[at(n)]);
        for (int k = 1; k <= steps(n); ++k)
            if (collectable(n, k)) {
                // This pass only switches buttons on; CollectAch and the completed branch of
                // showLevel switch them off. Earning must come first, or a step reached this frame
                // would not light up.
                shared::setActive(achBtn[at(n)][at(k)], true);
                shared::setActive(achNotification[at(n)][at(k)], true);
            }
    }
    // Looks again because the pass itself wrote targets and earned flags. Keeping `now` instead
    // would make those writes look like a change and repeat the pass next frame.
    look(looked_);
    lookedOnce_ = true;
}

void AcheivementManager::showLevel(int n) {
    const int32_t level = achLevel[at(n)];
    if (level >= 1 && level <= steps(n)) {
        achValue[at(n)] = target(n, level);
        Shown& shown = shown_[at(n)];
        // Resetting the whole entry also empties `taskOn` and `rewardOn`, which is what makes
        // `write` below put the new level's texts on labels it has already served.
        if (shown.level != level) shown = {level, taskText(n, level), rewardText(n, level), {}, {}};
        // Written once to each label the level is shown on (a town built again brings new ones).
        auto write = [](const engine::Ref<engine::Text>& label, engine::Ref<engine::Text>& on, const std::string& text) {
            if (!label || on.sameTarget(label)) return;
            if (label->text != text) label->text = text;
            on = label;
        };
        write(achText[at(n)], shown.taskOn, shown.task);
        write(achRelicText[at(n)], shown.rewardOn, shown.reward);
    } else if (level == completeLevel(n)) {
        for (int k = 1; k <= steps(n); ++k) {
            shared::setActive(achBtn[at(n)][at(k)], false);
            shared::setActive(achNotification[at(n)][at(k)], false);
        }
        showCompleted(n, true);
    }
}

void AcheivementManager::earnSteps(int n, int32_t count) {
    auto& flags = achEarned[at(n)];
    const Ladder& l = kLadders[at(n)];
    for (int k = 1; k <= steps(n); ++k) {
        // Stopping at the first step not reached relies on thresholds that rise. With 22 mob
        // upgrades, steps 1 and 2 (5 and 10) are earned and the loop ends at step 3, which needs
        // 25. Flags are only ever set here, not cleared.
        if (count < l.earnedAt(at(k))) break;
        flags[at(k)] = true;
    }
}

void AcheivementManager::showCompleted(int n, bool complete) {
    shared::setActive(achRelicIcon[at(n)], !complete);
    shared::setActive(achRelicIconMax[at(n)], complete);
    shared::setActive(achTextActive[at(n)], !complete);
    shared::setActive(achTextComplete[at(n)], complete);
}

void AcheivementManager::CollectAch(int n, int k) {
    if (n < 1 || n > kAchievements || !namesStep(n, k)) return;
    // Achievement 1's texts move on at once; the others change when the next update sees the new
    // level. The last step is left out because no text follows it.
    if (n == 1 && k < steps(n)) {
        shared::setText(achText[at(n)], taskText(n, k + 1));
        shared::setText(achRelicText[at(n)], rewardText(n, k + 1));
    }
    shared::setActive(achBtn[at(n)][at(k)], false);
    shared::setActive(achNotification[at(n)][at(k)], false);
    // Collecting the last step gives the completed level: step 3 of achievement 4 makes 4, step 7
    // of another makes 8.
    achLevel[at(n)] = k + 1;
    achCollected[at(n)][at(k)] = true;
    grantOutfits();
    if (k == steps(n)) showCompleted(n, true);
    // Level and flag are both in the record, so the save has to come after they are set.
    SaveAcheivementData();
    if (CM) {
        if (n == 4)
            CM->Ach4Relic(k);
        else
            CM->AchRelic(k);
    }
    if (sfx) sfx->AchievementSound();
}

void AcheivementManager::MenuOpen() {
    if (menuOpened) return;
    if (sfx) sfx->LeaderSelectSound();
    shared::trigger(menuAnim, "open");
    menuOpened = true;
}

void AcheivementManager::MenuClose() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(menuAnim, "close");
    menuOpened = false;
}

// The completed look is undone here because showLevel only writes texts for an unfinished level.
// Earned flags stay, so steps already earned become collectable again.
void AcheivementManager::DeleteAchLevelDebug() {
    for (int n = 1; n <= kAchievements; ++n) {
        achLevel[at(n)] = 1;
        achCollected[at(n)].fill(false);
        showCompleted(n, false);
    }
}

// Earned flags follow at the next update: from 0, a count of 10 earns achievement 2's first two
// steps (1 and 10).
void AcheivementManager::BossKillCountDebug() {
    tally().bossKillCount += 10;
}

// Sets only the last step's flag, step 3 for achievement 4 and step 7 for the others; levels and
// texts stay put. The third outfits follow at the next update.
void AcheivementManager::DebugAch() {
    for (int n = 1; n <= kAchievements; ++n)
        if (n != kGauntletAchievement) achCollected[at(n)][at(steps(n))] = true;
}

namespace {
// Serves both directions: `copy` gets the manager's field first and the record's second, and
// decides which is written. A saved field added here is covered both ways. Owner is deduced so
// that saving can pass a const manager.
template <class Owner, class Record, class Copy> void eachSaved(Owner& AM, Record& r, Copy copy) {
    copy(AM.tally().bossKillCount, r.bossKillCount);
    for (size_t n = 0; n < AcheivementManager::kAchievements; ++n) {
        // The fourth achievement's file has three steps; the others of its row stay as they are.
        const auto steps = static_cast<size_t>(AcheivementManager::steps(static_cast<int>(n) + 1));
        for (size_t k = 0; k < steps; ++k) copy(AM.achCollected[n][k], r.achCollected[n][k]);
        copy(AM.achLevel[n], r.achLevel[n]);
    }
}
} // namespace

SaveAcheivements savegame::SaveBinding<AcheivementManager>::toRecord(const AcheivementManager& AM) {
    SaveAcheivements r;
    eachSaved(AM, r, savegame::intoRecord);
    return r;
}

void savegame::SaveBinding<AcheivementManager>::fromRecord(AcheivementManager& AM,
                                                           const SaveAcheivements& r) {
    eachSaved(AM, r, savegame::intoOwner);
}

void AcheivementManager::SaveAcheivementData() {
    savegame::save(*this, savegame::Durability::Durable);
}

// Outfits are granted straight from the loaded flags; texts and buttons wait for the next update,
// which notices changed levels or flags.
void AcheivementManager::LoadAcheivementData() {
    savegame::load(*this);
    grantOutfits();
}

void AcheivementManager::describe(shared::Fields& f) const {
    f.add("menuOpened", menuOpened);
    f.add("bossKillCount", tally().bossKillCount);
    for (int n = 1; n <= kAchievements; ++n) {
        const std::string ach = "ach" + std::to_string(n);
        f.add(ach + "Value", achValue[at(n)]);
        f.add(ach + "level", achLevel[at(n)]);
        for (int k = 1; k <= steps(n); ++k)
            f.add(shared::numberedName(ach + "_", k, "Collected"), achCollected[at(n)][at(k)]);
        if (n > 1)
            for (int k = 1; k <= steps(n); ++k)
                f.add(shared::numberedName(ach + "_", k, "Earned"), achEarned[at(n)][at(k)]);
    }
}
