// The fixed relic grants of the adverts, the rating and follow rewards and the achievements: each
// adds its relics to the balance and the lifetime relic score, pops up its "+N", shows the balance in
// full and writes the currency record. The event rewards bring the same operations beside the
// others; keep one copy.
#include "economy/currency_manager.h"

#include <array>
#include <functional>

#include "economy/game_stats_manager.h"
#include "engine/dotnet_format.h"
#include "runs/seasonal_manager.h"
#include "shared/arithmetic.h"
#include "shared/scene_refs.h"

namespace {

constexpr int32_t kAdRelics = 10;
constexpr int32_t kSocialRelics = 25;
// The achievements' seven reward tiers, and the three rewards of the fourth family.
constexpr std::array<int32_t, 7> kAchRelics = {1, 5, 10, 25, 50, 75, 100};
constexpr std::array<int32_t, 3> kAch4Relics = {50, 100, 200};

void grant(CurrencyManager& CM, int32_t relics, const std::function<void()>& extra = {}) {
    CM.currentRelic += static_cast<double>(relics);
    CM.relicScore = shared::addToCounter(CM.relicScore, relics);
    if (CM.GSM) shared::setText(CM.GSM->relicScore, std::to_string(CM.relicScore));
    shared::setText(CM.relicGainText, "+" + std::to_string(relics));
    shared::trigger(CM.relicAnim, "relicGain");
    // In full, not shortened, until the relic shop shows it again.
    shared::setText(CM.relicText, engine::dotnet::toString(CM.currentRelic));
    if (extra) extra();
    CM.SaveCurrencyData();
}

} // namespace

void CurrencyManager::AdRelics() {
    grant(*this, kAdRelics, [this] {
        relicGoblinScore += 1;
        if (GSM) shared::setText(GSM->relicGobScore, std::to_string(relicGoblinScore));
        if (seasonManager) seasonManager->WTLRelicGobCount();
    });
}

void CurrencyManager::RatingRelics() {
    grant(*this, kSocialRelics, [this] { ratingRewardCollected = true; });
}

void CurrencyManager::FacebookRelics() {
    grant(*this, kSocialRelics, [this] { facebookRewardCollected = true; });
}

void CurrencyManager::InstagramRelics() {
    grant(*this, kSocialRelics, [this] { instagramRewardCollected = true; });
}

void CurrencyManager::AchRelic(int tier) {
    if (tier >= 1 && tier <= 7) grant(*this, kAchRelics[static_cast<size_t>(tier - 1)]);
}

void CurrencyManager::Ach4Relic(int step) {
    if (step >= 1 && step <= 3) grant(*this, kAch4Relics[static_cast<size_t>(step - 1)]);
}
