#include "scenes/town/town_panels.h"

#include "economy/currency_manager.h"
#include "economy/kill_count_manager.h"
#include "economy/stage_manager.h"
#include "runs/scene_change.h"
#include "shared/arithmetic.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {
constexpr float kEndOfTheRoadHoldSeconds = 1.5f;

// The victory's figures, written while the panel is open: the stage reached, the run's kills, the
// gold in hand and the relics the way home pays.
class EndOfRoadView : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> motion;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<KillCountManager> KCM;
    engine::Ref<StageManager> SM;
    engine::Ref<engine::Text> stage, kills, gold, home;

    void onUpdate() override {
        if (!motion || motion->state() != ui::kOpenedState) return;
        if (SM && stage) stage->text = std::to_string(SM->stageNum);
        if (KCM && kills) kills->text = std::to_string(KCM->killCount);
        if (!CM) return;
        if (gold) gold->text = shared::abbreviatedAmount(CM->currentGold).value_or(gold->text);
        CM->RelicToAddCalc();
        if (home) home->text = "Return to town (+" + std::to_string(CM->relicToAdd) + " relics)";
    }
};

} // namespace

void buildEndOfTheRoad(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& end = ui::panel(w, kit.canvas, "EndoftheRoad", {360, 640}, {660, 860}, "The end of the road");
    sc.anim[SceneChange::endOfTheRoad] = &panelOf(end, "Open", "Close", {0, 1300}, false);
    auto& view = end.add<EndOfRoadView>();
    view.motion = sc.anim[SceneChange::endOfTheRoad];
    view.CM = kit.m.CM;
    view.KCM = kit.m.KCM;
    view.SM = kit.m.SM;

    auto& cheer = ui::label(w, end, "Victory", "Victory!", {360, 352}, {600, 80}, 64, kGold);
    cheer.bold = true;
    cheer.outline = 3.0f;
    auto& crown = ui::box(w, end, "Crown", {360, 428}, {84, 66}, kWhite, "crown");
    crown.get<engine::Image>()->raycastTarget = false;

    // The run in three rows: what it is at the left, its figure at the right.
    struct Row {
        const char* caption;
        const char* icon;
        engine::Ref<engine::Text> EndOfRoadView::*value;
    };
    static const Row kRows[] = {
        {"Stage reached", "icon:stats", &EndOfRoadView::stage},
        {"Enemies defeated", "icon:blade", &EndOfRoadView::kills},
        {"Gold", "gold", &EndOfRoadView::gold},
    };
    float y = 512;
    for (const Row& r : kRows) {
        auto& band = ui::box(w, end, r.caption, {360, y}, {560, 64}, Color::rgb(60, 50, 80));
        band.get<engine::Image>()->raycastTarget = false;
        band.get<engine::Image>()->cornerRadius = 12.0f;
        auto& icon = ui::box(w, band, "Icon", {118, y}, {40, 40}, kWhite, r.icon);
        icon.get<engine::Image>()->raycastTarget = false;
        ui::label(w, band, "Caption", r.caption, {290, y}, {300, 50}, 30, kWhite).align = engine::Align::Left;
        auto& value = ui::label(w, band, "Value", "0", {540, y}, {160, 50}, 34, kTitle);
        value.align = engine::Align::Right;
        value.bold = true;
        view.*r.value = &value;
        y += 76;
    }
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 746}, {580, 44}, 32, kGold).bold = true;
    ui::label(w, end, "Modes", "Five harder roads wait in town, each paying more.", {360, 804}, {580, 70}, 26,
              Color::rgb(220, 210, 230));

    // The way home is the main action; riding the road again stands beside it.
    engine::Ref<SceneChange> flow(&sc);
    auto& home = ui::button(w, end, "ReturnToTown", "ReturntoTown", [flow] {
        if (!flow) return;
        flow->EndoftheRoadClose();
        flow->ReturntoTown();
    }, {360, 906}, {580, 86}, kPlay, "");
    auto& homeLabel = ui::label(w, home.gameObject(), "Label", "Return to town", {360, 906}, {560, 80}, 32);
    homeLabel.bold = true;
    view.home = &homeLabel;
    ui::bind(w, end, {"StartOver", {360, 1012}, {340, 72}, kButton, "Ride the road again"}, "StartOver", sc,
             &SceneChange::StartOver);
    // Staying in the throne room a while is the player's choice too: the panel's own close, at its corner.
    ui::bind(w, end, {"Close", {640, 262}, {64, 64}, Color::rgb(70, 60, 90), "X"}, "EndoftheRoadClose", sc,
             &SceneChange::EndoftheRoadClose);
    kit.stack.add(end);
    // The party reaches the end while the player is still tapping at the last fight: a tap that
    // lands on Close or Again in the first moment would put the panel away before it was seen.
    kit.stack.holdTaps(end, kEndOfTheRoadHoldSeconds);
}

} // namespace scenes::town
