/*
 * Shows lifetime totals on a sliding panel and writes the build label at start. At each frame's
 * end the wallet and tally are read again, whether or not the panel is open, and a label is
 * rewritten only when its number changed.
 */
#include "economy/game_stats_manager.h"

#include "economy/tally.h"
#include "economy/wallet.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

#ifndef RELIC_VERSION
#define RELIC_VERSION "0.0.0"
#endif

std::string applicationVersion() { return RELIC_VERSION; }

void GameStatsManager::onStart() {
    BGOpened = false;
    version = applicationVersion();
    shared::setText(gameVersion, "Build " + version);
}

void GameStatsManager::onFrameEnd() {
    const Wallet& w = walletOf(world());
    const Tally& t = tallyOf(world());
    // Row i pairs with drawn_[i], and the loop runs to drawn_'s size, so a new row needs that
    // array enlarged too.
    const std::pair<const engine::Ref<engine::Text>*, int32_t> totals[] = {
        {&enemyKilledScore, t.killCountScore}, {&bossDefeatedScore, t.bossKillCount}, {&wavesCompScore, t.waveScore},
        {&tapsScore, t.tapScore},              {&relicGobScore, w.relicGoblinScore},  {&relicScore, w.relicScore},
        {&goldScore, w.goldScore},             {&essScore, w.essScore},               {&BOMScore, t.BOMScore},
    };
    for (size_t i = 0; i < drawn_.size(); ++i) {
        const auto& [label, value] = totals[i];
        // drawn_ starts at zeros, so without drawnOnce_ a total of 0 would look already written.
        if (drawnOnce_ && drawn_[i] == value) continue;
        drawn_[i] = value;
        shared::setText(*label, std::to_string(value));
    }
    drawnOnce_ = true;
}

void GameStatsManager::BGOpen() {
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
