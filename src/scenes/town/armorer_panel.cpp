// The armorer: its icon in town, a panel with a row per member (outfits owned, the one worn), and per
// member a panel of its three outfits, each with its look, its price or what frees it, a buy button,
// and a wear button under a lock until the outfit is owned; a "?" opens the outfit's page.
#include "scenes/town/upgrade_widgets.h"

#include <array>

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "economy/leader_manager.h"
#include "engine/presentation.h"
#include "meta/acheivement_manager.h"
#include "runs/scene_change.h"
#include "scenes/reward_moments.h"
#include "scenes/reward_moments.h"
#include "scenes/town/entrance_tile.h"
#include "scenes/town/leader_bonus.h"
#include "scenes/town/service_tuning.h"
#include "settings/mix_levels.h"
#include "shared/arithmetic.h"
#include "shared/party.h"
#include "town/armorer_manager.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

constexpr int kMembers = ArmorerManager::kMembers;
constexpr int kOutfits = ArmorerManager::kOutfits;

// The armorer's three, and member 1's fourth: the winter event's final reward.
constexpr std::array<const char*, kOutfits + 1> kOutfitNames = {"Leather", "Chainmail", "Champion",
                                                                "Winter furs"};
// What leading gives, which every owned outfit of the same member makes stronger.
constexpr std::array<const char*, kMembers> kLeaderBonus = {"more relics from every run", "more wave skips",
                                                            "more damage", "more essence",
                                                            "more gold from kills and chests"};
// The achievement whose seventh reward frees the third outfit, in a few words.
constexpr std::array<const char*, kMembers> kOutfit3Reward = {
    "goblin relics", "waves completed", "enemies killed", "upgrades bought", "weapons bought"};

// Turns a member's or an outfit's number, counted from 1, into an array index. n must be at least
// 1, as 0 would wrap round to a huge index.
size_t at(int n) {
    return static_cast<size_t>(n - 1);
}

// The outfits' states and the buttons' looks, kept up to date while any of the armorer's panels is open.
class ArmorerView : public engine::Behaviour {
  public:
    engine::Ref<ArmorerManager> armorer;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<AcheivementManager> AM;
    // An entry stays empty when the town has no party, so each use checks it first.
    std::array<engine::Ref<PartyMember>, kMembers> party{};
    // The balance lines of the main panel and the five member panels.
    std::array<engine::Ref<engine::Text>, kMembers + 1> balance{};
    // The parts of one member that change: the summary and portrait in the main panel, and the
    // states and buy buttons in the member's own panel. The builders fill these in, and onUpdate
    // tests each one before writing to it.
    struct Member {
        engine::Ref<engine::Text> owned;
        engine::Ref<engine::SpriteMesh> portrait;
        std::array<engine::Ref<engine::Text>, kOutfits> state{};
        std::array<engine::Ref<engine::Image>, kOutfits> buy{};
    };
    std::array<Member, kMembers> members{};

    // Looks at the main panel and the members' panels. The outfits' pages are not asked, as their
    // text is fixed when they are built and needs no refresh.
    bool anyOpen() const {
        if (!armorer) return false;
        if (armorer->armorer && isOpen(*armorer->armorer)) return true;
        for (const auto& a : armorer->mob)
            if (a && isOpen(*a)) return true;
        return false;
    }

