// The winter event: its icon in the town's sky and its play window; on the winter road the objectives
// menu (a "Goals" tab that opens the three objectives, each with its count, its still-open mark and
// its collect button, and the final reward); and the notice that member 1's winter furs are free.
#include "scenes/town/town_panels.h"

#include <array>
#include <string>

#include "combat/mob.h"
#include "combat/mob2.h"
#include "combat/mob3_new.h"
#include "combat/mob4.h"
#include "combat/mob5.h"
#include "economy/currency_manager.h"
#include "economy/seasonal_manager.h"
#include "engine/presentation.h"
#include "runs/scene_change.h"
#include "scenes/town/entrance_tile.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

constexpr Color kFrost = Color::rgb(150, 200, 240);

// The play window's progress line, and the final row's words until its button shows.
class WinterView : public engine::Behaviour {
  public:
    engine::Ref<SeasonalManager> seasonal;
    engine::Ref<engine::Text> progress, finalState;

    // Does nothing until `seasonal` is set. The two labels are tested apart, so either may be
    // missing without stopping the other.
    void onUpdate() override {
        if (!seasonal) return;
        const SeasonalManager& s = *seasonal;
        // The line is written again only when a count moved (or the label is a new one).
        const Shown now{s.enemyCount, s.bossCount, s.relicGobCount};
        // The label is compared as well as the counts, because a fresh label is empty even when no
        // count has moved. It also covers the first update: counts of 0, 0 and 0 equal the default
        // `shown_`, and it is the unset `progressOn_` that gets the line written. Counts of 12, 3
        // and 0 give "Enemies 12/2000", "Bosses 3/200" and "Goblins 0/50" on one line.
        if (progress && (now != shown_ || !progressOn_.sameTarget(progress))) {
            progress->text = "Enemies " + std::to_string(s.enemyCount) + "/2000    Bosses " +
                             std::to_string(s.bossCount) + "/200    Goblins " +
                             std::to_string(s.relicGobCount) + "/50";
            shown_ = now;
            progressOn_ = progress;
        }
        if (finalState) {
            // These words lie under the final collect button, at the same spot, so they are read
            // only while that button is off. The text is assigned only when it differs.
            const char* words = s.finalRewardCollected ? "Collected" : "All three goals first";
            if (finalState->text != words) finalState->text = words;
        }
    }

  private:
    // The three counts as last written to the label. The defaulted comparison covers every field,
    // so a count added here is compared without further work.
    struct Shown {
        int32_t enemies = 0, bosses = 0, goblins = 0;
        bool operator==(const Shown&) const = default;
    };
    Shown shown_;
    engine::Ref<engine::Text> progressOn_;
};

// One goal's row in the list. `handler` is the name the collect button is bound under and
// `collect` the CurrencyManager method it runs; being a member pointer, it lets one loop bind all
// the goals.
struct Objective {
    const char* name;
    const char* what;
    const char* reward;
    const char* handler;
    void (CurrencyManager::*collect)();
};

} // namespace

