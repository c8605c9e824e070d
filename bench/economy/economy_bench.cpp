// The economy over the first hours of a game: a player (player.h) plays the headless game for three
// simulated hours on each seed, and the bench prints the curve every five minutes and whether the
// pacing keeps its promises. Beside the curve: each leader alone for twenty minutes from the game as it
// stood at the first hour, and each hunting mode for ten minutes at a range of damage, from the game
// as it stood at ninety minutes.
//
//   relic_economy [--hours H] [--every MINUTES] [--seeds S ...] [--curve-only]
//
// Exits 1 when a target is missed.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/currency_manager.h"
#include "economy/stage_manager.h"
#include "player.h"
#include "runs/scene_change.h"
#include "scenes/weapon_catalogue.h"
#include "town/weapon_purchase_manager.h"

namespace {

namespace fs = std::filesystem;
using economy_bench::Journal;
using economy_bench::median;
using economy_bench::Player;
using economy_bench::Sample;

struct Earned {
    double gold = 0, essence = 0, relics = 0;
};

struct SeedRun {
    uint64_t seed = 0;
    Journal j;
    std::vector<Sample> samples;
    std::array<Earned, 5> leaders{};
    bool leadersMeasured = false;
    // Per party damage tried: the gold a minute of each hunting mode, 0 to 5.
    std::vector<std::pair<double, std::array<double, 6>>> modes;
    // The stages those runs cleared, by hunting mode, one list per damage tried.
    std::array<std::vector<std::vector<Journal::StageVisit>>, 6> modeStages;
    double topTierAt = -1; // when the eighteenth tier was first bought
    double goldHeld = 0, goldLastHour = 0;
};

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("relic-economy-" + std::to_string(::getpid()) + "-" + name);
}

Earned held(engine::World& w) {
    CurrencyManager* c = w.findObjectOfType<CurrencyManager>();
    return c ? Earned{c->wallet().currentGold, c->wallet().currentEssence, c->wallet().currentRelic} : Earned{};
}

// A player from a copy of the snapshot, out on the road until the dread bar sends it home, nothing
// spent: `play` gets it and returns what it earned.
template <class Play> Earned fromSnapshot(const fs::path& snap, uint64_t seed, Play play, Journal* kept = nullptr) {
    const fs::path dir = scratch("experiment");
    fs::remove_all(dir);
    fs::copy(snap, dir, fs::copy_options::recursive);
    Journal j;
    Earned e;
    {
        Player q(dir, seed, j, false);
        q.stayOut = true;
        e = play(q);
    }
    fs::remove_all(dir);
    if (kept) *kept = std::move(j);
    return e;
}

// Each leader alone for twenty minutes of road from the snapshot.
void measureLeaders(SeedRun& r, const fs::path& snap) {
    for (int leader = 1; leader <= 5; ++leader)
        r.leaders[static_cast<size_t>(leader - 1)] = fromSnapshot(snap, r.seed, [&](Player& q) {
            const Earned before = held(q.world());
            const double until = q.now() + 1200;
            while (q.now() < until)
                q.road(leader, until);
            const Earned after = held(q.world());
            return Earned{after.gold - before.gold, after.essence - before.essence, after.relics - before.relics};
        });
    r.leadersMeasured = true;
}

// Each hunting mode for ten minutes of road at a range of damage, from the snapshot: gold a minute.
// The damage steps by a factor of √2 from a sixteenth of a regular enemy's health at the best stage to
// sixteen times it: a mode is the best while its bosses, and not the next mode's, fall before the
// dread bar fills, a band narrower than a doubling of damage.
void measureModes(SeedRun& r, const fs::path& snap, int best) {
    const double hp = 18.0 * std::sqrt(std::max(1.0, best - 1.0));
    for (double d = hp / 16; d <= hp * 16 * 1.01; d *= std::sqrt(2.0)) {
        std::array<double, 6> perMinute{};
        for (size_t mode = 0; mode <= 5; ++mode) {
            Journal j;
            perMinute[mode] = fromSnapshot(
                                  snap, r.seed,
                                  [&](Player& q) {
                                      q.choose(static_cast<int>(mode));
                                      const double gold = held(q.world()).gold;
                                      const double start = q.now(), until = start + 600;
                                      while (q.now() < until) {
                                          q.setPartyDamage(d);
                                          q.road(1, until);
                                      }
                                      return Earned{(held(q.world()).gold - gold) / ((q.now() - start) / 60), 0, 0};
                                  },
                                  &j)
                                  .gold;
            r.modeStages[mode].push_back(j.stages);
        }
        r.modes.push_back({d, perMinute});
    }
}

