/*
 * Builds the panel of achievement cards and the town tile that opens it, and keeps the cards'
 * figures current. The builder first hands the achievement manager its fellow managers, then makes
 * one row per achievement, storing pointers to the row's icons, texts, buttons and marks in the
 * manager's arrays. Presses go straight to the manager. Counters come back the other way: a
 * behaviour on the panel reads them every update and redraws the bars and counts that changed.
 * Achievements and steps are numbered from 1, while the arrays start at 0.
 */
#include "scenes/town/town_panels.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "economy/kill_count_manager.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "scenes/reward_moments.h"
#include "scenes/shown_while.h"
#include "scenes/town/entrance_tile.h"
#include "settings/accessibility_settings.h"
#include "settings/mix_levels.h"
#include "shared/scene_refs.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"
#include "town/weapon_purchase_manager.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

namespace {

// The achievements read as parchment cards: dark letters, the target in the game's red.
constexpr Color kCard = Color::rgb(236, 224, 196);
constexpr Color kInk = Color::rgb(54, 38, 30);
constexpr Color kRewardInk = Color::rgb(110, 40, 140);
constexpr Color kDone = Color::rgb(40, 110, 50);
constexpr Color kTrack = Color::rgb(120, 100, 80, 0.45f);
constexpr Color kFill = Color::rgb(150, 100, 30);

constexpr Vec2 kPanelAt{360, 640};
constexpr Vec2 kPanelSize{700, 1250};
// Positions are centres, so the first card, 102 high, starts at 170 - 51 = 119, and a step of 110
// leaves a gap of 8 between cards.
constexpr float kFirstRow = 170;
constexpr float kRowStep = 110;
constexpr Vec2 kCollectSize{116, 64};

// Each achievement's progress on its card, the counter against the current step's target, and the
// colour of the steps' buttons (one behaviour for all 59 of them).
class AchievementProgress : public engine::Behaviour {
  public:
    engine::Ref<AcheivementManager> AM;
    AcheivementManager::PerAchievement<engine::Ref<engine::Image>> bar{};
    AcheivementManager::PerAchievement<engine::Ref<engine::Text>> count{};

    // The steps' Collect buttons, in the collectable colour of the player's palette.
    std::vector<engine::Ref<engine::Image>> collect;

    void onUpdate() override {
        // The palette can change while the game runs, so it is compared on every update, but the
        // buttons are recoloured only when it differs. This stands before the check of AM because
        // the colours do not need the manager.
        const bool safe = AccessibilitySettings::look(world()).safePalette;
        if (safe_ != safe) {
            safe_ = safe;
            const engine::Color c = stateColour(StateColour::Collectable, safe);
            for (const auto& image : collect)
                if (image) image->color = c;
        }
        if (!AM) return;
        const auto counts = AM->counters();
        for (int n = 1; n <= AcheivementManager::kAchievements; ++n) {
            const size_t i = static_cast<size_t>(n - 1);
            const int32_t level = AM->achLevel[i];
            // Outside 1 to steps(n) there is no current step and so no target to look up. The card
            // then keeps what it last showed.
            if (level < 1 || level > AcheivementManager::steps(n)) continue;
            const int32_t target = AcheivementManager::target(n, level), now = counts[i];
            // Only a counter or a target that moved is written again.
            if (shown_[i] == std::pair{now, target}) continue;
            shown_[i] = {now, target};
            // The casts come before the division, as whole numbers would give 0 until the target
            // is reached. 30 of 120 fills 0.25, 150 of 120 is held at 1, and a target of 0 gives
            // an empty bar instead of a division by zero.
            shared::setFill(bar[i],
                            target > 0
                                ? std::clamp(static_cast<float>(now) / static_cast<float>(target), 0.0f, 1.0f)
                                : 0.0f);
            shared::setText(count[i], amount(now) + "/" + amount(target));
        }
    }

