// The boss gauntlet in town and on the bridge: its entrance in the town's sky (the cooldown's
// countdown while it rests, "Open" once it may be entered), its entry window with what a boss pays in
// the hunting mode chosen, and the reward panel the full dread bar opens on the bridge.
#include "scenes/town/upgrade_widgets.h"

#include <string>

#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "runs/scene_change.h"
#include "scenes/screen_layout.h"
#include "scenes/shown_while.h"
#include "scenes/town/entrance_tile.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

// The countdown shows while the bridge rests; the window says what a boss pays now.
class GauntletView : public engine::Behaviour {
  public:
    engine::Ref<RunState> SC;
    engine::Ref<engine::GameObject> countdown;
    engine::Ref<engine::Text> pay;
    int shownMode = -1;

    void onUpdate() override {
        if (!SC) return;
        if (countdown) countdown->setActive(!SC->BOMPlay);
        if (pay && SC->activeHuntingMode() != shownMode) {
            shownMode = SC->activeHuntingMode();
            const CurrencyManager::GauntletPay p = CurrencyManager::gauntletPay(shownMode);
            pay->text = "Each boss defeated pays " + std::to_string(p.gold) + " gold and " +
                        std::to_string(p.ess) + " essence.";
        }
    }
};

} // namespace

void buildGauntletPanels(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& view = w.create("GauntletView", &kit.canvas).add<GauntletView>();
    view.SC = &sc;

    // The entrance rides with the town's shops, away while the party is on the road.
    engine::GameObject& shops = sc.anim[SceneChange::shops]->gameObject();
    const layout::Slot at = layout::entrance(layout::Entrance::Gauntlet);
    auto& entrance = ui::bind(w, shops, {"Gauntlet", at.pos, at.size, Color::rgb(70, 40, 90), ""}, "BOMPlayOpen", sc,
                              &SceneChange::BOMPlayOpen);
    engine::GameObject& e = entrance.gameObject();
    EntranceFace face = entranceFace(w, e, at, "boss:6", "Gauntlet", "15:00", Color::rgb(210, 200, 220));
    face.line->gameObject().name = "BOMTimer";
    sc.BOMTimerText = face.line;
    view.countdown = &face.line->gameObject();
    auto& open = ui::box(w, e, "Open", face.lineSlot.pos, {100, 32}, kPlay);
    open.get<engine::Image>()->raycastTarget = false;
    open.get<engine::Image>()->cornerRadius = 10.0f;
    ui::label(w, open, "Label", "Open", face.lineSlot.pos, {100, 32}, 23, kWhite).bold = true;
    sc.BOMPlayImg = &open;
    open.setActive(false);
    // Until the blacksmith is freed the bridge waits under a cover: its pay would have nothing to buy.
    auto& cover = ui::box(w, e, "Closed", at.pos, at.size, Color::rgb(52, 40, 34));
    cover.get<engine::Image>()->cornerRadius = 12.0f;
    ui::label(w, cover, "Title", "Gauntlet", at.at(0, -at.size.y / 4), {at.size.x - 20, 34}, 27,
              Color::rgb(230, 200, 150))
        .bold = true;
    ui::label(w, cover, "Text", "Free the blacksmith first", at.at(0, at.size.y / 5), {at.size.x - 20, 50}, 22,
              kWhite);
    cover.add<ui::ShownWhile>().condition = [scene = engine::Ref<SceneChange>(&sc)] {
        return scene && !scene->gauntletFreed();
    };

    // The entry window.
    auto& window = ui::box(w, kit.canvas, "BOMPlayWindow", {360, 640}, {620, 640}, kPanel);
    window.get<engine::Image>()->cornerRadius = 18.0f;
    sc.anim[SceneChange::BOMPlayAnim] = &panelOf(window, "Open", "Close", {0, 1300}, false);
    kit.stack.add(window);
    ui::label(w, window, "Title", "Bridge of Malevolence", {360, 380}, {580, 56}, 40, kWhite).bold = true;
    auto& boss = ui::box(w, window, "Boss", {360, 500}, {150, 150}, kWhite, "boss:6");
    boss.get<engine::Image>()->raycastTarget = false;
    ui::label(w, window, "Text",
              "Bosses come one after another, each stronger than the last, until the dread bar fills.",
              {360, 620}, {560, 90}, 28, kWhite);
    view.pay = &ui::label(w, window, "Pay", "", {360, 705}, {560, 70}, 28, kGold);
    ui::label(w, window, "Rest", "No relics. The bridge then rests 15 minutes.", {360, 788}, {560, 86}, 26,
              Color::rgb(200, 190, 210));
    ui::bind(w, window, {"Fight", {250, 880}, {220, 90}, kPlay, "Fight"}, "BOMOpen", sc,
             &SceneChange::BOMOpen);
    ui::bind(w, window, {"Close", {470, 880}, {200, 90}, kClose, "Close"}, "BOMPlayClose", sc,
             &SceneChange::BOMPlayClose);

    // The reward panel, opened on the bridge by the full dread bar.
    // It opens under a finger still striking the last boss: its Collect stands above the fight lane.
    auto& reward = ui::box(w, kit.canvas, "BOMRewards", {360, 390}, {600, 460}, kPanel);
    reward.get<engine::Image>()->cornerRadius = 18.0f;
    sc.anim[SceneChange::BOMAnim] = &panelOf(reward, "Open", "Close", {0, 1300}, false);
    kit.stack.add(reward);
    ui::label(w, reward, "Title", "The dread takes hold", {360, 210}, {560, 56}, 40, kWhite).bold = true;
    ui::label(w, reward, "Caption", "Bosses defeated", {360, 268}, {560, 40}, 28, Color::rgb(220, 210, 230));
    kit.m.KCM->BOMKillCountText = &ui::label(w, reward, "Kills", "0", {360, 325}, {300, 80}, 64, kWhite);
    kit.m.KCM->BOMKillCountText->bold = true;
    currencyIcon(w, reward, "gold", {250, 405}, 48);
    auto& gold = ui::label(w, reward, "Gold", "0", {400, 405}, {220, 50}, 38, kGold);
    gold.align = engine::Align::Left;
    kit.m.CM->BOMGoldText = &gold;
    currencyIcon(w, reward, "essence", {250, 460}, 48);
    auto& ess = ui::label(w, reward, "Ess", "0", {400, 460}, {220, 50}, 38, kEss);
    ess.align = engine::Align::Left;
    kit.m.CM->BOMEssText = &ess;
    ui::bind(w, reward, {"Collect", {360, layout::kFightTop - 76}, {260, 96}, kPlay, "Collect"}, "BOMClose", sc,
             &SceneChange::BOMClose);
}

} // namespace scenes::town