SeedRun play(uint64_t seed, double hours, double every, bool experiments) {
    SeedRun r;
    r.seed = seed;
    const fs::path dir = scratch("game");
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        Player p(dir, seed, r.j);
        double nextSample = every * 60;
        size_t purchasesSeen = 0, bossesSeen = 0;
        p.onTime = [&] {
            while (p.now() >= nextSample) {
                std::vector<double> times;
                for (size_t i = bossesSeen; i < r.j.bosses.size(); ++i)
                    times.push_back(r.j.bosses[i].seconds);
                bossesSeen = r.j.bosses.size();
                const int bought = static_cast<int>(r.j.purchases.size() - purchasesSeen);
                purchasesSeen = r.j.purchases.size();
                // What the last quarter hour paid (from the start, for the first samples).
                CurrencyManager& c = *p.world().findObjectOfType<CurrencyManager>();
                const size_t n = r.samples.size();
                const double g0 = n >= 3 ? r.samples[n - 3].goldEarned : 0, e0 = n >= 3 ? r.samples[n - 3].essEarned : 0;
                r.samples.push_back(p.sample(nextSample / 60, bought, median(times), {c.wallet().goldScore - g0, c.wallet().essScore - e0}));
                nextSample += every * 60;
            }
        };
        bool snapped = false, modesSnapped = false, unlocked = false;
        const fs::path snap = scratch("snapshot"), modeSnap = scratch("modes");
        int modeBest = 0;
        double goldAtTwoHours = -1;
        while (p.now() < hours * 3600) {
            p.shop();
            if (r.topTierAt < 0)
                if (auto* wpm = p.world().findObjectOfType<WeaponPurchaseManager>())
                    for (int f = 1; f <= 5; ++f)
                        if (wpm->owns(f, 18)) r.topTierAt = p.now();
            SceneChange* sc = p.world().findObjectOfType<SceneChange>();
            if (sc && sc->huntingModeUnlocked && !unlocked) {
                unlocked = true;
                r.j.progress.push_back(p.now());
            }
            if (experiments && !snapped && p.now() >= 3600) {
                p.snapshot(snap);
                snapped = true;
            }
            if (experiments && !modesSnapped && unlocked && p.now() >= 5400) {
                modeBest = p.world().findObjectOfType<StageManager>()->highestStage;
                p.snapshot(modeSnap);
                modesSnapped = true;
            }
            if (goldAtTwoHours < 0 && p.now() >= hours * 3600 - 3600)
                goldAtTwoHours = p.world().findObjectOfType<CurrencyManager>()->wallet().goldScore;
            p.outing(hours * 3600);
        }
        CurrencyManager* c = p.world().findObjectOfType<CurrencyManager>();
        r.goldHeld = c->wallet().currentGold;
        r.goldLastHour = goldAtTwoHours >= 0 ? c->wallet().goldScore - goldAtTwoHours : 0;
        if (snapped) {
            measureLeaders(r, snap);
            fs::remove_all(snap);
        }
        if (modesSnapped) {
            measureModes(r, modeSnap, modeBest);
            fs::remove_all(modeSnap);
        }
    }
    fs::remove_all(dir);
    return r;
}