  private:
    // Empty until the first update, so that update differs from either palette and colours the
    // buttons once.
    std::optional<bool> safe_;
    // The counter and target last written, by achievement. The pairs start at 0 and 0, which
    // matches the empty bar and the "0/0" the row is built with.
    AcheivementManager::PerAchievement<std::pair<int32_t, int32_t>> shown_{};
    // Short enough for the card: 2500, 250K, 1M.
    static std::string amount(int32_t v) {
        // Amounts are cut, not rounded, so a counter just short of a target does not read as if it
        // had reached it: 9999 stays whole, 12500 gives 12K and 249999 gives 249K.
        if (v < 10000) return std::to_string(v);
        if (v < 1000000) return std::to_string(v / 1000) + "K";
        // Millions keep one decimal, dropped when it is 0: 1250000 is 12 tenths and reads 1.2M,
        // while 2000000 is 20 tenths and reads 2M.
        const int32_t tenths = v / 100000;
        return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "") + "M";
    }
};

// Builds the card of achievement n, counted from 1, and registers its parts with both the manager
// and the progress behaviour under index n - 1. Rows must be built in a world where both already
// exist, since nothing here looks them up later.
void buildRow(TownKit& kit, engine::GameObject& panel, AcheivementManager& am, AchievementProgress& progress,
              int n) {
    engine::World& w = kit.w;
    const size_t i = static_cast<size_t>(n - 1);
    const float y = kFirstRow + kRowStep * static_cast<float>(n - 1);
    auto& card = ui::box(w, panel, "Ach" + std::to_string(n), {360, y}, {660, 102}, kCard);
    card.get<engine::Image>()->cornerRadius = 10;
    card.get<engine::Image>()->raycastTarget = false;

    auto icon = [&](const char* name, const char* art, Vec2 at, Vec2 size) -> engine::GameObject& {
        auto& o = ui::box(w, card, name, at, size, kWhite, art);
        o.get<engine::Image>()->raycastTarget = false;
        return o;
    };
    am.achRelicIcon[i] = &icon("RelicIcon", "relic", {78, y}, {58, 58});
    // The trophy lies on the relic icon's place and starts hidden, so changing between the two is
    // only a matter of which one is active.
    engine::GameObject& done = icon("RelicIconMax", "trophy", {78, y}, {66, 66});
    done.setActive(false);
    am.achRelicIconMax[i] = &done;

    // The task block: the step's task, its progress and its reward.
    auto& active = w.create("TextActive", &card);
    // All that belongs to the running step hangs under this one object, so a single switch hides
    // the task, bar, count and reward together when the completed block takes their place.
    am.achTextActive[i] = &active;
    auto& task =
        ui::label(w, active, "Task", AcheivementManager::taskText(n, 1), {335, y - 18}, {450, 62}, 25, kInk);
    task.align = engine::Align::Left;
    am.achText[i] = &task;
    auto& track = ui::box(w, active, "Track", {220, y + 32}, {220, 12}, kTrack);
    track.get<engine::Image>()->raycastTarget = false;
    track.get<engine::Image>()->cornerRadius = 6;
    auto& fill = ui::box(w, active, "Fill", {220, y + 32}, {220, 12}, kFill);
    fill.get<engine::Image>()->raycastTarget = false;
    fill.get<engine::Image>()->fillAmount = 0;
    fill.get<engine::Image>()->fill = engine::Fill::Horizontal;
    progress.bar[i] = fill.get<engine::Image>();
    auto& count = ui::label(w, active, "Count", "0/0", {406, y + 32}, {128, 30}, 23, kInk);
    count.align = engine::Align::Left;
    progress.count[i] = &count;
    auto& relic = ui::box(w, active, "RewardIcon", {488, y + 32}, {28, 28}, kWhite, "relic");
    relic.get<engine::Image>()->raycastTarget = false;
    auto& reward = ui::label(w, active, "Reward", AcheivementManager::rewardText(n, 1), {540, y + 32},
                             {64, 34}, 25, kRewardInk);
    reward.align = engine::Align::Left;
    reward.bold = true;
    am.achRelicText[i] = &reward;

    // The completed block, in the task's place.
    auto& complete = w.create("TextComplete", &card);
    auto& head = ui::label(w, complete, "Done", "Completed", {335, y - 16}, {450, 40}, 30, kDone);
    head.align = engine::Align::Left;
    head.bold = true;
    ui::label(w, complete, "Steps",
              "All " + std::to_string(AcheivementManager::steps(n)) + " steps collected", {335, y + 24},
              {450, 34}, 24, kInk)
        .align = engine::Align::Left;
    complete.setActive(false);
    am.achTextComplete[i] = &complete;

    // The steps' buttons lie on one another, the lowest step on top: the player collects them in order.
    for (int k = AcheivementManager::steps(n); k >= 1; --k) {
        const size_t s = static_cast<size_t>(k - 1);
        // The achievement and step are bound into the press, so one manager method serves all the
        // steps' buttons.
        auto& b = ui::bind(w, card, {"Collect" + std::to_string(k), {632, y}, kCollectSize, kGold, "Collect"},
                           AcheivementManager::collectName(n, k), am, &AcheivementManager::CollectAch, n, k);
        progress.collect.push_back(b.gameObject().get<engine::Image>());
        ui::collectsTrophy(b);
        b.gameObject().setActive(false);
        am.achBtn[i][s] = &b.gameObject();
        auto& mark = icon("Notification", "notice", {686, y - 36}, {32, 32});
        // The helper gives each mark the same name, so the step's number is added afterwards to
        // tell the marks of one card apart.
        mark.name = "Notification" + std::to_string(k);
        mark.setActive(false);
        am.achNotification[i][s] = &mark;
    }
}

} // namespace