    void onUpdate() override {
        // A true answer also means that armorer is set, which the lines below rely on without
        // testing it again.
        if (!anyOpen() || !CM) return;
        const double relics = CM->wallet().currentRelic;
        // When no short form of the amount comes back, the line reads "You have lots of relics".
        const std::string have =
            "You have " + shared::abbreviatedAmount(relics).value_or("lots of") + " relics";
        for (auto& b : balance)
            if (b) b->text = have;
        for (int m = 1; m <= kMembers; ++m) {
            Member& v = members[at(m)];
            PartyMember* p = party[at(m)].get();
            // 0 stands for no outfit worn. The loop runs to the member's own outfit count, not to
            // kOutfits, so member 1's fourth is found too. That is why kOutfitNames has one entry
            // more than kOutfits.
            int worn = 0;
            if (p)
                for (int k = 1; k <= p->outfitCount(); ++k)
                    if (p->outfitEquipped[at(k)]) worn = k;
            // With two outfits owned and the second worn, this reads "2 / 3 owned, wearing
            // Chainmail".
            if (v.owned)
                v.owned->text = std::to_string(armorer->ownedCount(m)) + " / 3 owned, wearing " +
                                (worn ? kOutfitNames[at(worn)] : "travel clothes");
            // The portrait copies the frame of the member's torso, so it shows the clothes the
            // member has on at the moment.
            if (v.portrait && p && p->torso) v.portrait->frame = p->torso->frame;
            for (int k = 1; k <= kOutfits; ++k) {
                std::string state;
                bool affordable;
                // Ownership is tested first, so an owned outfit shows neither price nor condition
                // and its button is not judged by the balance. Of the rest, the first two are for
                // sale: at a price of 400, a balance of 400 is enough and 399 is not.
                if (armorer->owns(m, k)) {
                    state = worn == k ? "Owned, worn" : "Owned";
                    affordable = true;
                } else if (k <= 2) {
                    state = std::to_string(armorer->price(m, k)) + " relics";
                    affordable = static_cast<double>(armorer->price(m, k)) <= relics;
                } else {
                    state = std::string("Free at the 7th reward for ") + kOutfit3Reward[at(m)];
                    // Relics play no part in the third outfit. What counts is whether the seventh
                    // reward of the member's achievement has been collected, and without an
                    // achievement manager the answer is no.
                    affordable = AM && AM->collected(ArmorerManager::outfit3Achievement(m), 7);
                }
                if (v.state[at(k)]) v.state[at(k)]->text = state;
                showAffordable(v.buy[at(k)].get(), affordable);
            }
        }
    }
};

// Member 1's fourth outfit, under its three: not for sale, worn once the winter event's final reward
// is collected (the lock over its wear button goes then).
void winterOutfitRow(TownKit& kit, engine::GameObject& panel, PartyMember& member) {
    engine::World& w = kit.w;
    constexpr int k = 4;
    // The row fits between its neighbours: the third card ends at 840 + 116 = 956, this row covers
    // 967 to 1077, and the Back button starts at 1130 - 42 = 1088. A taller row would run into one
    // of them.
    const float y = 1022.0f;
    auto& row = ui::box(w, panel, "Outfit4", {360, y}, {650, 110}, Color::rgb(50, 66, 90));
    row.get<engine::Image>()->raycastTarget = false;
    row.get<engine::Image>()->cornerRadius = 12.0f;
    auto& look = ui::box(w, row, "Look", {80, y}, {66, 92}, kWhite, "member1");
    look.get<engine::Image>()->raycastTarget = false;
    look.add<engine::SpriteMesh>().frame = k;
    auto& name = ui::label(w, row, "Name", kOutfitNames[at(k)], {265, y - 22}, {260, 40}, 30, kWhite);
    name.align = engine::Align::Left;
    name.bold = true;
    auto& from = ui::label(w, row, "State", "Winter reward", {265, y + 22}, {260, 34}, 24,
                           Color::rgb(150, 200, 240));
    from.align = engine::Align::Left;
    auto& worn = ui::label(w, row, "Worn", "Worn", {440, y - 22}, {90, 36}, 26, kPlay);
    worn.bold = true;
    worn.gameObject().setActive(false);
    // The press goes to the member itself, not to the armorer, with the outfit's number bound in.
    ui::bind(w, row, {"Wear", {580, y}, {170, 80}, kButton, "Wear"},
             std::string(shared::memberClassName(1)) + "." + PartyMember::equipOutfitName(k), member,
             &PartyMember::EquipOutfit, k);
    // Made after the button and 4 larger each way, so it covers the button whole. Its raycast
    // setting is left alone, unlike that of the row's image.
    auto& lock = ui::box(w, row, "Lock", {580, y}, {174, 84}, Color::rgb(40, 36, 48));
    lock.get<engine::Image>()->cornerRadius = 12.0f;
    ui::label(w, lock, "Text", "Locked", {580, y}, {160, 40}, 28, Color::rgb(150, 140, 160));
    // The member gets the lock and the "Worn" mark at index 3, so its arrays need room for a
    // fourth outfit.
    member.outfitLock[at(k)] = &lock;
    member.eqOutfitBG[at(k)] = &worn.gameObject();
}