// Builds the parts in turn and hands each to the manager that works it: the icon and the
// objectives to SeasonalManager, the play window to SceneChange, the notice to the member's Mob.
// The scene flow, SeasonalManager and CurrencyManager must be in the kit, as they are dereferenced
// at once. The party may be absent, and then only the notice is left out.
void buildWinterEvent(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    SeasonalManager& s = *kit.x.seasonal;
    CurrencyManager& cm = *kit.m.CM;
    // The view has an object of its own under the canvas, so it does not hang on the play window
    // or the objectives menu being active, and it can serve a label in each.
    auto& view = w.create("WinterView", &kit.canvas).add<WinterView>();
    view.seasonal = &s;

    // The icon in the town's sky; it leaves with the town.
    const layout::Slot at = layout::entrance(layout::Entrance::Winter);
    auto& icon = ui::box(w, kit.canvas, "WinterTerrorland", at.pos, at.size, Color{0, 0, 0, 0});
    icon.get<engine::Image>()->raycastTarget = false;
    // The clear box carries the motion, and the button inside it moves along as its child.
    s.winterTerrorlandAnim = &panelOf(icon, "Open", "Close", {0, 300}, true);
    s.WTLPlayWindowOpen = true;
    auto& iconButton = ui::bind(w, icon, {"Button", at.pos, at.size, Color::rgb(40, 90, 140), ""},
                                "WinterTerrorlandPlayOpen", sc, &SceneChange::WinterTerrorlandPlayOpen);
    entranceFace(w, iconButton.gameObject(), at, "icon:snowflake", "Winter", "event", kFrost);

    // The play window.
    auto& window = ui::box(w, kit.canvas, "WinterTerrorlandPlay", {360, 640}, {620, 720}, kPanel);
    window.get<engine::Image>()->cornerRadius = 18.0f;
    sc.anim[SceneChange::winterTerrorlandPlayAnim] = &panelOf(window, "Open", "Close", {0, 1300}, false);
    kit.stack.add(window);
    ui::label(w, window, "Title", "Winter Terrorland", {360, 340}, {580, 56}, 42, kFrost).bold = true;
    auto& prize = ui::box(w, window, "Prize", {360, 470}, {120, 168}, kWhite, "member1");
    prize.get<engine::Image>()->raycastTarget = false;
    // The same art and frame stand in the final row and in the notice below; a new picture for the
    // furs has to be changed in all three places.
    prize.add<engine::SpriteMesh>().frame = 4;
    // The targets here are only words. The same 2000, 200 and 50 are written again in WinterView's
    // progress line and in `goals` below, so a change to one must be made in each.
    ui::label(w, window, "Text",
              "Defeat 2000 enemies in the snow, 200 bosses anywhere and win 50 goblin relics: each pays, and "
              "all three free the Swordsman's winter furs.",
              {360, 630}, {560, 130}, 27, kWhite);
    // Starts empty; WinterView fills it on its first update after this.
    view.progress = &ui::label(w, window, "Progress", "", {360, 762}, {580, 76}, 25, kFrost);
    ui::bind(w, window, {"Play", {250, 880}, {220, 90}, kPlay, "Play"}, "PlayWinterTerrorland", sc,
             &SceneChange::PlayWinterTerrorland);
    ui::bind(w, window, {"Close", {470, 880}, {200, 90}, kClose, "Close"}, "WinterTerrorlandPlayClose", sc,
             &SceneChange::WinterTerrorlandPlayClose);

    // The objectives menu, shown on the winter road: its tab, and the list the tab opens.
    auto& menu = w.create("WinterObjectives", &kit.canvas);
    s.objMenu = &menu;
    const layout::Slot& tab = layout::kWinterGoals;
    // The tab and the list's Close button run the same toggle under the same handler name, so
    // neither says by itself whether the list opens or closes.
    ui::bind(w, menu, {"Goals", tab.pos, tab.size, kButton, "Goals"}, "WTLObjToggle", s,
             &SeasonalManager::WTLObjToggle);
    // The badge sits at the tab's upper right corner, 8 in from the side and 6 down from the top.
    // A tab 100 wide and 60 high would give the offsets 42 and -24.
    const engine::Vec2 corner = tab.at(tab.size.x / 2 - 8, -tab.size.y / 2 + 6);
    auto& comp = ui::box(w, menu, "Complete", corner, {34, 34}, kGold);
    comp.get<engine::Image>()->raycastTarget = false;
    comp.get<engine::Image>()->cornerRadius = 17.0f;
    ui::label(w, comp, "Mark", "!", corner, {34, 34}, 26, Color::rgb(40, 24, 10)).bold = true;
    // Off at first, and its "!" with it. SeasonalManager gets the badge through objComp.
    comp.setActive(false);
    s.objComp = &comp;

    auto& list = ui::box(w, menu, "ObjectivesMenu", {360, 660}, {640, 760}, kPanel);
    list.get<engine::Image>()->cornerRadius = 18.0f;
    s.objMenuAnim = &panelOf(list, "Open", "Close", {0, 1300}, false);
    kit.stack.add(list);
    ui::label(w, list, "Title", "Winter goals", {360, 330}, {580, 56}, 42, kFrost).bold = true;
    const std::array<Objective, 3> objectives = {{
        {"Enemies", "Enemies in the snow", "Gold", "WTLEnemyReward", &CurrencyManager::WTLEnemyReward},
        {"Bosses", "Bosses anywhere", "Essence", "WTLBossReward", &CurrencyManager::WTLBossReward},
        {"Goblins", "Goblin relics won", "1000 relics", "WTLRelicGobReward",
         &CurrencyManager::WTLRelicGobReward},
    }};
    // These tables run in the same order as `objectives`: enemies, bosses, goblins. The first
    // three hold the addresses of SeasonalManager's own fields, so the assignments in the loop
    // fill the manager itself. A goal added to one needs its entry at the same index in all of
    // them.
    engine::Ref<engine::Text>* counts[] = {&s.enemyCountText, &s.bossCountText, &s.relicGobCountText};
    engine::Ref<engine::GameObject>* marks[] = {&s.obj1, &s.obj2, &s.obj3};
    engine::Ref<engine::GameObject>* buttons[] = {&s.enemyRewardBtn, &s.bossRewardBtn, &s.relicGobRewardBtn};
    const char* goals[] = {"0/2000", "0/200", "0/50"};
    // Makes the part the goals' rows have in common and returns it for the loop to fill. It
    // captures by reference, which holds because it is called only within this function.
    auto row = [&](const std::string& name, const std::string& what, float y) -> engine::GameObject& {
        auto& r = ui::box(w, list, name, {360, y}, {590, 120}, Color::rgb(56, 46, 74));
        r.get<engine::Image>()->raycastTarget = false;
        r.get<engine::Image>()->cornerRadius = 12.0f;
        auto& t = ui::label(w, r, "What", what, {250, y - 24}, {350, 36}, 26, kWhite);
        t.align = engine::Align::Left;
        // Under the mark and the collect button: seen once both are gone.
        ui::label(w, r, "Done", "Collected", {555, y}, {170, 40}, 26, kPlay).bold = true;
        return r;
    };
    for (size_t i = 0; i < objectives.size(); ++i) {
        const Objective& o = objectives[i];
        // Goals stand at 440, 575 and 710. Rows are 120 high and 135 apart, so 15 is left between
        // them.
        const float y = 440.0f + 135.0f * static_cast<float>(i);
        engine::GameObject& r = row(o.name, o.what, y);
        auto& count = ui::label(w, r, "Count", goals[i], {250, y + 22}, {350, 36}, 26, kFrost);
        count.align = engine::Align::Left;
        *counts[i] = &count;
        // Three layers share this spot, made from the bottom up: the word "Collected", this mark
        // with the reward's name, and the collect button. The mark hides the word and the button,
        // 80 high against 70, hides the mark, so the order of creation matters.
        auto& mark = ui::box(w, r, "Open", {555, y}, {170, 70}, Color::rgb(44, 36, 58));
        mark.get<engine::Image>()->raycastTarget = false;
        mark.get<engine::Image>()->cornerRadius = 10.0f;
        ui::label(w, mark, "Reward", o.reward, {555, y}, {170, 40}, 26, Color::rgb(200, 190, 210));
        *marks[i] = &mark;
        auto& collect =
            ui::bind(w, r, {"Collect", {555, y}, {170, 80}, kPlay, "Collect"}, o.handler, cm, o.collect);
        // With the button off and the mark on, a goal starts out showing what it pays.
        collect.gameObject().setActive(false);
        *buttons[i] = &collect.gameObject();
    }
    {
        // The next step after the goals, 440 + 3 * 135 = 845. This row is built apart from `row`
        // because it has a picture, a state line instead of the mark, and no "Collected" label;
        // WinterView supplies that word.
        const float y = 845.0f;
        auto& r = ui::box(w, list, "Final", {360, y}, {590, 120}, Color::rgb(56, 46, 74));
        r.get<engine::Image>()->raycastTarget = false;
        r.get<engine::Image>()->cornerRadius = 12.0f;
        auto& look = ui::box(w, r, "Look", {105, y}, {66, 92}, kWhite, "member1");
        look.get<engine::Image>()->raycastTarget = false;
        look.add<engine::SpriteMesh>().frame = 4;
        auto& t = ui::label(w, r, "What", "The Swordsman's winter furs", {300, y}, {330, 70}, 26, kWhite);
        t.align = engine::Align::Left;
        view.finalState = &ui::label(w, r, "State", "", {555, y}, {170, 70}, 24, kFrost);
        // Bound without a caption, since the words are dark on gold and get a label of their own.
        // Unlike the goals' buttons, this one calls SeasonalManager.
        auto& collect = ui::bind(w, r, {"Collect", {555, y}, {170, 80}, kGold, ""}, "WTLFinalRewardCollect",
                                 s, &SeasonalManager::WTLFinalRewardCollect);
        ui::label(w, collect.gameObject(), "Label", "Collect", {555, y}, {170, 80}, 32,
                  Color::rgb(40, 24, 10))
            .bold = true;
        collect.gameObject().setActive(false);
        s.finalRewardBtn = &collect.gameObject();
    }
    ui::bind(w, list, {"Close", {360, 975}, {200, 76}, kClose, "Close"}, "WTLObjToggle", s,
             &SeasonalManager::WTLObjToggle);
    // The tab, the badge and the list are all children of the menu, so this one call hides the
    // lot. SeasonalManager holds the menu in objMenu.
    menu.setActive(false);

    // The notice that the winter furs are free, over the road.
    if (kit.party && kit.party->mob) {
        // The Mob gets both the notice and its motion, and its own method answers the Close
        // button, so the notice cannot be built without one.
        Mob& mob = *kit.party->mob;
        auto& notice = ui::box(w, kit.canvas, "OutfitUnlocked", {360, 640}, {600, 560}, kPanel);
        notice.get<engine::Image>()->cornerRadius = 18.0f;
        mob.outfitUnlocked = &notice;
        // The opening trigger is "Start" here, where the other panels of the event use "Open".
        mob.outfitUnlockedAnim = &panelOf(notice, "Start", "Close", {0, 1300}, false);
        kit.stack.add(notice);
        ui::label(w, notice, "Title", "Winter furs!", {360, 420}, {560, 56}, 42, kFrost).bold = true;
        auto& furs = ui::box(w, notice, "Look", {360, 560}, {130, 182}, kWhite, "member1");
        furs.get<engine::Image>()->raycastTarget = false;
        furs.add<engine::SpriteMesh>().frame = 4;
        ui::label(w, notice, "Text", "The Swordsman's fourth outfit is free: wear it from the armorer.",
                  {360, 720}, {540, 80}, 28, kWhite);
        ui::bind(w, notice, {"Close", {360, 830}, {200, 80}, kPlay, "Great"}, "OufitUnlockedOff", mob,
                 &Mob::OufitUnlockedOff);
        // Being inactive as well as closed, the notice has to be made active through
        // outfitUnlocked before its motion can be seen.
        notice.setActive(false);
    }
}

} // namespace scenes::town
