/*
 * Holds the rules by which the player's balances change and reach the disk. A payment raises its
 * balance, for some sources a lifetime score too, and its source decides whether the file is
 * written at once; a purchase that goes through is saved as durable. Saving and loading share one
 * SaveData record, filled and read back by the same field list.
 */
#include "economy/wallet.h"

#include "engine/world.h"
#include "persistence/save_binding.h"
#include "shared/arithmetic.h"

namespace {

// The record's fields beside the wallet's, listed once for both copies.
template <class W, class Record, class Copy> void eachSaved(W& w, Record& r, Copy copy) {
    copy(w.currentEssence, r.currentEssence);
    copy(w.currentGold, r.currentGold);
    copy(w.currentRelic, r.currentRelic);
    copy(w.relicGoblinScore, r.relicGoblinScore);
    copy(w.goldScore, r.goldScore);
    copy(w.relicScore, r.relicScore);
    copy(w.essScore, r.essScore);
    copy(w.ratingRewardCollected, r.ratingRewardCollected);
    copy(w.facebookRewardCollected, r.facebookRewardCollected);
    copy(w.instagramRewardCollected, r.instagramRewardCollected);
}

bool scored(Source s) { return s != Source::Gauntlet && s != Source::Developer; }

// Sources whose payment writes the balances as soon as it is made.
bool writtenAtOnce(Source s) { return s == Source::EssenceDrop || s == Source::Gauntlet || s == Source::Event; }

} // namespace

double& Wallet::balance(Currency c) {
    switch (c) {
    case Currency::Gold: return currentGold;
    case Currency::Essence: return currentEssence;
    case Currency::Relic: break;
    }
    // Relic breaks out of the switch to this return, so every path yields a reference.
    return currentRelic;
}

// The other overload only picks a field and the value is copied out, so the cast changes nothing
// in a const wallet.
double Wallet::balance(Currency c) const { return const_cast<Wallet&>(*this).balance(c); }

void Wallet::pay(Currency c, double amount, Source s) { pay({{c, amount}}, s); }

void Wallet::pay(std::initializer_list<Payment> payments, Source s) {
    for (const Payment& p : payments) {
        balance(p.currency) += p.amount;
        if (!scored(s)) continue;
        int32_t& score = p.currency == Currency::Gold      ? goldScore
                         : p.currency == Currency::Essence ? essScore
                                                           : relicScore;
        // Each payment is truncated by itself: two of 1.5 add 3.0 to the balance but 2 to the
        // score.
        score = shared::addToCounter(score, shared::truncateToInt(p.amount));
    }
    if (!writtenAtOnce(s)) return;
    // A collected drop is frequent and cheap to lose; what the player was granted is kept for good.
    save(s == Source::EssenceDrop ? persistence::Durability::Fast : persistence::Durability::Durable);
}

bool Wallet::trySpend(Currency c, double cost, const std::function<void()>& purchase) {
    double& b = balance(c);
    // A cost equal to the balance passes: 100 on hand pays 100 and leaves 0.
    if (cost > b) return false;
    b -= cost;
    // The callback runs with the cost already deducted, so it sees the reduced balance.
    if (purchase) purchase();
    save(persistence::Durability::Durable);
    return true;
}

SaveData Wallet::record() const {
    SaveData r;
    eachSaved(*this, r, savegame::intoRecord);
    return r;
}

void Wallet::restore(const SaveData& r) {
    eachSaved(*this, r, savegame::intoOwner);
}

bool Wallet::save(persistence::Durability durability) const {
    return persistence::saveRecord(world_->files(), world_->log(), record(), durability);
}

bool Wallet::load() {
    auto r = persistence::loadRecord<SaveData>(world_->files(), world_->log());
    if (!r) return false;
    restore(*r);
    return true;
}

Wallet& walletOf(engine::World& world) { return world.state<Wallet>(); }
