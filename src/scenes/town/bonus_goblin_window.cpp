#include "scenes/town/town_panels.h"

#include "combat/bonus_gob_manager.h"
#include "meta/ad_manager.h"
#include "scenes/town/meta_tuning.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"

namespace scenes::town {

using namespace ui::palette;

void buildBonusGoblinWindow(TownKit& kit) {
    engine::World& w = kit.w;
    auto& window =
        ui::panel(w, kit.canvas, "BonusGoblinWindow", {360, 640}, {600, 600}, "The goblin's sack!");
    BonusGobManager& bgm = window.add<BonusGobManager>();
    bgm.bonusGobWindow = &panelOf(window, "open", "close", {0, 1000}, false);
    bgm.sfx = kit.m.sfx;
    auto& picture = ui::box(w, window, "Goblin", {360, 500}, {130, 130}, kWhite, "goblin");
    picture.get<engine::Image>()->raycastTarget = false;
    ui::label(w, window, "Offer", "Watch a short video to win 10 relics.", {360, 620}, {540, 50}, 30, kWhite);
    auto& relic = ui::box(w, window, "Relic", {360, 686}, {48, 48}, kWhite, "relic");
    relic.get<engine::Image>()->raycastTarget = false;
    ui::label(w, window, "Reward", "+10", {420, 686}, {70, 44}, 32, kTitle).bold = true;

    // The advert itself: the game's own, over everything while it plays.
    AdManager& ads = *kit.x.ads;
    ads.playStoreId = meta::kPlayStoreId;
    ads.appStoreId = meta::kAppStoreId;
    ads.isTestAd = meta::kTestAds;
    auto& watch = ui::bind(w, window, {"Watch", {250, 810}, {200, 84}, kPlay, "Watch"}, "PlayRewardedVideoAd",
                           ads, &AdManager::PlayRewardedVideoAd);
    auto& colouring = watch.gameObject().add<StateColouring>();
    colouring.state = StateColour::Collectable;
    colouring.image = watch.gameObject().get<engine::Image>();
    ui::bind(w, window, {"Close", {470, 810}, {200, 84}, kClose, "No thanks"}, "Close", bgm,
             &BonusGobManager::Close);
    kit.stack.add(window);
}

} // namespace scenes::town
