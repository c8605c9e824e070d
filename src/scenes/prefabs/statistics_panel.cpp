#include "scenes/prefabs/road_prefabs.h"

#include <string>

#include "meta/game_stats_manager.h"
#include "scenes/ui_kit.h"

namespace prefabs {

namespace palette = scenes::ui::palette;

// The statistics panel of the road display: a row per lifetime total, each label written by the
// owner of its counter, the build label and Close. The town puts it on its panel stack.
void buildStatistics(engine::World& w, engine::GameObject& hud, GameStatsManager& gsm, Hud& h) {
    auto& panel = scenes::ui::panel(w, hud, "Statistics", {360, 640}, {640, 1000}, "Statistics");
    gsm.BGAnim = &scenes::ui::animatePanel(panel, {"open", "close", {-800, 0}, false});
    h.statsPanel = &panel;
    // The label of each row: a field of the panel, or member N's run count.
    struct Row {
        const char* caption;
        engine::Ref<engine::Text> GameStatsManager::*label = nullptr;
        int leader = 0;
    };
    static const Row kRows[] = {
        {"Enemies defeated", &GameStatsManager::enemyKilledScore},
        {"Bosses defeated", &GameStatsManager::bossDefeatedScore},
        {"Stages completed", &GameStatsManager::wavesCompScore},
        {"Highest stage", &GameStatsManager::highestWaveScore},
        {"Weapons bought", &GameStatsManager::weaponsPurScore},
        {"Upgrades bought", &GameStatsManager::mobUpgradesScore},
        {"Relic upgrades", &GameStatsManager::relicsUpgradeScore},
        {"Taps", &GameStatsManager::tapsScore},
        {"Relic goblins", &GameStatsManager::relicGobScore},
        {"Runs led by member 1", nullptr, 1},
        {"Runs led by member 2", nullptr, 2},
        {"Runs led by member 3", nullptr, 3},
        {"Runs led by member 4", nullptr, 4},
        {"Runs led by member 5", nullptr, 5},
        {"Returns to town", &GameStatsManager::RTTScoreText},
        {"Relics earned", &GameStatsManager::relicScore},
        {"Gold earned", &GameStatsManager::goldScore},
        {"Essence earned", &GameStatsManager::essScore},
        {"Gauntlet bosses", &GameStatsManager::BOMScore},
    };
    float y = 140 + scenes::ui::kTitleBand + 12;
    for (const Row& r : kRows) {
        std::string key = r.caption;
        for (char& ch : key)
            if (ch == ' ') ch = '_';
        scenes::ui::label(w, panel, key, r.caption, {260, y}, {380, 40}, 24).align = engine::Align::Left;
        engine::Ref<engine::Text>& label = r.label ? gsm.*r.label : gsm.mobScore[static_cast<size_t>(r.leader - 1)];
        label = &scenes::ui::label(w, panel, key + "_Value", "0", {560, y}, {160, 40}, 24, palette::kGold);
        y += 40;
    }
    gsm.gameVersion = &scenes::ui::label(w, panel, "Version", "", {360, 1030}, {400, 30}, 20);
    scenes::ui::bind(w, panel, {"Close", {360, 1080}, {200, 70}, palette::kClose, "Close"}, "BGClose", gsm,
                     &GameStatsManager::BGClose);
}

} // namespace prefabs