// One member's panel of three outfits, and the outfits' pages above it.
void memberOutfits(TownKit& kit, ArmorerManager& armorer, ArmorerView& view, int m) {
    engine::World& w = kit.w;
    const std::string id = std::to_string(m);
    // Null when the town has no party. The cards, prices and pages are still built then, but
    // without the wear buttons and locks, which need a member to act on.
    PartyMember* member = kit.party ? kit.party->members[at(m)] : nullptr;
    ServicePanel p = servicePanel(kit, kit.canvas, "Mob" + id + "Outfits",
                                  std::string(memberTitle(m)) + "'s outfits", "Open", "Close", kRelic);
    armorer.mob[at(m)] = p.motion;
    // Slot 0 belongs to the main panel, so member m's line goes into slot m: member 1 has slot 1
    // and member 5 slot 5.
    view.balance[at(m) + 1] = p.balance;
    for (int k = 1; k <= kOutfits; ++k) {
        // The three cards are centred at 340, 590 and 840. Each is 232 high, which leaves a gap of
        // 18 between them.
        const float y = 340.0f + 250.0f * static_cast<float>(k - 1);
        const std::string outfit = "Outfit" + std::to_string(k);
        auto& card = ui::box(w, *p.panel, outfit, {360, y}, {650, 232}, Color::rgb(60, 50, 80));
        card.get<engine::Image>()->raycastTarget = false;
        card.get<engine::Image>()->cornerRadius = 12.0f;
        auto& look = ui::box(w, card, "Look", {105, y}, {130, 182}, kWhite, "member" + id);
        look.get<engine::Image>()->raycastTarget = false;
        look.add<engine::SpriteMesh>().frame = k;
        auto& name = ui::label(w, card, "Name", kOutfitNames[at(k)], {350, y - 80}, {330, 42}, 32, kWhite);
        name.align = engine::Align::Left;
        name.bold = true;
        ui::bind(w, card, {"Info", {630, y - 78}, {66, 66}, kButton, "?"},
                 ArmorerManager::outfitName(m, k, "Open"), armorer, &ArmorerManager::MobOutfitOpen, m, k);
        // Two lines for the longest ways to an outfit, in large text too.
        auto& state = ui::label(w, card, "State", "", {350, y - 18}, {330, 72}, 26, kRelic);
        state.align = engine::Align::Left;
        view.members[at(m)].state[at(k)] = &state;
        // The worn outfit's mark (the member's eqOutfitBG<K>).
        auto& worn = ui::label(w, card, "Worn", "Worn", {640, y - 36}, {90, 36}, 26, kPlay);
        worn.bold = true;
        // Hidden until the member it is handed to below switches it on. Without a party it stays
        // hidden.
        worn.gameObject().setActive(false);

        auto& buy = ui::bind(w, card, {"Buy", {320, y + 60}, {190, 80}, kPlay, "Buy"},
                             ArmorerManager::buyName(m, k), armorer, &ArmorerManager::BuyMobOutfit, m, k);
        armorer.mobOutfitPur[at(m)][at(k)] = &buy.gameObject();
        view.members[at(m)].buy[at(k)] = buy.gameObject().get<engine::Image>();
        // An outfit raises its member's bonus as leader.
        engine::Ref<ArmorerManager> owner(&armorer);
        // The outer function reads the leader's bonus when it is called and keeps that figure. The
        // function it returns works the bonus out afresh, so the message shows a difference only
        // if the outer one runs before the purchase and the inner one after it.
        ui::showsChange(buy, [owner, m] {
            auto bonus = [owner, m] {
                // An armorer that is gone counts as owning nothing, so the figure can still be
                // worked out.
                auto has = [&](int o) { return owner && owner->owns(m, o); };
                return leaderBonus(m, has(1), has(2), has(3));
            };
            const std::string before = bonus().figure;
            return std::function<ui::Change()>([bonus, m, before] {
                const LeaderBonus now = bonus();
                // The list of numbers may be empty, so it is tested before its first entry is
                // taken.
                return ui::Change{std::string(memberTitle(m)) + " as leader " + before + " \u2192 " + now.figure,
                                  now.numbers.empty() ? "" : now.numbers.front()};
            });
        });
        buyColouring(buy.gameObject());
        // The wear button is bound to the member by reference, so it can be made only when there
        // is one.
        if (member) {
            ui::bind(w, card, {"Wear", {540, y + 60}, {190, 80}, kButton, "Wear"},
                     std::string(shared::memberClassName(m)) + "." + PartyMember::equipOutfitName(k), *member,
                     &PartyMember::EquipOutfit, k);
            // The lock over the wear button until the outfit is owned (the member's outfit<K>Lock).
            auto& lock = ui::box(w, card, "Lock", {540, y + 60}, {194, 84}, Color::rgb(40, 36, 48));
            lock.get<engine::Image>()->cornerRadius = 12.0f;
            ui::label(w, lock, "Text", "Locked", {540, y + 60}, {180, 40}, 28, Color::rgb(150, 140, 160));
            // From here on the member holds the lock and the mark, and can switch them as its
            // outfits change without knowing the panel.
            member->outfitLock[at(k)] = &lock;
            member->eqOutfitBG[at(k)] = &worn.gameObject();
        }

        // The outfit's page, over the member's panel.
        auto& page = ui::box(w, kit.canvas, "Mob" + id + outfit + "Page", {360, 640}, {600, 700},
                             Color::rgb(30, 24, 40));
        // The page hangs on the town's canvas, not in the member's panel, and has a motion of its
        // own, so it opens and closes apart from the panel.
        page.get<engine::Image>()->cornerRadius = 18.0f;
        // The motions' names differ in case: member 1's second and third pages use "open" and
        // "close", the others "Open" and "Close". Levelling them here would change the names the
        // armorer's motions are known by.
        const bool lower = m == 1 && k >= 2;
        armorer.mobOutfit[at(m)][at(k)] =
            &panelOf(page, lower ? "open" : "Open", lower ? "close" : "Close", {0, 1300}, false);
        kit.stack.add(page);
        ui::label(w, page, "Title", std::string(kOutfitNames[at(k)]) + " of the " + memberTitle(m),
                  {360, 350}, {540, 50}, 36, kRelic)
            .bold = true;
        auto& big = ui::box(w, page, "Look", {360, 520}, {170, 238}, kWhite, "member" + id);
        big.get<engine::Image>()->raycastTarget = false;
        big.add<engine::SpriteMesh>().frame = k;
        ui::label(w, page, "Text",
                  std::string("As leader the ") + memberTitle(m) + " brings " + kLeaderBonus[at(m)] +
                      ". Every outfit owned makes it stronger.",
                  {360, 745}, {520, 130}, 28, kWhite);
        ui::bind(w, page, {"Back", {360, 900}, {220, 80}, kClose, "Back"},
                 ArmorerManager::outfitName(m, k, "Close"), armorer, &ArmorerManager::MobOutfitClose, m, k);
    }
    // The winter row is for member 1 alone, and it needs the member, since its button, lock and
    // mark all belong to one.
    if (m == 1 && member) winterOutfitRow(kit, *p.panel, *member);
    ui::bind(w, *p.panel, {"Back", {360, 1130}, {260, 84}, kClose, "Back"},
             ArmorerManager::memberName(m, "Close"), armorer, &ArmorerManager::MobClose, m);
}

} // namespace

