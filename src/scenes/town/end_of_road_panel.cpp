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
        if (!motion || motion->state() != std::string_view{ui::kOpenedState}) return;
        if (SM && stage) stage->text = std::to_string(SM->stageNum);
        if (KCM && kills) kills->text = std::to_string(KCM->killCount);
        if (!CM) return;
        if (gold) gold->text = shared::abbreviatedAmount(CM->wallet().currentGold).value_or(gold->text);
        CM->RelicToAddCalc();
        if (home) home->text = "Return to town (+" + std::to_string(CM->relicToAdd) + " relics)";
    }
};

} // namespace

void buildEndOfTheRoad(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    auto& end = ui::panel(w, kit.canvas, "EndoftheRoad", {360, 376}, {660, 508}, "The end of the road");
    sc.anim[SceneChange::endOfTheRoad] = &panelOf(end, "Open", "Close", {0, 1300}, false);
    auto& view = end.add<EndOfRoadView>();
    view.motion = sc.anim[SceneChange::endOfTheRoad];
    view.CM = kit.m.CM;
    view.KCM = kit.m.KCM;
    view.SM = kit.m.SM;

    auto& cheer = ui::label(w, end, "Victory", "Victory!", {360, 254}, {400, 56}, 48, kGold);
    cheer.bold = true;
    cheer.outline = 3.0f;
    auto& crown = ui::box(w, end, "Crown", {180, 254}, {56, 44}, kWhite, "crown");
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
    float y = 310;
    for (const Row& r : kRows) {
        auto& band = ui::box(w, end, r.caption, {360, y}, {560, 44}, Color::rgb(60, 50, 80));
        band.get<engine::Image>()->raycastTarget = false;
        band.get<engine::Image>()->cornerRadius = 12.0f;
        auto& icon = ui::box(w, band, "Icon", {118, y}, {32, 32}, kWhite, r.icon);
        icon.get<engine::Image>()->raycastTarget = false;
        ui::label(w, band, "Caption", r.caption, {290, y}, {300, 40}, 26, kWhite).align = engine::Align::Left;
        auto& value = ui::label(w, band, "Value", "0", {540, y}, {160, 40}, 30, kTitle);
        value.align = engine::Align::Right;
        value.bold = true;
        view.*r.value = &value;
        y += 48;
    }
    ui::label(w, end, "Text", "The hunting modes are open.", {360, 466}, {600, 56}, 28, kGold).bold = true;

    // The way home is the main action; riding the road again stands beside it. The whole panel stands
    // above the fight lane, where the taps of the last fight carry on as the party walks up to the end.
    engine::Ref<SceneChange> flow(&sc);
    auto& home = ui::button(
        w, end, "ReturnToTown", "ReturntoTown",
        [flow] {
            if (!flow) return;
            flow->EndoftheRoadClose();
            flow->ReturntoTown();
        },
        {360, 534}, {580, 56}, kPlay, "");
    auto& homeLabel = ui::label(w, home.gameObject(), "Label", "Return to town", {360, 534}, {560, 52}, 28);
    homeLabel.bold = true;
    view.home = &homeLabel;
    ui::bind(w, end, {"StartOver", {360, 596}, {340, 44}, kButton, "Ride the road again"}, "StartOver", sc,
             &SceneChange::StartOver);
    // Staying in the throne room a while is the player's choice too: the panel's own close, at its corner.
    ui::bind(w, end, {"Close", {644, 164}, {52, 52}, kClose, "X"}, "EndoftheRoadClose", sc,
             &SceneChange::EndoftheRoadClose);
    kit.stack.add(end);
    // The party reaches the end while the player is still tapping at the last fight: a tap that
    // lands on Close or Again in the first moment would put the panel away before it was seen.
    kit.stack.holdTaps(end, kEndOfTheRoadHoldSeconds);
}

} // namespace scenes::town
