/*
 * Connects the Watch press to the advertising service and back. onStart finds the two peers and
 * registers as listener, PlayRewardedVideoAd requests the advert, and the service's later
 * notifications drive the sound and the reward. The press itself pays nothing: payment waits in
 * OnAdsDidFinish.
 */
#include "meta/ad_manager.h"

#include "combat/bonus_gob_manager.h"
#include "economy/currency_manager.h"
#include "engine/world.h"
#include "shared/fields.h"
#include "shared/wiring.h"

void AdManager::onStart() {
    BGM = world().findObjectOfType<BonusGobManager>();
    CM = world().findObjectOfType<CurrencyManager>();
    shared::expectWired(*this, "AdManager", {{"BGM", bool(BGM)}, {"CM", bool(CM)}});
    // Registered before initialize, so a notification raised during it already has its listener.
    world().ads().addListener(*this, lifetime().watch());
    world().ads().initialize(playStoreId, isTestAd);
}

void AdManager::PlayRewardedVideoAd() {
    engine::Ads& ads = world().ads();
    log().info(std::string("ad ready? ") + (ads.isInitialized() ? "True" : "False"));
    if (!ads.isReady(rewardedVideoAd)) return;
    // Closed only past the ready check, so a press without an advert leaves the offer open.
    if (BGM) BGM->Close();
    ads.show(rewardedVideoAd);
}

void AdManager::OnAdsReady(const std::string&) {}
void AdManager::OnAdsDidError(const std::string&) {}

void AdManager::OnAdsDidStart(const std::string&) {
    world().audio().listenerVolume = 0.0f;
}

void AdManager::OnAdsDidFinish(const std::string& placementId, engine::AdResult showResult) {
    if (showResult == engine::AdResult::Finished) {
        // An advert finishing under another placement pays nothing.
        if (placementId == rewardedVideoAd && CM) CM->AdRelics();
    }
    // Skipped, failed or watched, the sound comes back (after the reward).
    world().audio().listenerVolume = 1.0f;
}

void AdManager::describe(shared::Fields& f) const {
    f.add("playStoreId", playStoreId);
    f.add("rewardedVideoAd", rewardedVideoAd);
    f.add("appStoreId", appStoreId);
    f.add("isTargetPlayStore", isTargetPlayStore);
    f.add("isTestAd", isTestAd);
}
