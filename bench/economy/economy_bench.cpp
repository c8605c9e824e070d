// The economy over the first hours of a game: a small bot plays the headless game with the input a
// script has (taps, button presses by name, time passing) and prints what every run earned, what it
// spent and on what, and how far down the road it got.
//
//   relic_economy [--hours H] [--seed S] [--road-seconds R]
//
// The bot: in town it buys the cheapest useful thing in every open service until nothing more is
// affordable (essence upgrades; the relic device, stamina left out since a tapping player strikes
// faster than the automatic strike; outfits 1 and 2, each worn once bought), chooses the next leader
// in turn, and goes out on the road tapping every quarter second. It comes back to town through the
// menu at the end of the road or after R seconds on the road: the dread bar, which would send it home,
// does not fill yet.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/damage_manager.h"
#include "combat/mob.h"
#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "engine/headless.h"
#include "engine/world.h"
#include "scenes/game_scenes.h"
#include "shared/party.h"
#include "town/armorer_manager.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"

namespace {

namespace fs = std::filesystem;

constexpr engine::Vec2 kRoadTap{360, 700};

struct Balances {
    double gold = 0, essence = 0, relics = 0;
};

struct RunRecord {
    int leader = 0;
    double startedAt = 0; // simulated seconds
    Balances earned, spent;
    int stage = 0, kills = 0;
    float damage = 0;
    std::vector<std::string> bought;
};

class Bot {
  public:
    Bot(const fs::path& dir, uint64_t seed) : world_(engine::Platform::headless(dir, seed)), run_(world_) {
        scenes::registerGameScenes(world_);
        world_.loadScene(scenes::kStartScene);
        run_.runUntil([&] { return world_.activeSceneName() == "InTown"; }, 60);
        run_.run(0.5);
    }

    double now() const { return world_.time(); }

    Balances balances() {
        CurrencyManager& cm = the<CurrencyManager>();
        return {cm.wallet().currentGold, cm.wallet().currentEssence, cm.wallet().currentRelic};
    }

    // Every open service in turn, buying until nothing useful is affordable.
    void shop(RunRecord& r) {
        essenceUpgrades(r);
        relicDevice(r);
        armorer(r);
    }

    // A run under `leader`: out on the road, tapping, and back through the menu.
    void road(RunRecord& r, int leader, double roadSeconds) {
        r.leader = leader;
        press("OpenLeaderSelection");
        press("Mob" + std::to_string(leader) + "Selection");
        press("PlayGame");
        run_.runUntil([&] { return world_.activeSceneName() != "InTown"; }, 10);
        const double out = now();
        Mob& mob = the<Mob>();
        StageManager& sm = the<StageManager>();
        KillCountManager& kcm = the<KillCountManager>();
        while (now() - out < roadSeconds && !mob.endOfTheRoadCheck) {
            run_.tap(kRoadTap);
            run_.run(0.25 - run_.stepSeconds());
            r.stage = std::max(r.stage, sm.stageNum);
        }
        r.kills = kcm.killCount;
        r.damage = the<DamageManager>().totalMobDmg;
        press("OpenRTTMenu");
        press("ReturntoTown");
        run_.runUntil([&] { return world_.activeSceneName() == "InTown"; }, 10);
        run_.run(0.5);
    }

  private:
    template <class T> T& the() {
        T* t = world_.findObjectOfType<T>();
        if (!t) {
            std::fprintf(stderr, "relic_economy: no live %s\n", typeid(T).name());
            std::exit(1);
        }
        return *t;
    }

    bool press(const std::string& handler) {
        if (!run_.press(handler)) return false;
        run_.run(0.3);
        return true;
    }

    void essenceUpgrades(RunRecord& r) {
        if (!press("ChangeButton")) return;
        MobUpgradeButton& mub = the<MobUpgradeButton>();
        CurrencyManager& cm = the<CurrencyManager>();
        for (;;) {
            int best = 0;
            for (int n = 1; n <= 5; ++n)
                if (mub.mobupgradeValue[n - 1] <= cm.wallet().currentEssence &&
                    (best == 0 || mub.mobupgradeValue[n - 1] < mub.mobupgradeValue[best - 1]))
                    best = n;
            if (best == 0) break;
            const std::string name = MobUpgradeButton::upgradeName(best);
            if (!run_.press(name)) break;
            r.bought.push_back(name);
        }
        press("CloseButton");
    }

    void relicDevice(RunRecord& r) {
        if (!press("RelicShopOpen")) return;
        RelicUpgrades& ru = the<RelicUpgrades>();
        CurrencyManager& cm = the<CurrencyManager>();
        for (;;) {
            int best = -1;
            for (size_t i = 0; i < RelicUpgrades::kUpgrades; ++i) {
                const auto u = static_cast<RelicUpgrades::Upgrade>(i);
                if (u == RelicUpgrades::Stamina || ru.level(u) >= ru.cap(u)) continue;
                if (ru.price(u) > cm.wallet().currentRelic) continue;
                if (best < 0 || ru.price(u) < ru.price(static_cast<RelicUpgrades::Upgrade>(best)))
                    best = static_cast<int>(i);
            }
            if (best < 0) break;
            const std::string name = RelicUpgrades::handlerName(static_cast<RelicUpgrades::Upgrade>(best));
            if (!run_.press(name)) break;
            r.bought.push_back(name);
        }
        press("RelicShopClose");
    }