// Connects the armorer to the town, then builds its icon, its main panel and the members' panels.
// kit.x.armorer must be set beforehand, as it is used without a test, while a town without a party
// is allowed for.
void buildArmorerPanel(TownKit& kit) {
    engine::World& w = kit.w;
    ArmorerManager& armorer = *kit.x.armorer;
    installRunGate(w);

    for (int m = 1; m <= kMembers; ++m) {
        // Prices and members are handed over before any panel is built, so the armorer already has
        // them when its buttons come into being.
        armorer.mobOutfitCost[at(m)] = kOutfitPrices[at(m)];
        if (kit.party) armorer.party[at(m)] = kit.party->members[at(m)];
    }
    armorer.sfx = kit.m.sfx;
    armorer.CM = kit.m.CM;
    armorer.LM = kit.x.lm;
    armorer.SC = kit.x.sc;

    // The armorer's icon in town: it slides away while the party is on the road.
    const layout::Slot place = layout::entrance(layout::Entrance::Armorer);
    // A clear box that takes no taps and only carries the sliding motion. The button is its child,
    // so it moves along with it.
    auto& icon = ui::box(w, kit.canvas, "Armorer", place.pos, place.size, Color{0, 0, 0, 0});
    icon.get<engine::Image>()->raycastTarget = false;
    armorer.armorerIcon = &panelOf(icon, "Open", "Close", {0, 300}, true);
    auto& button = ui::bind(w, icon, {"Button", place.pos, place.size, Color::rgb(110, 90, 60), ""}, "ArmorerOpen",
                            armorer, &ArmorerManager::ArmorerOpen);
    // The swordsman in the armorer's gilded plate.
    EntranceFace face = entranceFace(w, button.gameObject(), place, "member1", "Armorer", "Outfits", Color::rgb(240, 225, 200));
    // Narrower than tall, as the figure is elsewhere: 42 by 60 is 0.70, close to the portrait's 84
    // by 118, which is 0.71.
    face.icon->size = {42, 60};
    face.icon->add<engine::SpriteMesh>().frame = 3;

    ServicePanel p = servicePanel(kit, kit.canvas, "ArmorerPanel", "The armorer", "Open", "Close", kRelic);
    armorer.armorer = p.motion;
    auto& view = p.panel->add<ArmorerView>();
    view.armorer = &armorer;
    view.CM = kit.m.CM;
    view.AM = kit.x.am;
    view.balance[0] = p.balance;
    for (int m = 1; m <= kMembers; ++m) {
        // Five rows are centred at 290, 450, 610, 770 and 930. At 148 high they leave gaps of 12,
        // and the last ends at 1004, clear of the Close button, which starts at 1088.
        const float y = 290.0f + 160.0f * static_cast<float>(m - 1);
        const std::string id = std::to_string(m);
        if (kit.party) view.party[at(m)] = kit.party->members[at(m)];
        auto& row = ui::box(w, *p.panel, "Member" + id, {360, y}, {650, 148}, Color::rgb(60, 50, 80));
        row.get<engine::Image>()->raycastTarget = false;
        row.get<engine::Image>()->cornerRadius = 12.0f;
        auto& portrait = ui::box(w, row, "Portrait", {90, y}, {84, 118}, kWhite, "member" + id);
        portrait.get<engine::Image>()->raycastTarget = false;
        // No frame is set here: the view's update takes it from the member once a panel is open.
        view.members[at(m)].portrait = &portrait.add<engine::SpriteMesh>();
        auto& name = ui::label(w, row, "Name", memberTitle(m), {305, y - 30}, {330, 40}, 30, kWhite);
        name.align = engine::Align::Left;
        name.bold = true;
        // Left empty for the same reason, as the view writes the summary.
        auto& owned = ui::label(w, row, "Owned", "", {305, y + 20}, {330, 60}, 24, kRelic);
        owned.align = engine::Align::Left;
        view.members[at(m)].owned = &owned;
        ui::bind(w, row, {"Outfits", {570, y}, {190, 90}, kButton, "Outfits"},
                 ArmorerManager::memberName(m, "Open"), armorer, &ArmorerManager::MobOpen, m);
    }
    ui::bind(w, *p.panel, {"Close", {360, 1130}, {260, 84}, kClose, "Close"}, "ArmorerClose", armorer,
             &ArmorerManager::ArmorerClose);
    // The members' panels come last because they store their balance lines, states and buy buttons
    // in the view made above.
    for (int m = 1; m <= kMembers; ++m)
        memberOutfits(kit, armorer, view, m);
}

} // namespace scenes::town
