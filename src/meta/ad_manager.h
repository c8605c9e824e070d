// The rewarded advert behind the bonus goblin's offer: the window's Watch button shows the advert
// "rewardedVideo"; all the game's sound is muted while it plays, and an advert watched to its end pays
// its relics (skipped or failed, nothing). It speaks to the advertising service the platform gives
// and hears its four notifications.
#pragma once

#include <string>

#include "engine/ads.h"
#include "engine/object.h"

namespace shared {
class Fields;
}

class BonusGobManager;
class CurrencyManager;

class AdManager : public engine::Behaviour, public engine::AdsListener {
  public:
    // The game's identifiers with the advertising service (settings the scene gives) and the placement.
    std::string playStoreId;
    std::string rewardedVideoAd = "rewardedVideo";
    std::string appStoreId;
    bool isTargetPlayStore = true;
    bool isTestAd = false;
    engine::Ref<BonusGobManager> BGM;
    engine::Ref<CurrencyManager> CM;

    // The offer window's Watch button.
    void PlayRewardedVideoAd();

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsDidError(const std::string& message) override;
    void OnAdsDidStart(const std::string& placementId) override;
    void OnAdsDidFinish(const std::string& placementId, engine::AdResult showResult) override;

    void onStart() override;

    // Its value fields under the game's names, in declaration order (the state dump).
    void describe(shared::Fields& f) const;
};
