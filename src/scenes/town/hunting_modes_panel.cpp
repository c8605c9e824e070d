// The hunting modes: their entrance in the town's sky (shown once the end of the road has been
// reached), a panel with the five modes, each pressed while it is on (pressed again, it switches off),
// the active mode's summary, and the information panel with the gauntlet's pay in that mode.
#include "scenes/town/town_panels.h"

#include <array>
#include <string>

#include "runs/difficulty_mode.h"
#include "runs/scene_change.h"
#include "scenes/town/entrance_tile.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

constexpr int kModes = DifficultyMode::kModes;
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}

// Each mode in a few words: the enemies' health and the road's pay.
constexpr std::array<const char*, kModes> kModeLine = {"Enemies x2, pay x1.5", "Enemies x4, pay x3",
                                                       "Enemies x6, pay x4.5", "Enemies x8, pay x6",
                                                       "Enemies x10, pay x7.5"};

// The entrance says which mode is on, and the summary says so when none is.
class HuntingModesView : public engine::Behaviour {
  public:
    engine::Ref<RunState> SC;
    engine::Ref<engine::Text> entranceState, noMode;
    // The entrance shows once the end of the road has unlocked the modes.
    engine::Ref<engine::GameObject> entrance;

    void onUpdate() override {
        if (!SC) return;
        if (SC->huntingModeUnlocked && entrance && !entrance->activeSelf()) entrance->setActive(true);
        const int n = SC->activeHuntingMode();
        if (entranceState) entranceState->text = n ? "Mode " + std::to_string(n) : "Off";
        if (noMode) noMode->gameObject().setActive(n == 0);
    }
};

} // namespace

void buildHuntingModesPanel(TownKit& kit) {
    engine::World& w = kit.w;
    DifficultyMode& hm = *kit.x.hm;
    SceneChange& sc = *kit.x.sc;
    auto& view = w.create("HuntingModesView", &kit.canvas).add<HuntingModesView>();
    view.SC = &sc;

    // The entrance rides with the town's shops, away while the party is on the road.
    engine::GameObject& shops = sc.anim[SceneChange::shops]->gameObject();
    const layout::Slot place = layout::entrance(layout::Entrance::Hunting);
    auto& entrance = ui::bind(w, shops, {"HuntingModes", place.pos, place.size, Color::rgb(150, 40, 50), ""}, "OpenMenu",
                              hm, &DifficultyMode::OpenMenu);
    // The wolf of the woods stands for the hunt.
    view.entranceState =
        entranceFace(w, entrance.gameObject(), place, "enemy:5", "Hunting", "Off", Color::rgb(255, 220, 200)).line;
    view.entranceState->gameObject().name = "State";
    hm.modeUnlocked = &entrance.gameObject();
    view.entrance = &entrance.gameObject();
    entrance.gameObject().setActive(false);

    auto& panel = ui::box(w, kit.canvas, "HuntingModeMenu", {360, 640}, {660, 1000}, kPanel);
    panel.get<engine::Image>()->cornerRadius = 18.0f;
    hm.huntingModeMenu = &panelOf(panel, "Open", "Close", {0, 1300}, false);
    kit.stack.add(panel);
    ui::label(w, panel, "Title", "Hunting modes", {360, 200}, {600, 60}, 44, kWhite).bold = true;
    ui::label(w, panel, "Caption", "Tougher enemies, richer pay. One mode at a time: tap it again to stop.",
              {360, 268}, {600, 70}, 26, Color::rgb(220, 210, 230));
    for (int n = 1; n <= kModes; ++n) {
        const float y = 370.0f + 106.0f * static_cast<float>(n - 1);
        const std::string id = std::to_string(n);
        auto& normal = ui::bind(w, panel, {"Mode" + id, {190, y}, {240, 88}, kButton, "Mode " + id},
                                DifficultyMode::activateName(n), hm, &DifficultyMode::modeActivate, n);
        auto& pressed = ui::bind(w, panel, {"Mode" + id + "Pressed", {190, y}, {240, 88}, kPlay, ""},
                                 DifficultyMode::deActivateName(n), hm, &DifficultyMode::modeDeActivate, n);
        ui::label(w, pressed.gameObject(), "Label", "Mode " + id + " on", {190, y}, {230, 88}, 32, kWhite)
            .bold = true;
        pressed.gameObject().setActive(false);
        hm.mode[at(n)] = &normal.gameObject();
        hm.modePressed[at(n)] = &pressed.gameObject();
        auto& line = ui::label(w, panel, "Line" + id, kModeLine[at(n)], {500, y}, {330, 40}, 26, kWhite);
        line.align = engine::Align::Left;
    }

    // The active mode's factors (empty while none is on).
    auto& summary = ui::box(w, panel, "Summary", {360, 960}, {600, 150}, Color::rgb(28, 22, 38));
    summary.get<engine::Image>()->raycastTarget = false;
    summary.get<engine::Image>()->cornerRadius = 12.0f;
    hm.enemyHealth =
        &ui::label(w, summary, "EnemyHealth", "", {360, 915}, {560, 40}, 30, Color::rgb(240, 110, 100));
    hm.gold = &ui::label(w, summary, "Gold", "", {360, 960}, {560, 40}, 30, kGold);
    hm.ess = &ui::label(w, summary, "Ess", "", {360, 1005}, {560, 40}, 30, kEss);
    view.noMode = &ui::label(w, summary, "NoMode", "No hunting mode: the road as usual.", {360, 960},
                             {560, 40}, 28, Color::rgb(200, 190, 210));

    ui::bind(w, panel, {"Info", {230, 1080}, {200, 76}, kButton, "Gauntlet pay"}, "OpenInfo", hm,
             &DifficultyMode::OpenInfo);
    ui::bind(w, panel, {"Close", {490, 1080}, {200, 76}, kClose, "Close"}, "CloseMenu", hm,
             &DifficultyMode::CloseMenu);

    // The information panel, over the modes: what the gauntlet pays per boss in the last mode chosen.
    auto& info = ui::box(w, kit.canvas, "HuntingModeInfo", {360, 640}, {580, 460}, Color::rgb(30, 24, 40));
    info.get<engine::Image>()->cornerRadius = 18.0f;
    hm.huntingModeInfo = &panelOf(info, "Open", "Close", {0, 1300}, false);
    kit.stack.add(info);
    ui::label(w, info, "Title", "The gauntlet's pay", {360, 470}, {520, 56}, 38, kWhite).bold = true;
    // Before any mode is chosen, the pay without one.
    hm.huntingModeGoldText = &ui::label(w, info, "Gold", "Gold earned is 100X the defeated count.",
                                        {360, 570}, {520, 80}, 30, kGold);
    hm.huntingModeEssText =
        &ui::label(w, info, "Ess", "Ess earned is 50X the defeated count.", {360, 660}, {520, 80}, 30, kEss);
    ui::bind(w, info, {"Close", {360, 790}, {200, 76}, kClose, "Back"}, "CloseInfo", hm,
             &DifficultyMode::CloseInfo);
}

} // namespace scenes::town
