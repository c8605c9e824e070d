/*
 * Shows the game's running totals as text and slides their panel in and out. onFrameEnd gathers
 * the values from their owners into one table, compares each with what its label last showed, and
 * rewrites only the labels that changed. BGOpen and BGClose merely move the panel, so the labels
 * stay current while it is closed. Nothing here changes a total.
 */
#include "meta/game_stats_manager.h"

#include <optional>

#include "economy/run_state.h"
#include "economy/stage_manager.h"
#include "economy/tally.h"
#include "economy/wallet.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"
#include "shared/wiring.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_purchase_manager.h"

#ifndef RELIC_VERSION
// Stands in when the build defines no version; the label then reads "Build 0.0.0".
#define RELIC_VERSION "0.0.0"
#endif

std::string applicationVersion() { return RELIC_VERSION; }

void GameStatsManager::onStart() {
    shared::expectWired(*this, "GameStatsManager",
                        {{"SM", bool(SM)},
                         {"SC", bool(SC)},
                         {"RU", bool(RU)},
                         {"WPM", bool(WPM)},
                         {"MUB", bool(MUB)},
                         {"sfx", bool(sfx)}});
    BGOpened = false;
    version = applicationVersion();
    shared::setText(gameVersion, "Build " + version);
}

void GameStatsManager::onFrameEnd() {
    const Wallet& w = walletOf(world());
    const Tally& t = tallyOf(world());
    using Total = std::optional<int32_t>;
    // Each peer looked up once a frame.
    const StageManager* sm = SM.get();
    const WeaponPurchaseManager* wpm = WPM.get();
    const MobUpgradeButton* mub = MUB.get();
    const RelicUpgrades* ru = RU.get();
    const RunState* sc = SC.get();
    // A missing owner gives an empty value instead of zero, which the loop below skips, so the
    // label keeps its text.
    auto of = [](const auto* owner, auto field) { return owner ? Total(owner->*field) : std::nullopt; };
    auto run = [&](size_t i) { return sc ? Total(sc->mobScore[i]) : std::nullopt; };
    // A row's position is its key into drawn_ and drawnOnce_, so rows must not be added
    // conditionally or change places between frames. More than kTotals rows will not compile.
    const std::pair<const engine::Ref<engine::Text>*, Total> totals[kTotals] = {
        {&enemyKilledScore, t.killCountScore},
        {&bossDefeatedScore, t.bossKillCount},
        {&wavesCompScore, t.waveScore},
        {&highestWaveScore, of(sm, &StageManager::highestStageShown)},
        {&weaponsPurScore, of(wpm, &WeaponPurchaseManager::weaponScore)},
        {&mobUpgradesScore, of(mub, &MobUpgradeButton::upgradeScore)},
        {&relicsUpgradeScore, of(ru, &RelicUpgrades::relicUpgradeScore)},
        {&tapsScore, t.tapScore},
        {&relicGobScore, w.relicGoblinScore},
        {&mobScore[0], run(0)},
        {&mobScore[1], run(1)},
        {&mobScore[2], run(2)},
        {&mobScore[3], run(3)},
        {&mobScore[4], run(4)},
        {&RTTScoreText, of(sc, &RunState::RTTScore)},
        {&relicScore, w.relicScore},
        {&goldScore, w.goldScore},
        {&essScore, w.essScore},
        {&BOMScore, t.BOMScore},
    };
    for (size_t i = 0; i < kTotals; ++i) {
        const auto& [label, value] = totals[i];
        // The flag matters for a first value of 0: drawn_ also starts at 0, and without drawnOnce_
        // the label would never be written.
        if (!value || (drawnOnce_[i] && drawn_[i] == *value)) continue;
        drawn_[i] = *value;
        drawnOnce_[i] = true;
        shared::setText(*label, std::to_string(*value));
    }
}

void GameStatsManager::BGOpen() {
    // A second press while open neither sounds nor triggers; BGClose has no such guard.
    if (BGOpened) return;
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(BGAnim, "open");
    BGOpened = true;
}

void GameStatsManager::BGClose() {
    if (sfx) sfx->PageButtonClickSound();
    shared::trigger(BGAnim, "close");
    BGOpened = false;
}

void GameStatsManager::describe(shared::Fields& f) const {
    f.add("BGOpened", BGOpened);
    f.add("version", version);
}
