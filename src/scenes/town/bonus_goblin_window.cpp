#include "scenes/town/town_panels.h"

#include "combat/bonus_gob_manager.h"
#include "meta/ad_manager.h"
#include "scenes/screen_layout.h"
#include "scenes/town/meta_tuning.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"

namespace scenes::town {

using namespace ui::palette;

void buildBonusGoblinWindow(TownKit& kit) {
    engine::World& w = kit.w;
    // The offer opens where the goblin was tapped, in the middle of a fight: it stands over the road's
    // upper half with its buttons above where the enemies stand, so the next strike cannot press one.
    auto& window =
        ui::panel(w, kit.canvas, "BonusGoblinWindow", {360, 400}, {600, 440}, "The goblin's sack!");
    BonusGobManager& bgm = window.add<BonusGobManager>();
    bgm.bonusGobWindow = &panelOf(window, "open", "close", {0, 1000}, false);
    bgm.sfx = kit.m.sfx;
    auto& picture = ui::box(w, window, "Goblin", {360, 330}, {130, 130}, kWhite, "goblin");
    picture.get<engine::Image>()->raycastTarget = false;
    ui::label(w, window, "Offer", "Watch a short video to win 10 relics.", {360, 430}, {540, 50}, 30, kWhite);
    auto& relic = ui::box(w, window, "Relic", {360, 482}, {48, 48}, kWhite, "relic");
    relic.get<engine::Image>()->raycastTarget = false;
    ui::label(w, window, "Reward", "+10", {420, 482}, {70, 44}, 32, kTitle).bold = true;

    // The advert itself: the game's own, over everything while it plays.
    AdManager& ads = *kit.x.ads;
    ads.playStoreId = meta::kPlayStoreId;
    ads.appStoreId = meta::kAppStoreId;
    ads.isTestAd = meta::kTestAds;
    auto& watch = ui::bind(w, window, {"Watch", {250, layout::kFightTop - 70}, {200, 84}, kPlay, "Watch"}, "PlayRewardedVideoAd",
                           ads, &AdManager::PlayRewardedVideoAd);
    auto& colouring = watch.gameObject().add<StateColouring>();
    colouring.state = StateColour::Collectable;
    colouring.image = watch.gameObject().get<engine::Image>();
    ui::bind(w, window, {"Close", {470, layout::kFightTop - 70}, {200, 84}, kClose, "No thanks"}, "Close", bgm,
             &BonusGobManager::Close);
    kit.stack.add(window);
    // Once it has been seen a moment, a tap beside it says no thanks: the fight behind it goes on.
    kit.stack.closeOnBackdrop(window, 1.5f, [&bgm] { bgm.Close(); });
}

} // namespace scenes::town