    void armorer(RunRecord& r) {
        if (!press("ArmorerOpen")) return;
        ArmorerManager& am = the<ArmorerManager>();
        CurrencyManager& cm = the<CurrencyManager>();
        for (;;) {
            int bm = 0, bk = 0;
            for (int m = 1; m <= 5; ++m)
                for (int k = 1; k <= 2; ++k)
                    if (!am.owns(m, k) && am.price(m, k) <= cm.wallet().currentRelic &&
                        (bm == 0 || am.price(m, k) < am.price(bm, bk))) {
                        bm = m;
                        bk = k;
                    }
            if (bm == 0) break;
            press(ArmorerManager::memberName(bm, "Open"));
            const std::string name = ArmorerManager::buyName(bm, bk);
            if (!run_.press(name)) break;
            run_.press(std::string(shared::memberClassName(bm)) + "." + PartyMember::equipOutfitName(bk));
            r.bought.push_back(name);
            press(ArmorerManager::memberName(bm, "Close"));
        }
        press("ArmorerClose");
    }

    engine::World world_;
    engine::HeadlessRunner run_;
};

Balances minus(const Balances& a, const Balances& b) {
    return {a.gold - b.gold, a.essence - b.essence, a.relics - b.relics};
}

// "Upgrade3 x4, UpgradeSlaying x2": what a run bought, in the order first bought.
std::string summary(const std::vector<std::string>& bought) {
    std::vector<std::pair<std::string, int>> counts;
    for (const std::string& b : bought) {
        bool found = false;
        for (auto& [name, n] : counts)
            if (name == b) {
                ++n;
                found = true;
            }
        if (!found) counts.emplace_back(b, 1);
    }
    std::string out;
    for (const auto& [name, n] : counts) {
        if (!out.empty()) out += ", ";
        out += name + (n > 1 ? " x" + std::to_string(n) : "");
    }
    return out.empty() ? "-" : out;
}

} // namespace

int main(int argc, char** argv) {
    double hours = 2, roadSeconds = 150;
    uint64_t seed = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        char* end = nullptr;
        const double v = std::strtod(argv[i + 1], &end);
        if (!end || *end != '\0' || v <= 0) {
            std::fprintf(stderr, "relic_economy: %s needs a positive number\n", flag.c_str());
            return 2;
        }
        if (flag == "--hours")
            hours = v;
        else if (flag == "--road-seconds")
            roadSeconds = v;
        else if (flag == "--seed")
            seed = static_cast<uint64_t>(v);
        else {
            std::fprintf(stderr, "relic_economy: unknown flag %s\n", flag.c_str());
            return 2;
        }
    }
    const fs::path dir = fs::temp_directory_path() / ("relic-economy-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto wallStart = std::chrono::steady_clock::now();
    {
        Bot bot(dir, seed);
        std::printf("%4s %6s %6s %5s %6s %7s %13s %13s %13s  %s\n", "run", "minute", "leader", "stage",
                    "kills", "damage", "gold +/-", "essence +/-", "relics +/-", "bought");
        Balances total{}, totalSpent{};
        int runs = 0;
        while (bot.now() < hours * 3600.0) {
            RunRecord r;
            r.startedAt = bot.now();
            const Balances beforeShop = bot.balances();
            bot.shop(r);
            const Balances afterShop = bot.balances();
            r.spent = minus(beforeShop, afterShop);
            bot.road(r, runs % 5 + 1, roadSeconds);
            r.earned = minus(bot.balances(), afterShop);
            ++runs;
            total = {total.gold + r.earned.gold, total.essence + r.earned.essence,
                     total.relics + r.earned.relics};
            totalSpent = {totalSpent.gold + r.spent.gold, totalSpent.essence + r.spent.essence,
                          totalSpent.relics + r.spent.relics};
            std::printf("%4d %6.1f %6d %5d %6d %7.0f %6.0f/%-6.0f %6.0f/%-6.0f %6.0f/%-6.0f  %s\n", runs,
                        r.startedAt / 60.0, r.leader, r.stage, r.kills, r.damage, r.earned.gold, r.spent.gold,
                        r.earned.essence, r.spent.essence, r.earned.relics, r.spent.relics,
                        summary(r.bought).c_str());
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        std::printf(
            "%d runs in %.1f simulated hours (%.1f s wall): earned %.0f gold, %.0f essence, %.0f relics; "
            "spent %.0f, %.0f, %.0f\n",
            runs, bot.now() / 3600.0, wall, total.gold, total.essence, total.relics, totalSpent.gold,
            totalSpent.essence, totalSpent.relics);
    }
    fs::remove_all(dir);
    return 0;
}