void buildAchievementsPanel(TownKit& kit) {
    engine::World& w = kit.w;
    AcheivementManager& am = *kit.x.am;
    am.CM = kit.m.CM;
    am.KCM = kit.m.KCM;
    am.MUB = kit.x.mub;
    am.RU = kit.x.ru;
    am.SC = kit.x.sc;
    am.WPM = kit.x.wpm;
    am.sfx = kit.m.sfx;

    // The entrance, with the town's own buttons; a mark on it while a step waits to be collected.
    if (engine::GameObject* shops = kit.canvas.find("Shops")) {
        const layout::Slot place = layout::entrance(layout::Entrance::Trophies);
        auto& entrance = ui::bind(w, *shops, {"Achievements", place.pos, place.size, Color::rgb(150, 110, 40), ""},
                                  "MenuOpen", am, &AcheivementManager::MenuOpen);
        entranceFace(w, entrance.gameObject(), place, "trophy", "Trophies", "Relics", Color::rgb(250, 225, 160));
        // The badge's centre is set 4 inside the tile's upper right corner: on a tile of 100 by 80
        // that is 46 to the right of the middle and 36 above it.
        auto& badge = ui::box(w, entrance.gameObject(), "Waiting", place.at(place.size.x / 2 - 4, -place.size.y / 2 + 4),
                              {34, 34}, kWhite, "notice");
        badge.get<engine::Image>()->raycastTarget = false;
        // The condition outlives this function, so it holds its own Ref and answers false once
        // that is empty. It runs every frame and stops at the first step found waiting.
        engine::Ref<AcheivementManager> ref(&am);
        badge.add<ui::ShownWhile>().condition = [ref] {
            if (!ref) return false;
            for (int n = 1; n <= AcheivementManager::kAchievements; ++n)
                for (int k = 1; k <= AcheivementManager::steps(n); ++k)
                    if (ref->collectable(n, k)) return true;
            return false;
        };
    }

    auto& panel = ui::panel(w, kit.canvas, "Achievements", kPanelAt, kPanelSize, "Achievements");
    am.menuAnim = &panelOf(panel, "open", "close", {0, 1300}, false);
    auto& progress = panel.add<AchievementProgress>();
    // The behaviour goes on the panel before the rows are built, because each row stores its bar,
    // its count and its buttons in it.
    progress.AM = &am;
    for (int n = 1; n <= AcheivementManager::kAchievements; ++n)
        buildRow(kit, panel, am, progress, n);
    ui::bind(w, panel, {"Close", {360, 1192}, {220, 80}, kClose, "Close"}, "MenuClose", am,
             &AcheivementManager::MenuClose);
    kit.stack.add(panel);
}

} // namespace scenes::town
