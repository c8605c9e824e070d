#include "scenes/town/town_panels.h"

#include <array>
#include <string>
#include <vector>

#include "economy/leader_manager.h"
#include "economy/outfits_owned.h"
#include "runs/scene_change.h"
#include "scenes/shown_while.h"
#include "scenes/town/leader_bonus.h"
#include "shared/party.h"
#include "shared/scene_refs.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {
// What each member brings as leader, in a few words.
constexpr std::array<const char*, 5> kBonus = {"More relics", "Wave skips", "More damage", "More essence",
                                               "More gold"};

// The numbers of a leader's page follow the outfits the member owns: they are read again each time
// the page opens.
class LeaderNumbers : public engine::Behaviour {
  public:
    int member = 1;
    std::vector<engine::Ref<engine::Text>> lines;
    engine::Ref<engine::Text> outfits;
    void onEnable() override {
        const OutfitsOwned* owned = world().the<OutfitsOwned>();
        auto has = [&](int k) { return owned && owned->owns(member, k); };
        const LeaderBonus bonus = leaderBonus(member, has(1), has(2), has(3));
        for (size_t i = 0; i < lines.size(); ++i)
            shared::setText(lines[i], i < bonus.numbers.size() ? bonus.numbers[i] : "");
        const int count = int(has(1)) + int(has(2)) + int(has(3));
        shared::setText(outfits, "Each outfit it owns adds to it: " + std::to_string(count) + " of 3");
    }
};

// A member's information page, over the leader panel and sized to what it holds: the portrait with
// the member's name and bonus beside it, the bonus's numbers a line each, what the outfits do, Back.
engine::GameObject& infoPage(TownKit& kit, engine::GameObject& leaders, int n) {
    engine::World& w = kit.w;
    const std::string id = std::to_string(n);
    const size_t rows = leaderBonus(n, false, false, false).numbers.size();
    // Each number has room for two lines: large text wraps the longer ones.
    constexpr float kLine = 80, kWidth = 620;
    const float height = ui::kTitleBand + 190 + kLine * static_cast<float>(rows) + 60 + 130;
    const float top = 640 - height / 2;
    auto& page = ui::panel(w, leaders, "InfoPage" + id, {360, 640}, {kWidth, height}, "The leader's bonus",
                           Color::rgb(30, 24, 40));
    float y = top + ui::kTitleBand;
    auto& frame = ui::box(w, page, "PortraitFrame", {150, y + 86}, {132, 172}, Color::rgb(60, 50, 80));
    frame.get<engine::Image>()->raycastTarget = false;
    frame.get<engine::Image>()->cornerRadius = 14;
    ui::box(w, page, "Portrait", {150, y + 86}, {110, 156}, kWhite, "member" + id).get<engine::Image>()->raycastTarget =
        false;
    auto& name = ui::label(w, page, "Name", memberTitle(n), {440, y + 46}, {320, 56}, 40, kTitle);
    name.bold = true;
    name.align = engine::Align::Left;
    auto& bonus = ui::label(w, page, "Bonus", kBonus[static_cast<size_t>(n - 1)], {440, y + 110}, {320, 50}, 34, kGold);
    bonus.bold = true;
    bonus.align = engine::Align::Left;
    y += 190;
    LeaderNumbers& numbers = page.add<LeaderNumbers>();
    numbers.member = n;
    for (size_t r = 0; r < rows; ++r) {
        auto& line = ui::label(w, page, "Number" + std::to_string(r + 1), "", {360, y + kLine / 2}, {kWidth - 60, kLine},
                               30, kWhite);
        line.bold = true;
        numbers.lines.push_back(&line);
        y += kLine;
    }
    numbers.outfits = &ui::label(w, page, "Outfits", "", {360, y + 30}, {kWidth - 60, 52}, 24, Color::rgb(215, 205, 230));
    y += 60;
    ui::bind(w, page, {"Close", {360, y + 60}, {220, 80}, kClose, "Back"}, "CloseInfo", *kit.x.lm,
             &LeaderManager::CloseInfo);
    return page;
}
} // namespace

