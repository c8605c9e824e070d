// The top bar of the three currencies and every reward rule of the road: a kill's gold, an essence
// pick-up, the boss chest, a wave skip's lump sums and the relics a run pays in town, and the events'
// rewards. The balances, the lifetime scores and the one-time reward flags are the world's wallet
// (economy/wallet.h), which the top bar reads every frame.
// The world's single instance: its whole hierarchy survives scene loads; a copy arriving with a new
// scene removes its own object.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "economy/reward_rules.h"
#include "economy/wallet.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "persistence/save_binding.h"

namespace shared {
class Fields;
}

class KillCountManager;
class StageManager;
class LeaderManager;
class RelicLevels;
class RunState;
class SeasonalManager;
class OutfitsOwned;

class CurrencyManager : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> essenceText, goldText, relicText, relicToAddText, goldGainText, essGainText,
        relicGainText, BOMGoldText, BOMEssText;
    engine::Ref<KillCountManager> killCount;
    engine::Ref<StageManager> SM;
    engine::Ref<LeaderManager> LM;
    engine::Ref<RelicLevels> relicUpgrades;
    engine::Ref<RunState> SC;
    engine::Ref<SeasonalManager> seasonManager;
    int32_t goldPerKill = 10;
    float goldToAdd = 0;
    engine::Ref<engine::Animator> goldGainAnim, essGainAnim, relicAnim;
    int32_t essPerKill = 5;
    float essToAdd = 0;
    int32_t relicToAdd = 0;
    engine::Ref<OutfitsOwned> armorer;
    engine::Ref<engine::GameObject> socialBtn;

    // The balances, scores and flags this manager shows and pays into.
    Wallet& wallet() const { return walletOf(world()); }

    // ---- balances and labels ----
    // The top bar shows each balance shortened, except the relics in full after a grant (and all
    // three after the developer's gift) until something shows them shortened again.
    void CurrentCurrencyUpdate();
    void RelicTextUpdate();
    // All three balance labels of the top bar: every purchase refreshes them, whatever it spent.
    void BalancesTextUpdate();
    void SaveCurrencyData();
    void LoadCurrencyData();
    void DeleteCurrency();
    void DebugGold();
    void DebugKillCount();
    void DebugRelicGoblinScore();
    // What the player sees paid is written when it happens, not left to the next sweep: a payment
    // (a chest, a wave skip, every event grant) writes the balances. A purchase goes through the
    // wallet's `trySpend`, which writes the bought item's file before the balance it cost.
    void keepPayment();
    // A balance on its label by the abbreviated amount rule; at or above the cap the label keeps its text.
    static void showAbbreviated(const engine::Ref<engine::Text>& label, double balance);

    // ---- rewards ----
    void GoldToAdd();
    void AddEssence();
    void ChestGold();
    void SkipAddEssence();
    void SkipGoldToAdd();
    void RelicToAddCalc();
    void RelicToAdd();

    // ---- event rewards ----
    // The boss gauntlet: its reward panel shows the bosses defeated and what they pay; collecting pays
    // it (no relics, no pop-up).
    void BOMRewards();
    void BOMRewardsCollect();
    // The winter event's three objectives, paid by their collect buttons.
    void WTLEnemyReward();
    void WTLBossReward();
    void WTLRelicGobReward();
    // The bonus goblin's and a finished advert's 10 relics; each counts for the winter relic objective.
    void AdRelics();
    // The one-time rating and follow rewards.
    void RatingRelics();
    void FacebookRelics();
    void InstagramRelics();
    // The achievements' rewards: Ach1Relic … Ach7Relic is AchRelic(tier), the fourth family's
    // Ach4_1Relic … Ach4_3Relic is Ach4Relic(step).
    void AchRelic(int tier);
    void Ach4Relic(int step);
    static std::string achRelicName(int tier);
    static std::string ach4RelicName(int step);
    // What the gauntlet pays for each boss defeated, in hunting mode 0 (none) to 5.
    struct GauntletPay {
        int32_t gold;
        int32_t ess;
    };
    static GauntletPay gauntletPay(int huntingMode);
    // The relics of each achievement tier 1 to 7, and of the fourth family's steps 1 to 3.
    static int32_t achRelics(int tier);
    static int32_t ach4Relics(int step);

    // The reward arithmetic, in single precision, as the rules write it (economy/reward_rules.h).
    using Inputs = rewards::Inputs;
    static float killReward(const Inputs& in) { return rewards::killReward(in); }
    static float chestReward(const Inputs& in) { return rewards::chestReward(in); }
    static float skipReward(const Inputs& in) { return rewards::skipReward(in); }
    static int32_t runRelics(int32_t kills, int32_t fortune, std::optional<float> leader1Factor) {
        return rewards::runRelics(kills, fortune, leader1Factor);
    }
    // Leader factors for the number of that member's outfits owned (0 to 3).
    static float killGoldLeaderFactor(int n) { return rewards::killGoldLeaderFactor(n); }
    static float chestLeaderFactor(int n) { return rewards::chestLeaderFactor(n); }
    static float relicLeaderFactor(int n) { return rewards::relicLeaderFactor(n); }
    static float essenceLeaderFactor(bool o1, bool o2, bool o3) { return rewards::essenceLeaderFactor(o1, o2, o3); }
    static std::optional<float> huntingFactor(int mode) { return rewards::huntingFactor(mode); }

    void onCreated() override;
    void onStart() override;
    void onUpdate() override;
    void onFrameEnd() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;

  private:
    enum class Shown { Shortened, InFull };
    struct TopBarLabel {
        Shown shown = Shown::Shortened;
        // What the label was last written from (never matches at first, so the first frame writes).
        double drawnBalance = -1;
        Shown drawnShown = Shown::InFull;
        bool drawn = false;
    };
    std::array<TopBarLabel, 3> topBar_;
    TopBarLabel& topBar(Currency c) { return topBar_[static_cast<size_t>(c)]; }
    void show(Currency c, Shown how) { topBar(c).shown = how; }
    void showTopBar();
    float goldBonusPercent() const;
    float essBonusPercent() const;
    int huntingMode() const;
    int32_t stageNum() const;
    void payGold(Source s);
    void payEssence(Source s);
    void computeRelics();
    // A fixed grant of relics with its pop-up, the relic total and its statistics label; the currency
    // record is written after `extra`.
    void grantRelics(int32_t relics, const std::function<void()>& extra = {});
    int32_t gauntletKills() const;
    void keepCollected();
};

// "/SaveVX.dat": the balances, the lifetime scores and the one-time reward flags.
template <> struct savegame::SaveBinding<CurrencyManager> {
    using Record = SaveData;
    static SaveData toRecord(const CurrencyManager& CM);
    static void fromRecord(CurrencyManager& CM, const SaveData& r);
};
