#include "combat/bonus_gob_manager.h"
#include "meta/mix_levels.h"
#include "scenes/town/town_panels.h"

namespace scenes::town {

using namespace ui::palette;

void buildBonusGoblinWindow(TownKit& kit) {
    engine::World& w = kit.w;
    auto& window = ui::box(w, kit.canvas, "BonusGoblinWindow", {360, 640}, {600, 520}, kPanel);
    BonusGobManager& bgm = window.add<BonusGobManager>();
    bgm.bonusGobWindow = &panelOf(window, "open", "close", {0, 1000}, false);
    bgm.sfx = kit.m.sfx;
    ui::label(w, window, "Title", "The goblin's sack!", {360, 430}, {560, 60}, 40, kGold).bold = true;
    auto& picture = ui::box(w, window, "Goblin", {360, 540}, {130, 130}, kWhite, "goblin");
    picture.get<engine::Image>()->raycastTarget = false;
    // The offer the adverts will bring, said plainly until they do.
    ui::label(w, window, "Offer", "Watch a short video to win 10 relics.", {360, 650}, {560, 50}, 28, kWhite);
    ui::label(w, window, "Soon", "Videos are not here yet: this offer comes soon.", {360, 700}, {560, 40}, 22,
              engine::Color::rgb(200, 190, 210));
    ui::bind(w, window, {"Close", {360, 810}, {220, 90}, kButton, "Close"}, "Close", bgm,
             &BonusGobManager::Close);
    kit.stack.add(window);
}

} // namespace scenes::town
