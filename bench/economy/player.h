// The player of the economy bench: the headless game played through what a script has (taps at
// jittered spots, presses by name, time passing), and what it did written down for the curve.
//
// It taps five times a second over the fight and looks at the game every five seconds: it reads each
// prisoner's note (two seconds), taps the goblin and watches its advert, starts the road over at its
// end, and goes home when what its purses would buy raises the party's damage by a quarter. In town it
// spends everything, best value first (the most damage for the price in each currency), switches the
// portal on once the wizard is freed, takes the hunting mode that suits its damage, visits the
// gauntlet whenever it is open, and leads with each member in turn.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/headless.h"
#include "engine/world.h"

class CurrencyManager;
class PartyMember;

namespace economy_bench {

// What happened, for the curve and the targets.
struct Journal {
    struct Visit {
        double at, before, after; // the party's damage before and after shopping
        int bought;
    };
    struct StageVisit {
        int stage, mode, leader;
        // The stage's time less the player's pauses (a note read, an advert watched); the party's
        // strike as it lands (the third leader's factor in, against the first leader's tougher foes);
        // the health of the stage's regular enemies.
        double seconds, damage, enemyHealth;
    };
    struct Boss {
        double at, seconds;
        int stage, best;
    };
    std::vector<Visit> visits;
    std::vector<StageVisit> stages;
    std::vector<Boss> bosses;
    std::vector<double> progress; // purchases, unlocks, new best stages
    std::vector<double> purchases;
    double firstPurchase = -1;
    int homeByMenu = 0, homeByDread = 0, gauntlets = 0;
    std::vector<bool> runEndedByDread; // one a road run
};

struct Sample {
    double minute;
    int stage, best, mode;
    double damage, gold, essence, relics;
    int purchases;
    double bossMedian, dreadPeak;
    int byMenu, byDread, gauntlets;
    double goldEarned, essEarned; // lifetime
    // What the last quarter hour's pay of gold, and of essence, would buy, spent best value first: the
    // party's damage after against before.
    double goldBuys, essBuys;
};

double median(std::vector<double> v);

class Player {
  public:
    Player(const std::filesystem::path& dir, uint64_t seed, Journal& j, bool fresh = true);

    engine::World& world() { return *world_; }
    const Journal& journal() const { return j_; }
    double now() const { return clock0_ + world_->time(); }

    // Called as simulated time passes (the curve's samples).
    std::function<void()> onTime;
    // Out on the road, the player goes home only when the dread bar sends it, and lets the goblin by
    // (the experiments).
    bool stayOut = false;

    // The game quit and its files copied to `to`; then it goes on as after a restart.
    void snapshot(const std::filesystem::path& to);

    double partyDamage();
    // Everything affordable, best value first, in every open service; how many were bought.
    int shop(bool record = true);
    // What the purses would buy now: the party's damage after against before.
    double shoppingPays();
    // The same for purses of these sizes.
    double wouldBuy(double gold, double essence);

    // One outing: the gauntlet when it is open, else the road under the next leader in turn.
    void outing(double until);
    void road(int leader, double until);
    void gauntlet(double until);

    // `quarterHour`: the gold and essence earned over the last quarter hour.
    Sample sample(double minute, int purchases, double bossMedian, std::pair<double, double> quarterHour);

    // The experiments: the party's damage set outright, and a hunting mode chosen (0: none).
    void setPartyDamage(double d);
    void choose(int mode);

  private:
    struct WeaponChoice {
        int family, tier;
        double gain;
    };

    void open(bool fresh);
    template <class T> T& the();
    CurrencyManager& cm();
    PartyMember& member(int n);
    bool rescued(int n);
    bool press(const std::string& handler);
    void tapFight();
    void watchBosses();
    bool look();
    void settings();
    void portalOn();
    void pickMode();
    double weaponDamage(int family);
    std::optional<WeaponChoice> bestWeapon(double gold);
    int weapons();
    int essenceUpgrades();
    int relicDevice();
    int armorer();

    std::filesystem::path dir_;
    uint64_t seed_;
    Journal& j_;
    std::mt19937 jitter_;
    std::optional<engine::World> world_;
    std::optional<engine::HeadlessRunner> run_;
    double clock0_ = 0;
    int restarts_ = 0;
    int leader_ = 0;
    double bossSince_ = -1;
    double enemyHealth_ = 0; // the toughest regular enemy met in this stage
    double dreadPeak_ = 0;
    std::vector<std::pair<int, int>> plannedWeapons_;
};

} // namespace economy_bench
