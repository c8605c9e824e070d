/*
 * Runs the social menu's windows and its one-time rewards. The open and close methods fire
 * animator triggers, with flags only for the social and rating menus. The three reward buttons all
 * go through takeReward, differing in window, page, entry button and the currency manager's paying
 * method. The wallet's flags hold what has been taken, and onFrameEnd hides entries from them,
 * whether they were set by a press or by loading.
 */
#include "meta/rating_manager.h"

#include "economy/currency_manager.h"
#include "engine/world.h"
#include "settings/mix_levels.h"
#include "shared/fields.h"
#include "shared/scene_refs.h"

void RatingManager::OpenSocialMenu() {
    // The flag keeps a repeated press from firing the trigger and sound again.
    if (!socialMenuOpened) {
        shared::trigger(socialMenu, "open");
        if (sfx) sfx->LeaderSelectSound();
    }
    socialMenuOpened = true;
}

void RatingManager::CloseSocialMenu() {
    shared::trigger(socialMenu, "close");
    if (sfx) sfx->ButtonClickSound();
    socialMenuOpened = false;
}

void RatingManager::OpenRatingMenu() {
    if (!ratingsMenuOpened) {
        shared::trigger(ratingsMenu, "open");
        if (sfx) sfx->LeaderSelectSound();
    }
    ratingsMenuOpened = true;
}

void RatingManager::CloseRatingMenu() {
    if (sfx) sfx->ButtonClickSound();
    shared::trigger(ratingsMenu, "close");
    ratingsMenuOpened = false;
}

void RatingManager::OpenFacebookMenu() {
    shared::trigger(facebookMenu, "open");
    if (sfx) sfx->LeaderSelectSound();
}

void RatingManager::CloseFacebookMenu() {
    shared::trigger(facebookMenu, "close");
    if (sfx) sfx->ButtonClickSound();
}

void RatingManager::OpenInstagramMenu() {
    shared::trigger(instagramMenu, "open");
    if (sfx) sfx->LeaderSelectSound();
}

void RatingManager::CloseInstagramMenu() {
    shared::trigger(instagramMenu, "close");
    if (sfx) sfx->ButtonClickSound();
}

void RatingManager::Rating(int stars) {
    // Rating(3) lights stars 1 to 3 and darkens 4 and 5, so a lower second choice takes stars
    // away. The choice itself is not stored or passed on.
    for (int k = 1; k <= kStars; ++k)
        shared::setActive(rating[static_cast<size_t>(k - 1)], k <= stars);
    shared::setActive(ratingBtn, true);
    if (sfx) sfx->LeaderSelectSound();
}

void RatingManager::takeReward(const engine::Ref<engine::Animator>& window, const std::string& page,
                               const engine::Ref<engine::GameObject>& entry, void (CurrencyManager::*pay)()) {
    // The window, page and entry button are handled before CM is tested, so they do not depend on
    // it; only the payment and the wallet check do.
    shared::trigger(window, "close");
    // Only an http or https address opens, as its own argument to the opener (no shell).
    if (!world().urls().open(page)) log().error("Could not open the page " + page);
    if (sfx) sfx->AchievementSound();
    shared::setActive(entry, false);
    if (!CM) return;
    (CM.get()->*pay)();
    // Read after the payment, so a flag it sets counts at this same press and the third reward
    // closes the menu.
    if (CM->wallet().ratingRewardCollected && CM->wallet().facebookRewardCollected && CM->wallet().instagramRewardCollected) {
        shared::trigger(socialMenu, "close");
        shared::setActive(CM->socialBtn, false);
    }
}

void RatingManager::RatingBtnOpen() {
    takeReward(ratingsMenu, ratingPage, ratingMenuBtn, &CurrencyManager::RatingRelics);
}

void RatingManager::FacebookFollow() {
    takeReward(facebookMenu, facebookPage, facebookMenuBtn, &CurrencyManager::FacebookRelics);
}

void RatingManager::InstagramFollow() {
    takeReward(instagramMenu, instagramPage, instagramMenuBtn, &CurrencyManager::InstagramRelics);
}

void RatingManager::onFrameEnd() {
    const Wallet& w = walletOf(world());
    // Entries are only ever hidden here, never shown again.
    if (w.ratingRewardCollected) shared::setActive(ratingMenuBtn, false);
    if (w.facebookRewardCollected) shared::setActive(facebookMenuBtn, false);
    if (w.instagramRewardCollected) shared::setActive(instagramMenuBtn, false);
    if (w.ratingRewardCollected && w.facebookRewardCollected && w.instagramRewardCollected && CM)
        shared::setActive(CM->socialBtn, false);
}

void RatingManager::describe(shared::Fields& f) const {
    f.add("ratingsMenuOpened", ratingsMenuOpened);
    f.add("socialMenuOpened", socialMenuOpened);
}