void buildLeaderPanel(TownKit& kit) {
    engine::World& w = kit.w;
    SceneChange& sc = *kit.x.sc;
    LeaderManager& lm = *kit.x.lm;
    auto& leaders = ui::panel(w, kit.canvas, "LeaderSelection", {360, 640}, {680, 980}, "Choose a leader");
    sc.anim[SceneChange::leaderSelection] = &panelOf(leaders, "LeaderOpen", "LeaderClose", {0, 1300}, false);
    kit.stack.add(leaders);
    // The leader's crown by the cards at the foot shows only while a leader is chosen: a return to
    // town clears the choice but leaves the last crown in place. It belongs to the cards' display, so
    // a panel's dimmed backdrop covers it as it covers the cards.
    auto& crowns = w.create("LeaderCrowns", kit.m.hud.canvas);
    crowns.add<engine::CanvasGroup>();
    engine::Ref<LeaderManager> leader(&lm);
    crowns.add<ui::ShownWhile>().condition = [leader] { return leader && leader->anyLeader(); };
    for (int n = 1; n <= LeaderManager::kMembers; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        const float y = 306.0f + 118.0f * static_cast<float>(n - 1);
        const std::string id = std::to_string(n);
        auto& card = ui::box(w, leaders, "Member" + id, {330, y}, {400, 110}, Color::rgb(60, 50, 80));
        card.get<engine::Image>()->raycastTarget = false;
        auto& portrait = ui::box(w, card, "Portrait", {200, y}, {70, 100}, kWhite, "member" + id);
        portrait.get<engine::Image>()->raycastTarget = false;
        ui::label(w, card, "Bonus", kBonus[i], {360, y}, {260, 40}, 28, kWhite);
        ui::bind(w, leaders, {"Select" + id, {600, y}, {120, 90}, kPlay, "Lead"},
                 shared::numberedName("Mob", n, "Selection"), lm, &LeaderManager::MobSelection, n);
        ui::bind(w, leaders, {"Info" + id, {110, y}, {70, 70}, kButton, "?"},
                 shared::numberedName("Mob", n, "InfoOpen"), lm, &LeaderManager::MobInfoOpen, n);
        auto& crown = ui::box(w, leaders, "Crown" + id, {200, y - 52}, {44, 36}, kWhite, "crown");
        crown.get<engine::Image>()->raycastTarget = false;
        // The leader's crown sits on the top right corner of that member's card at the foot of the screen.
        const layout::Slot seat{{layout::cardX(n), layout::kCardY}, layout::kCardSize};
        auto& equipped =
            ui::box(w, crowns, "LeaderCrown" + id, seat.at(seat.size.x / 2 - 18, -seat.size.y / 2), {32, 26}, kWhite, "crown");
        equipped.get<engine::Image>()->raycastTarget = false;
        equipped.setActive(false);
        auto& page = infoPage(kit, leaders, n);
        kit.stack.addPage(page, leaders);
        lm.mobCrown[i] = &crown;
        lm.mobEquippedCrown[i] = &equipped;
        lm.mobInfo[i] = &page;
    }
    auto& play = ui::bind(w, leaders, {"Play", {250, 900}, {220, 90}, kPlay, "Play"}, "PlayGame", sc,
                          &SceneChange::PlayGame);
    lm.playButton = &play.gameObject();
    ui::bind(w, leaders, {"Close", {480, 900}, {200, 90}, kClose, "Close"}, "CloseLeaderSelection", sc,
             &SceneChange::CloseLeaderSelection);
    // The request display: a line for each vendor still held on the road, each gone once it is freed,
    // and the whole display once the wizard is.
    auto& request = ui::box(w, leaders, "Request", {360, 1040}, {640, 170}, Color::rgb(30, 24, 40));
    lm.requestDisplay = &panelOf(request, "Open", "Close", {0, 200}, false);
    lm.request = &request;
    auto line = [&](const char* name, const char* text, float y, Color color) {
        auto& t = ui::label(w, request, name, text, {330, y}, {520, 30}, 24, color);
        t.align = engine::Align::Left;
        return &t.gameObject();
    };
    line("Text", "Free the prisoners on the road:", 976, Color::rgb(245, 215, 140));
    lm.blacksmithReq = line("Blacksmith", "The blacksmith, for weapons", 1008, kWhite);
    lm.alchemyReq = line("Alchemist", "The alchemist, for essence upgrades", 1038, kWhite);
    lm.artificerReq = line("Artificer", "The artificer, for the relic device", 1068, kWhite);
    line("Wizard", "The wizard, for the portal", 1098, kWhite);
    ui::bind(w, request, {"Close", {630, 990}, {60, 60}, kClose, "x"}, "RequestClose", lm,
             &LeaderManager::RequestClose);
}

} // namespace scenes::town