std::string amount(double v) {
    char buf[32];
    if (v >= 1e6)
        std::snprintf(buf, sizeof buf, "%.2fM", v / 1e6);
    else if (v >= 1e4)
        std::snprintf(buf, sizeof buf, "%.1fK", v / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

void printCurve(const SeedRun& r, double every) {
    std::printf("\nSeed %llu: the curve every %g minutes\n", static_cast<unsigned long long>(r.seed), every);
    std::printf("%6s %5s %4s %4s %7s %8s %8s %7s %4s %6s %5s %6s %6s  %s\n", "minute", "stage", "best", "mode",
                "damage", "gold", "essence", "relics", "buys", "boss s", "dread", "g15min", "e15min",
                "home by menu/dread, gauntlets");
    for (const Sample& s : r.samples)
        std::printf("%6.0f %5d %4d %4d %7s %8s %8s %7s %4d %6.1f %4.0f%% %+5.0f%% %+5.0f%%  %d/%d, %d\n", s.minute,
                    s.stage, s.best, s.mode, amount(s.damage).c_str(), amount(s.gold).c_str(),
                    amount(s.essence).c_str(), amount(s.relics).c_str(), s.purchases, s.bossMedian, s.dreadPeak * 100,
                    (s.goldBuys - 1) * 100, (s.essBuys - 1) * 100, s.byMenu, s.byDread, s.gauntlets);
}

struct Verdict {
    std::string target, measured;
    bool met;
};

std::vector<Verdict> judge(const SeedRun& r, double hours) {
    std::vector<Verdict> v;
    char buf[256];
    const Journal& j = r.j;

    std::snprintf(buf, sizeof buf, "at %.0f s", j.firstPurchase);
    v.push_back({"a first purchase within the first two minutes", buf, j.firstPurchase >= 0 && j.firstPurchase <= 120});

    std::vector<double> rises;
    double largest = 0;
    for (const auto& visit : j.visits)
        if (visit.bought > 0 && visit.before > 0) {
            rises.push_back(visit.after / visit.before - 1);
            largest = std::max(largest, visit.after / visit.before - 1);
        }
    const double med = median(rises);
    std::snprintf(buf, sizeof buf, "median +%.0f %%, largest +%.0f %% (%zu visits that bought)", med * 100,
                  largest * 100, rises.size());
    v.push_back({"each town visit raises damage by 20-60 %, never x5", buf, med >= 0.2 && med <= 0.6 && largest < 4});

    std::vector<double> marks = j.progress;
    marks.push_back(0);
    marks.push_back(3600);
    std::sort(marks.begin(), marks.end());
    double gap = 0;
    for (size_t i = 1; i < marks.size() && marks[i - 1] < 3600; ++i)
        gap = std::max(gap, std::min(marks[i], 3600.0) - marks[i - 1]);
    std::snprintf(buf, sizeof buf, "longest stretch %.1f min", gap / 60);
    v.push_back({"first hour: never ten minutes without a purchase, unlock or best", buf, gap <= 600});

    std::vector<double> atBest;
    for (const auto& b : j.bosses)
        if (b.stage >= b.best - 1 && b.at > 1200) atBest.push_back(b.seconds);
    const double bossMed = median(atBest);
    std::snprintf(buf, sizeof buf, "median %.1f s of %zu bosses at the best stage, after minute 20", bossMed,
                  atBest.size());
    v.push_back({"a boss at the best stage takes 10-30 s", buf, bossMed >= 10 && bossMed <= 30});

    int dread = 0;
    for (bool b : j.runEndedByDread)
        dread += b;
    const double share =
        j.runEndedByDread.empty() ? 0 : static_cast<double>(dread) / static_cast<double>(j.runEndedByDread.size());
    std::snprintf(buf, sizeof buf, "%d of %zu road runs (%.0f %%)", dread, j.runEndedByDread.size(), share * 100);
    v.push_back({"about one road run in four ends at the dread bar", buf, share >= 0.15 && share <= 0.4});

    // The same stage in the same mode under the same leader, cleared by a party at least half as strong
    // again: from the experiments' runs, which start from one saved game and differ in damage alone.
    // A party that fells every regular enemy at a blow is at the road's own pace (the walks between
    // the fights), which no more damage shortens: only pairs whose weaker party needs two blows count.
    // The game played gives few such pairs (its damage grows as its stage does); they are shown beside.
    int pairs = 0, faster = 0, atPace = 0;
    for (const auto& byDamage : r.modeStages)
        for (size_t a = 0; a < byDamage.size(); ++a)
            for (size_t b = a + 1; b < byDamage.size(); ++b)
                for (const auto& x : byDamage[a])
                    for (const auto& y : byDamage[b]) {
                        if (x.stage != y.stage || y.damage < 1.5 * x.damage) continue;
                        if (x.damage >= x.enemyHealth) {
                            ++atPace;
                            continue;
                        }
                        ++pairs;
                        faster += y.seconds < x.seconds;
                    }
    int played = 0, playedFaster = 0;
    for (size_t a = 0; a < j.stages.size(); ++a)
        for (size_t b = a + 1; b < j.stages.size(); ++b) {
            const auto &x = j.stages[a], &y = j.stages[b];
            // Leader 2's wave skips cut a stage short whatever the damage.
            if (x.leader == 2 || y.leader == 2) continue;
            if (x.stage != y.stage || x.mode != y.mode || y.damage < 1.5 * x.damage) continue;
            ++played;
            playedFaster += y.seconds < x.seconds;
        }
    std::snprintf(buf, sizeof buf, "%d of %d pairs (%d more at the road's pace; in play %d of %d)", faster, pairs,
                  atPace, playedFaster, played);
    v.push_back({"a stronger party clears a stage faster", buf, pairs > 0 && faster >= 0.8 * pairs});

    int goldOk = 0, essOk = 0, checked = 0;
    for (size_t i = 3; i < r.samples.size(); ++i) {
        ++checked;
        goldOk += r.samples[i].goldBuys >= 1.1;
        essOk += r.samples[i].essBuys >= 1.1;
    }
    std::snprintf(buf, sizeof buf, "gold %d, essence %d of %d samples from minute 20", goldOk, essOk, checked);
    v.push_back({"a quarter hour's gold, and its essence, each buy 10 % more damage", buf,
                 checked > 0 && goldOk == checked && essOk == checked});

    const double top = scenes::weaponCatalogue()[17].cost;
    const double hoursToTop = r.topTierAt >= 0 ? r.topTierAt / 3600
                              : r.goldLastHour > 0 ? hours + (top - r.goldHeld) / r.goldLastHour
                                                   : 1e9;
    std::snprintf(buf, sizeof buf, "%s %.1f h", r.topTierAt >= 0 ? "bought at" : "at the last hour's pay,", hoursToTop);
    v.push_back({"the top weapon tier takes more than ten hours", buf, hoursToTop > 10});

    if (r.leadersMeasured) {
        Earned mean;
        for (const Earned& e : r.leaders) {
            mean.gold += e.gold / 5;
            mean.essence += e.essence / 5;
            mean.relics += e.relics / 5;
        }
        double lo = 1e9, hi = 0;
        std::string each;
        for (const Earned& e : r.leaders) {
            const double part = (e.gold / std::max(mean.gold, 1.0) + e.essence / std::max(mean.essence, 1.0) +
                                 e.relics / std::max(mean.relics, 1.0)) /
                                3;
            lo = std::min(lo, part);
            hi = std::max(hi, part);
            char one[16];
            std::snprintf(one, sizeof one, "%s%.2f", each.empty() ? "" : " ", part);
            each += one;
        }
        std::snprintf(buf, sizeof buf, "leaders 1-5 earn %s of the mean: %.2f apart", each.c_str(), hi / lo);
        v.push_back({"no leader earns more than 15 % above another in 20 min", buf, hi / lo <= 1.15});
    } else {
        v.push_back({"no leader earns more than 15 % above another in 20 min", "not measured", false});
    }

    if (!r.modes.empty()) {
        std::array<bool, 6> best{};
        std::string order;
        for (const auto& m : r.modes) {
            const auto first = static_cast<size_t>(std::max_element(m.second.begin(), m.second.end()) - m.second.begin());
            best[first] = true;
            order += std::to_string(first);
        }
        int modes = 0;
        for (size_t m = 1; m <= 5; ++m)
            modes += best[m];
        std::snprintf(buf, sizeof buf, "best mode as damage doubles: %s (%d of the five)", order.c_str(), modes);
        v.push_back({"each hunting mode is the best choice for some damage", buf, modes == 5});
    } else {
        v.push_back({"each hunting mode is the best choice for some damage", "the modes were not open at 90 min", false});
    }
    return v;
}

} // namespace

int main(int argc, char** argv) {
    double hours = 3, every = 5;
    bool experiments = true;
    std::vector<uint64_t> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        auto number = [&](double& out) {
            if (i + 1 >= argc) return false;
            char* end = nullptr;
            out = std::strtod(argv[++i], &end);
            return end && *end == '\0' && out > 0;
        };
        if (flag == "--hours" && number(hours)) continue;
        if (flag == "--every" && number(every)) continue;
        if (flag == "--curve-only") {
            experiments = false;
            continue;
        }
        if (flag == "--seeds") {
            while (i + 1 < argc && argv[i + 1][0] != '-')
                seeds.push_back(std::strtoull(argv[++i], nullptr, 10));
            continue;
        }
        std::fprintf(stderr, "usage: relic_economy [--hours H] [--every MINUTES] [--seeds S ...] [--curve-only]\n");
        return 2;
    }
    if (seeds.empty()) seeds = {1, 2, 3};
    const auto wallStart = std::chrono::steady_clock::now();
    std::vector<SeedRun> runs;
    for (uint64_t seed : seeds) {
        runs.push_back(play(seed, hours, every, experiments));
        printCurve(runs.back(), every);
    }
    std::printf("\nTargets over %g simulated hours\n", hours);
    bool all = true;
    for (const SeedRun& r : runs) {
        std::printf("\nSeed %llu\n", static_cast<unsigned long long>(r.seed));
        if (!r.modes.empty()) {
            std::printf("  gold a minute in hunting modes 0 to 5, at a party damage of\n");
            for (const auto& [d, perMinute] : r.modes) {
                std::printf("  %8s:", amount(d).c_str());
                for (double g : perMinute)
                    std::printf(" %8s", amount(g).c_str());
                std::printf("\n");
            }
        }
        if (r.leadersMeasured) {
            std::printf("  twenty minutes from the first hour's game, gold/essence/relics, leaders 1 to 5:\n ");
            for (const Earned& e : r.leaders)
                std::printf(" %s/%s/%s", amount(e.gold).c_str(), amount(e.essence).c_str(), amount(e.relics).c_str());
            std::printf("\n");
        }
        for (const Verdict& v : judge(r, hours)) {
            std::printf("  %-6s %-66s %s\n", v.met ? "met" : "MISSED", v.target.c_str(), v.measured.c_str());
            all = all && v.met;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf("\n%s (%.0f s of wall time)\n", all ? "Every target met." : "Some targets missed.", wall);
    return all ? 0 : 1;
}
