// The weapon prices against what a steady first run earns: a first trip down the road, tapping five
// times a second, to the end of the road. Its pay decides whether the catalogue keeps its promises: a
// first weapon after the first run or two, something new after most runs of the first hour, the last
// tiers only after many hours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "../engine/fixture.h"
#include "combat/mob.h"
#include "economy/currency_manager.h"
#include "scenes/weapon_catalogue.h"
#include "town_game.h"

namespace {

using towntest::TownGame;

TEST(EconomyPacing, ASteadyFirstRunPaysForTheFirstWeaponAndTheLastTiersAreFarOff) {
    enginetest::ScratchDir scratch{"pacing"};
    TownGame g(scratch.path);
    const double start = g.world.time();
    g.play(1);
    ASSERT_TRUE(g.playUntil([&] { return g.the<Mob>().endOfTheRoadCheck; }, 3600)) << "the road's end";
    const double runSeconds = g.world.time() - start;
    const double gold = g.the<CurrencyManager>().wallet().currentGold;
    std::cout << "A steady first run: " << runSeconds << " s to the end of the road, " << gold << " gold\n";

    const auto& tiers = scenes::weaponCatalogue();
    EXPECT_GE(2 * gold, tiers[0].cost) << "a first weapon after the first run or two";
    // The first hour's runs, at the first run's pay (no bonus yet), buy something new after most of
    // them: weapons bought cheapest first, at least three for every four runs.
    std::vector<double> prices;
    for (const auto& t : tiers)
        prices.insert(prices.end(), 5, t.cost);
    std::sort(prices.begin(), prices.end());
    const double runs = std::floor(3600.0 / runSeconds);
    double left = runs * gold;
    int bought = 0;
    for (double p : prices) {
        if (p > left) break;
        left -= p;
        ++bought;
    }
    EXPECT_GE(bought, 0.75 * runs) << runs << " runs in the first hour";
    EXPECT_GE(tiers[17].cost, 50 * gold) << "the last tier waits many hours";
    for (size_t k = 1; k < tiers.size(); ++k)
        EXPECT_GT(tiers[k].cost, tiers[k - 1].cost) << "tier " << k + 1;
}

} // namespace
