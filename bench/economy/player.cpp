/*
 * Plays the economy bench's game through a headless runner and writes what happened into the
 * caller's Journal. An outing takes either the gauntlet or the road, where taps at jittered spots
 * alternate with a look at the screen every few seconds; that look decides when the purses are
 * worth taking home. Shopping and the forecast behind that decision share the same greedy rule,
 * best value for the price first, so one has to change with the other. Simulated time moves only
 * when the runner runs, and onTime is called along the way, so a sample can fall in the middle of
 * shopping or a fight.
 */
#include "player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "combat/bonus_goblin.h"
#include "combat/damage_manager.h"
#include "combat/dread_bar.h"
#include "combat/enemy.h"
#include "combat/mob.h"
#include "combat/mob_attack.h"
#include "combat/party_member.h"
#include "combat/rescue_manager.h"
#include "economy/currency_manager.h"
#include "economy/stage_manager.h"
#include "runs/scene_change.h"
#include "runs/wave_start_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/weapon_catalogue.h"
#include "shared/party.h"
#include "town/armorer_manager.h"
#include "town/buy_weapon_button.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_purchase_manager.h"

namespace fs = std::filesystem;

namespace economy_bench {

namespace {
// Simulated seconds. The tapping rate also feeds pickMode, which turns twenty seconds into a
// hundred taps with it.
constexpr double kTapEvery = 0.2;
constexpr double kLookEvery = 5.0;
// The player goes home once its purses would raise the party's damage by this much.
constexpr double kHomeWhenShoppingPays = 1.25;

// Tiers count from 1 while the catalogue counts from 0, so k must be at least 1: a 0 would wrap
// round to a huge index.
const scenes::WeaponTier& tier(int k) {
    return scenes::weaponCatalogue()[static_cast<size_t>(k - 1)];
}
} // namespace

// Takes a copy, so sorting leaves the caller's order alone. With an even count it gives the upper
// of the two middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The taps have their own generator, seeded once here. A restart does not reseed it, so the run of
// tap positions carries on across snapshots.
Player::Player(const fs::path& dir, uint64_t seed, Journal& j, bool fresh)
    : dir_(dir), seed_(seed), j_(j), jitter_(static_cast<uint32_t>(seed * 7919 + 1)) {
    open(fresh);
}

// A fresh game uses the seed itself; the first restart adds 1000 to it, the second 2000, so each
// restart draws differently yet repeatably. The runner is built on the world and so has to come
// second.
void Player::open(bool fresh) {
    world_.emplace(engine::Platform::headless(dir_, seed_ + (fresh ? 0 : 1000 * static_cast<uint64_t>(++restarts_))));
    run_.emplace(*world_, 0.05f);
    scenes::registerGameScenes(*world_);
    if (fresh) {
        world_->loadScene(scenes::kStartScene);
        run_->runUntil([&] { return world_->activeSceneName() == "InTown"; }, 60);
    } else {
        // A restart skips the start scene and goes straight to town, where the player carries on.
        world_->loadScene("InTown");
    }
    run_->run(0.5);
    if (!fresh) portalOn();
}

void Player::snapshot(const fs::path& to) {
    // Must be read while the old world lives, since now() adds that world's time to clock0_. With
    // clock0_ at 3600 and 600 seconds played since, it becomes 4200. Until the world is replaced,
    // now() would count those 600 seconds twice.
    clock0_ = now();
    world_->notifyQuit();
    // The runner was made from a reference to the world, so it goes first.
    run_.reset();
    world_.reset();
    // Clears the target, so files from an earlier snapshot cannot mix with these.
    fs::remove_all(to);
    fs::copy(dir_, to, fs::copy_options::recursive);
    open(false);
}

// For objects the bench cannot go on without: a missing one ends the process. Where absence is
// normal, as with the goblin, the code calls findObjectOfType itself and tests the result.
template <class T> T& Player::the() {
    T* t = world_->findObjectOfType<T>();
    if (!t) {
        std::fprintf(stderr, "relic_economy: no live %s\n", typeid(T).name());
        std::exit(1);
    }
    return *t;
}

CurrencyManager& Player::cm() { return the<CurrencyManager>(); }

PartyMember& Player::member(int n) {
    PartyMember* m = partyMember(*world_, n);
    if (!m) std::exit(1);
    return *m;
}

bool Player::rescued(int n) { return the<RescueManager>().rescued(n); }

// A failed press costs no time and returns false, which callers use to find out whether a button
// is there. Calls to run_->press directly skip both the 0.3 second pause and onTime.
bool Player::press(const std::string& handler) {
    if (!run_->press(handler)) return false;
    run_->run(0.3);
    if (onTime) onTime();
    return true;
}

void Player::tapFight() {
    std::uniform_real_distribution<float> x(170, 650), y(700, 1000);
    run_->tap({x(jitter_), y(jitter_)});
    // The tap itself plays one step, so the wait is shorter by that much and the two together last
    // kTapEvery.
    run_->run(kTapEvery - run_->stepSeconds());
    if (onTime) onTime();
}

double Player::partyDamage() {
    double d = 0;
    for (int n = 1; n <= 5; ++n)
        d += member(n).totalDmg;
    return d;
}

// ---- in town ----

int Player::shop(bool record) {
    const double before = partyDamage();
    // The order matters for relics: the device and the armorer draw on the same purse, and the
    // device gets first claim. Settings come last, so the hunting mode is picked after the
    // purchases.
    int bought = weapons();
    bought += essenceUpgrades();
    bought += relicDevice();
    bought += armorer();
    settings();
    if (record) {
        // A visit is recorded even when nothing was bought. Purchases get one entry an item, all
        // at the same time, while progress gets a single entry for the whole visit.
        j_.visits.push_back({now(), before, partyDamage(), bought});
        if (bought > 0) {
            if (j_.firstPurchase < 0) j_.firstPurchase = now();
            for (int i = 0; i < bought; ++i)
                j_.purchases.push_back(now());
            j_.progress.push_back(now());
        }
    }
    return bought;
}

double Player::shoppingPays() { return wouldBuy(cm().wallet().currentGold, cm().wallet().currentEssence); }

// A forecast on copies of the prices and damages: nothing is pressed or spent. The result is a
// ratio, so 100 damage with 25 to gain gives 1.25, just enough to go home.
double Player::wouldBuy(double gold, double ess) {
    const double d = partyDamage();
    double gain = 0;
    // Essence: the upgrades of the best value, as far as the purse goes.
    MobUpgradeButton* mub = world_->findObjectOfType<MobUpgradeButton>();
    if (mub && rescued(2)) {
        std::array<double, 5> price{}, base{};
        for (int n = 1; n <= 5; ++n) {
            price[static_cast<size_t>(n - 1)] = mub->mobupgradeValue[static_cast<size_t>(n - 1)];
            base[static_cast<size_t>(n - 1)] = member(n).mobDmg;
        }
        // Each round buys the affordable upgrade with the most damage for its essence, then raises
        // that member's base and price for the next round. With a base of 100 and an increase of
        // 0.5 the gain is 10 * 0.5 = 5, and the next is reckoned from 105. A best of 5 means
        // nothing was affordable.
        for (;;) {
            size_t best = 5;
            double bestValue = 0;
            for (size_t i = 0; i < 5; ++i) {
                if (price[i] > ess) continue;
                const double value = std::sqrt(base[i]) * mub->mobdmgIncreasePercentage[i] / price[i];
                if (value > bestValue) {
                    bestValue = value;
                    best = i;
                }
            }
            if (best == 5) break;
            const double add = std::sqrt(base[best]) * mub->mobdmgIncreasePercentage[best];
            ess -= price[best];
            base[best] += add;
            // A factor, not a share: at 1.5, a price of 10 becomes 15.
            price[best] *= mub->mobupgradePercentage[best];
            gain += add;
        }
    }
    // Gold: the best weapons the purse buys.
    if (rescued(1)) {
        for (;;) {
            auto w = bestWeapon(gold);
            if (!w) break;
            gold -= tier(w->tier).cost;
            gain += w->gain;
            // The plan is how bestWeapon learns of a purchase that was not really made. Without it
            // the same weapon would come back for as long as the gold lasted.
            plannedWeapons_.push_back({w->family, w->tier});
        }
        // Emptied so that real shopping, which calls the same bestWeapon, compares with worn
        // weapons only.
        plannedWeapons_.clear();
    }
    return (d + gain) / std::max(d, 1.0);
}

double Player::weaponDamage(int family) { return member(family).weaponDmg; }

// Ranks by damage gained for each gold, not by damage. With 10 worn, a weapon of 16 for 30 gold
// (0.2) beats one of 30 for 200 (0.1), so a family may climb through several tiers in one visit.
// On a tie the lower family, then the lower tier, stays.
std::optional<Player::WeaponChoice> Player::bestWeapon(double gold) {
    std::optional<WeaponChoice> best;
    WeaponPurchaseManager& wpm = the<WeaponPurchaseManager>();
    for (int f = 1; f <= 5; ++f) {
        double worn = weaponDamage(f);
        for (const auto& p : plannedWeapons_)
            if (p.first == f) worn = std::max(worn, static_cast<double>(tier(p.second).damage));
        for (int k = 1; k <= 18; ++k) {
            const scenes::WeaponTier& t = tier(k);
            if (t.cost > gold || wpm.owns(f, k)) continue;
            const double gain = t.damage - worn;
            if (gain <= 0) continue;
            if (!best || gain / t.cost > best->gain / tier(best->tier).cost) best = WeaponChoice{f, k, gain};
        }
    }
    return best;
}

int Player::weapons() {
    if (!rescued(1) || !press("ShopOpen")) return 0;
    int bought = 0;
    for (;;) {
        auto w = bestWeapon(cm().wallet().currentGold);
        if (!w) break;
        const auto family = shared::familyOfMember(w->family);
        press(std::string(shared::familyName(family)) + "Menu");
        // A refused purchase ends the loop; otherwise bestWeapon would offer the same weapon for
        // ever.
        if (!run_->press(BuyWeaponButton::handlerName(w->family, w->tier))) break;
        run_->frames(1);
        // The next bestWeapon measures gains against the weapon worn, so the new one has to be put
        // on before the loop goes round.
        press("Equip" + shared::weaponName(family, w->tier));
        // The first family's button carries no number: Back, then Back2 to Back5.
        press(w->family == 1 ? std::string("Back") : "Back" + std::to_string(w->family));
        ++bought;
    }
    press("ShopClose");
    return bought;
}

int Player::essenceUpgrades() {
    if (!rescued(2) || !press("ChangeButton")) return 0;
    MobUpgradeButton& mub = the<MobUpgradeButton>();
    int bought = 0;
    // Uses the value formula of wouldBuy, but rereads the live price, damage and purse each round,
    // as every purchase changes them.
    for (;;) {
        int best = 0;
        double bestValue = 0;
        for (int n = 1; n <= 5; ++n) {
            const auto i = static_cast<size_t>(n - 1);
            const double price = mub.mobupgradeValue[i];
            if (price > cm().wallet().currentEssence) continue;
            const double value = std::sqrt(member(n).mobDmg) * mub.mobdmgIncreasePercentage[i] / price;
            if (value > bestValue) {
                bestValue = value;
                best = n;
            }
        }
        if (!best || !run_->press(MobUpgradeButton::upgradeName(best))) break;
        ++bought;
    }
    press("CloseButton");
    return bought;
}

int Player::relicDevice() {
    if (!rescued(3) || !press("RelicShopOpen")) return 0;
    RelicUpgrades& ru = the<RelicUpgrades>();
    // What a level adds to the party's strike or its pay, as a share.
    auto worth = [&](RelicUpgrades::Upgrade u) -> double {
        switch (u) {
        case RelicUpgrades::Precision: return 0.02; // a hundredth more critical hits, each triple
        case RelicUpgrades::Frailty: return 0.01;   // a hundredth off every health
        // A flat 5 damage, so its share shrinks as the party grows: 0.05 at 100 damage, 0.005 at
        // 1000.
        case RelicUpgrades::Bravery: return 5.0 / std::max(partyDamage(), 1.0);
        case RelicUpgrades::Slaying: return 0.01;   // a hundredth more double kills
        // Worth less with each level: 0.03 at level 0, 0.015 at level 10.
        case RelicUpgrades::Fortune: return 0.03 / (1.0 + ru.level(u) / 10.0);
        // A worth of 0 never exceeds the starting bestValue, so this upgrade is never bought.
        default: return 0; // the automatic strike: slower than five taps a second
        }
    };
    int bought = 0;
    for (;;) {
        // Starts at -1 because 0 is a real upgrade.
        int best = -1;
        double bestValue = 0;
        for (size_t i = 0; i < RelicUpgrades::kUpgrades; ++i) {
            const auto u = static_cast<RelicUpgrades::Upgrade>(i);
            if (ru.level(u) >= ru.cap(u) || ru.price(u) > cm().wallet().currentRelic) continue;
            const double value = worth(u) / ru.price(u);
            if (value > bestValue) {
                bestValue = value;
                best = static_cast<int>(i);
            }
        }
        if (best < 0 || !run_->press(RelicUpgrades::handlerName(static_cast<RelicUpgrades::Upgrade>(best)))) break;
        ++bought;
    }
    press("RelicShopClose");
    return bought;
}

int Player::armorer() {
    if (!press("ArmorerOpen")) return 0;
    ArmorerManager& am = the<ArmorerManager>();
    int bought = 0;
    // Buys the cheapest outfit not yet owned, over and over, until the relics run short. The bm ==
    // 0 test comes before the price comparison, so price is not asked about member 0.
    for (;;) {
        int bm = 0, bk = 0;
        for (int m = 1; m <= 5; ++m)
            for (int k = 1; k <= 2; ++k)
                if (!am.owns(m, k) && am.price(m, k) <= cm().wallet().currentRelic &&
                    (bm == 0 || am.price(m, k) < am.price(bm, bk))) {
                    bm = m;
                    bk = k;
                }
        if (bm == 0) break;
        press(ArmorerManager::memberName(bm, "Open"));
        if (!run_->press(ArmorerManager::buyName(bm, bk))) break;
        run_->press(std::string(shared::memberClassName(bm)) + "." + PartyMember::equipOutfitName(bk));
        press(ArmorerManager::memberName(bm, "Close"));
        ++bought;
    }
    press("ArmorerClose");
    return bought;
}

void Player::settings() {
    portalOn();
    pickMode();
}

// The portal's switch is not kept over a restart: the player turns it on again.
void Player::portalOn() {
    if (!rescued(4)) return;
    WaveStartManager& wsm = the<WaveStartManager>();
    // The menu is opened only while the portal is off, so a portal already on is left as it is.
    if (!wsm.portalToggle && press("OpenPortalMenu")) {
        press("OnOff");
        press("ClosePortalMenu");
    }
}

void Player::choose(int mode) {
    press("OpenMenu");
    if (mode == 0) {
        // The mode in force is not looked up: each button is tried until one press succeeds.
        for (int m = 1; m <= 5; ++m)
            if (press("mode" + std::to_string(m) + "DeActivate")) break;
    } else {
        press("mode" + std::to_string(mode) + "Activate");
    }
    press("CloseMenu");
}

void Player::pickMode() {
    SceneChange& sc = the<SceneChange>();
    if (!sc.huntingModeUnlocked) return;
    // The hardest mode in which a boss of the best stage still falls within twenty seconds of taps.
    const double best = std::max(1, the<StageManager>().highestStage);
    // Health grows with the root of the stage, and mode m multiplies it by 2 * m. At stage 100
    // that is 5000, so a strike of 350, or 35000 in a hundred taps, allows mode 3 (30000) but not
    // mode 4 (40000). Below 10000 the mode stays 0, none.
    const double bossHealth = 500.0 * std::sqrt(best);
    const double twentySeconds = 20.0 / kTapEvery * the<DamageManager>().totalMobDmg;
    int mode = 0;
    for (int m = 1; m <= 5; ++m)
        if (bossHealth * 2 * m <= twentySeconds) mode = m;
    if (mode != sc.activeHuntingMode()) choose(mode);
}

// ---- runs ----

void Player::outing(double until) {
    SceneChange& sc = the<SceneChange>();
    // The presses are part of the condition: if either fails, the outing falls through to the
    // road. A gauntlet returns before leader_ moves, so it uses up no leader's turn.
    if (sc.BOMPlay && sc.gauntletFreed() && press("BOMPlayOpen") && press("BOMOpen")) {
        gauntlet(until);
        return;
    }
    const int leader = leader_ % 5 + 1;
    ++leader_;
    road(leader, until);
}

void Player::road(int leader, double until) {
    press("OpenLeaderSelection");
    press("Mob" + std::to_string(leader) + "Selection");
    press("PlayGame");
    // If the game does not leave town in ten seconds, the run is dropped with no entry in the
    // journal.
    if (!run_->runUntil([&] { return world_->activeSceneName() != "InTown"; }, 10)) return;
    StageManager& sm = the<StageManager>();
    const int32_t bestAtStart = sm.highestStage;
    std::string scene = world_->activeSceneName();
    double stageStart = now(), nextLook = now() + kLookEvery, paused = 0;
    int stage = sm.stageNum;
    enemyHealth_ = 0;
    bool byDread = false;
    while (now() < until) {
        tapFight();
        watchBosses();
        dreadPeak_ = std::max(dreadPeak_, static_cast<double>(the<DreadBar>().fill()));
        // Nothing in this loop has asked for town yet, so being there means the bar sent the party
        // home. The check precedes the stage change below, which keeps the unfinished stage out of
        // the journal.
        if (world_->activeSceneName() == "InTown") {
            byDread = true;
            break;
        }
        if (world_->activeSceneName() != scene) {
            // Takes the first leader's factor out again: 110 is noted as 100.
            const double strike = the<DamageManager>().totalMobDmg / (leader == 1 ? 1.1 : 1.0);
            // Written before the variables move on, so it describes the stage just left. Sixty
            // seconds with eight of them paused count as 52.
            j_.stages.push_back({stage, the<SceneChange>().activeHuntingMode(), leader, now() - stageStart - paused,
                                 strike, enemyHealth_});
            scene = world_->activeSceneName();
            stageStart = now();
            paused = 0;
            bossSince_ = -1;
            enemyHealth_ = 0;
            stage = sm.stageNum;
            if (sm.highestStage > bestAtStart && stage == sm.highestStage) j_.progress.push_back(now());
        }
        if (now() < nextLook) continue;
        nextLook = now() + kLookEvery;
        const double lookedAt = now();
        const bool home = look();
        paused += now() - lookedAt;
        if (home) break;
    }
    if (byDread) {
        ++j_.homeByDread;
    } else if (world_->activeSceneName() != "InTown") {
        press("OpenRTTMenu");
        press("ReturntoTown");
        run_->runUntil([&] { return world_->activeSceneName() == "InTown"; }, 10);
        ++j_.homeByMenu;
    }
    j_.runEndedByDread.push_back(byDread);
    run_->run(0.5);
}

void Player::gauntlet(double until) {
    ++j_.gauntlets;
    if (!run_->runUntil([&] { return world_->activeSceneName() == "BridgeofMalevolence"; }, 10)) return;
    // A strong party fells each boss before the bar has filled much, and the bar drains while the next
    // one walks up: after five minutes the player strikes a boss once and lets the bar fill.
    SceneChange& sc = the<SceneChange>();
    const double start = now();
    // The gauntlet may overrun the caller's deadline by up to fifteen minutes, so that one begun
    // late can still finish.
    while (!sc.BOMRewardOpened && now() < until + 900) {
        if (now() - start < 300 || !the<Mob>().enemyEngaged) {
            tapFight();
        } else {
            if (!the<MobAttack>().attackStarted) run_->tap({360, 850});
            run_->run(1.0);
            // Only press and tapFight call onTime themselves; after a bare run it has to be called
            // here, or samples would be missed.
            if (onTime) onTime();
        }
    }
    run_->run(1.0);
    press("BOMClose");
    run_->runUntil([&] { return world_->activeSceneName() == "InTown"; }, 10);
    run_->run(0.5);
}

// A boss's time: from its meeting the party to its death.
void Player::watchBosses() {
    // Runs after each road tap, so boss times are exact to about one tap. A bossSince_ of -1 means
    // no boss is being timed; setting it back at death keeps the same body from being counted
    // again on the next tap.
    for (Enemy* e : world_->findObjectsOfType<Enemy>()) {
        if (e->gameObject().tag == "Enemy" && e->playerFound) enemyHealth_ = std::max(enemyHealth_, double(e->maxHealth));
        if (e->gameObject().tag != "Boss" || !e->gameObject().activeInHierarchy()) continue;
        if (e->playerFound && !e->isDead && bossSince_ < 0) bossSince_ = now();
        if (e->isDead && bossSince_ >= 0) {
            StageManager& sm = the<StageManager>();
            j_.bosses.push_back({now(), now() - bossSince_, sm.stageNum, sm.highestStage});
            bossSince_ = -1;
        }
    }
    // A boss left alive when the party returns to town is not recorded.
    if (world_->activeSceneName() == "InTown") bossSince_ = -1;
}

bool Player::look() {
    for (int n = 1; n <= 4; ++n) {
        const std::string close = n == 1 ? "RescueNoteClose" : "RescueNoteClose" + std::to_string(n);
        if (world_->findButton(close)) {
            j_.progress.push_back(now());
            run_->run(2.0); // reads it
            press(close);
        }
    }
    // In the experiments the goblin is let by: its adverts (ten relics, and seven seconds, each) would
    // weigh more than what is compared.
    BonusGoblin* g = stayOut ? nullptr : world_->findObjectOfType<BonusGoblin>();
    if (g && g->gameObject().activeInHierarchy()) {
        run_->tapWorld(g->gameObject().position());
        run_->run(0.5);
    }
    if (press("PlayRewardedVideoAd")) run_->run(6.0);
    // Reaching the end counts as progress. The player then goes home if shopping pays, and
    // otherwise starts the road over and stays out.
    if (the<Mob>().endOfTheRoadCheck) {
        j_.progress.push_back(now());
        run_->run(1.6);
        if (!stayOut && shoppingPays() >= kHomeWhenShoppingPays) return true;
        press("StartOver");
        run_->runUntil([&] { return world_->activeSceneName() == "OutoftheGates"; }, 5);
        return false;
    }
    return !stayOut && shoppingPays() >= kHomeWhenShoppingPays;
}

// ---- the samples ----

Sample Player::sample(double minute, int purchases, double bossMedian, std::pair<double, double> quarterHour) {
    StageManager& sm = the<StageManager>();
    CurrencyManager& c = cm();
    Sample s{};
    s.minute = minute;
    s.stage = sm.stageNum;
    s.best = sm.highestStage;
    s.mode = the<SceneChange>().activeHuntingMode();
    s.damage = partyDamage();
    s.gold = c.wallet().currentGold;
    s.essence = c.wallet().currentEssence;
    s.relics = c.wallet().currentRelic;
    s.purchases = purchases;
    s.bossMedian = bossMedian;
    s.dreadPeak = dreadPeak_;
    s.byMenu = j_.homeByMenu;
    s.byDread = j_.homeByDread;
    s.gauntlets = j_.gauntlets;
    // Each purse is valued alone, with the other at zero, so the two figures show what each
    // currency is worth by itself.
    s.goldBuys = wouldBuy(quarterHour.first, 0);
    s.essBuys = wouldBuy(0, quarterHour.second);
    s.goldEarned = c.wallet().goldScore;
    s.essEarned = c.wallet().essScore;
    // Each sample reports the peak since the one before, so taking a sample changes the player's
    // state.
    dreadPeak_ = 0;
    return s;
}

// ---- the experiments ----

void Player::setPartyDamage(double d) {
    // Every member gets an equal fifth, with the weapon counted inside it: for 100 in all and a
    // weapon of 12, mobDmg becomes 8 and the total 20. Both fields are set because partyDamage
    // reads only totalDmg.
    for (int n = 1; n <= 5; ++n) {
        PartyMember& m = member(n);
        m.mobDmg = static_cast<float>(d / 5.0) - m.weaponDmg;
        m.totalDmg = m.mobDmg + m.weaponDmg;
    }
}

} // namespace economy_bench
