// The weapon prices against what a steady first run earns: a first trip down the road, tapping five
// times a second, until the dread bar sends the new party home at a boss it cannot fell in time. Its
// pay decides whether the catalogue keeps its promises: a first weapon from the first stage's gold,
// the cheap tiers within the first run, and the last tier only after many hours of deeper stages and
// hunting modes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "../engine/fixture.h"
#include "economy/currency_manager.h"
#include "economy/stage_manager.h"
#include "scenes/weapon_catalogue.h"
#include "town_game.h"

namespace {

using towntest::TownGame;

TEST(EconomyPacing, ASteadyFirstRunPaysForTheFirstWeaponsAndTheLastTiersAreFarOff) {
    enginetest::ScratchDir scratch{"pacing"};
    TownGame g(scratch.path);
    const double start = g.world.time();
    g.play(1);
    auto& cm = g.the<CurrencyManager>();
    ASSERT_TRUE(g.playUntil([&] { return g.the<StageManager>().stageNum >= 2; }, 600)) << "the first exit";
    const double firstStage = cm.wallet().currentGold;
    ASSERT_TRUE(g.playUntil([&] { return g.world.activeSceneName() == "InTown"; }, 3600)) << "sent home";
    const double runSeconds = g.world.time() - start;
    const double gold = cm.wallet().currentGold;
    std::cout << "A steady first run: home after " << runSeconds << " s at stage " << g.the<StageManager>().highestStage
              << ", " << firstStage << " gold after the first stage, " << gold << " in all\n";

    const auto& tiers = scenes::weaponCatalogue();
    EXPECT_GE(firstStage, tiers[0].cost) << "a first weapon from the first stage's gold";
    // The whole run buys the first tier for every member and the next few, cheapest first.
    std::vector<double> prices;
    for (const auto& t : tiers)
        prices.insert(prices.end(), 5, t.cost);
    std::sort(prices.begin(), prices.end());
    double left = gold;
    int bought = 0;
    for (double p : prices) {
        if (p > left) break;
        left -= p;
        ++bought;
    }
    EXPECT_GE(bought, 5) << "a weapon for every member from the first run";
    EXPECT_LE(bought, 15) << "but not the middle tiers";
    EXPECT_GE(tiers[17].cost, 1000 * gold) << "the last tier waits many hours";
    for (size_t k = 1; k < tiers.size(); ++k) {
        EXPECT_GT(tiers[k].cost, tiers[k - 1].cost) << "tier " << k + 1;
        // Each tier strikes well above the last, so the next one is always worth its price.
        EXPECT_GE(tiers[k].damage, 1.3 * tiers[k - 1].damage) << "tier " << k + 1;
    }
}

} // namespace
