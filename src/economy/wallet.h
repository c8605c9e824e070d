// The player's purse: the three balances, the lifetime scores of what was earned, and the one-time
// rewards already collected. One per world (`world.state<Wallet>()`). Every balance change goes
// through `pay` or `trySpend`, and each knows when the balances reach the currency file
// ("/SaveVX.dat"). The top bar and the statistics panel read it every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "persistence/save_records.h"
#include "persistence/save_store.h"

namespace engine {
class World;
}

enum class Currency { Gold, Essence, Relic };

// What a payment is for: it decides which lifetime score grows and when the balances are written.
enum class Source {
    Kill,        // a defeated enemy's gold: the defeat writes it with the kill count
    Chest,       // a boss chest's gold: it goes with the next write of the balances
    WaveSkip,    // a wave skip's lump sums: likewise
    EssenceDrop, // an essence drop collected: written at once
    RunRelics,   // the relics of a run, paid on its return to town
    Gauntlet,    // the gauntlet's bosses: no score, written at once
    Event,       // the winter objectives and every fixed relic grant: written at once
    Developer,   // the developer panel's gifts: no score, nothing written
};

class Wallet {
  public:
    explicit Wallet(engine::World& world) : world_(&world) {}

    // The record's own order.
    double currentEssence = 0;
    double currentGold = 0;
    double currentRelic = 0;
    int32_t relicGoblinScore = 0;
    int32_t goldScore = 0;
    int32_t relicScore = 0;
    int32_t essScore = 0;
    bool ratingRewardCollected = false;
    bool facebookRewardCollected = false;
    bool instagramRewardCollected = false;

    double& balance(Currency c);
    double balance(Currency c) const;

    // Adds a payment (widened from single precision where the reward rules work in it); every source
    // but the gauntlet and the developer panel adds its truncation to the currency's lifetime score.
    void pay(Currency c, double amount, Source s);
    // Several payments of one source, written once.
    struct Payment {
        Currency currency;
        double amount;
    };
    void pay(std::initializer_list<Payment> payments, Source s);

    // A purchase: at least the cost on hand pays it (otherwise nothing happens and it is false);
    // then `purchase` sets what was bought and writes its own file, and the balance it cost is
    // written after it, so a purchase found on disk is never one the player could not afford.
    bool trySpend(Currency c, double cost, const std::function<void()>& purchase = {});

    // Writes the balances, the scores and the flags to the currency file; false when it could not.
    bool save(persistence::Durability durability = persistence::Durability::Durable) const;
    // Takes the stored balances; false, with nothing changed, when there is no file.
    bool load();

    SaveData record() const;
    void restore(const SaveData& r);

  private:
    engine::World* world_;
};

// The world's wallet.
Wallet& walletOf(engine::World& world);
