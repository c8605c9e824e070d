// The artificer's ancient device: one row per upgrade with its level against its cap, what it does
// now and at the next level, and the relic price on the buy button (gone at the cap); a "?" opens the
// upgrade's information page above the panel.
#include "scenes/town/upgrade_widgets.h"

#include <array>

#include "combat/auto_attack.h"
#include "combat/damage_manager.h"
#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "meta/game_stats_manager.h"
#include "engine/dotnet_format.h"
#include "meta/button_test.h"
#include "scenes/reward_moments.h"
#include "scenes/town/service_tuning.h"
#include "shared/arithmetic.h"
#include "town/mob_upgrade_button.h"
#include "town/relic_upgrades.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

using Upgrade = RelicUpgrades::Upgrade;

// What an upgrade does at a level, in a few words ("Run relics +30%").
std::string effectAt(Upgrade u, int32_t level) {
    const std::string n = std::to_string(level);
    switch (u) {
    case RelicUpgrades::Fortune:
        // Ten per cent a level: level 3 reads "+30%".
        return "+" + std::to_string(level * 10) + "%";
    case RelicUpgrades::Slaying:
        return n + "%";
    case RelicUpgrades::Frailty:
        return "-" + n + "%";
    case RelicUpgrades::Stamina:
        // A level without a strike interval reads "off"; otherwise the interval is shown in
        // seconds.
        if (auto s = RelicUpgrades::strikeInterval(level)) return engine::dotnet::toString(*s) + "s";
        return "off";
    case RelicUpgrades::Bravery:
        return "+" + n;
    case RelicUpgrades::Precision:
        // The chance starts one above the level: level 0 reads "1%" and level 4 reads "5%".
        return std::to_string(level + 1) + "%";
    default:
        return {};
    }
}

// The words of one upgrade. The effect text ends in a space because the level's value is joined
// straight onto it.
struct Description {
    const char* effect; // before the level's value
    const char* page;   // the information page
};
// Indexed by the Upgrade value, so the entries must keep the order of that enumeration; a swapped
// pair would put one upgrade's words beside another's numbers.
constexpr std::array<Description, RelicUpgrades::kUpgrades> kDescriptions = {{
    {"Run relics ", "Each level pays a tenth more relics for every run brought home."},
    {"Double kills ", "Each level is one chance in a hundred that a kill counts twice."},
    {"Auto strike ", "Unlocks the automatic strike: the party fights by itself, faster with each level. "
                     "Switch it on and off on the road."},
    {"Damage of all ", "Each level gives every member one more point of base damage."},
    {"Enemy health ", "Each level takes one per cent off the health of every enemy and boss."},
    {"Critical hits ", "Each level adds a per cent to the chance that a blow strikes three times as hard."},
}};

// The effect lines and the buttons' looks, kept up to date while the panel is open.
class RelicDeviceView : public engine::Behaviour {
  public:
    // The builder fills these references in. The motion tells whether the panel is open, and the
    // two arrays are indexed by upgrade.
    engine::Ref<engine::Animator> motion;
    engine::Ref<RelicUpgrades> RU;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<engine::Text> balance;
    std::array<engine::Ref<engine::Text>, RelicUpgrades::kUpgrades> effect{};
    std::array<engine::Ref<engine::Image>, RelicUpgrades::kUpgrades> buy{};

    void onUpdate() override {
        // While the panel is closed, or a needed reference is empty, nothing is refreshed and the
        // texts keep their last words.
        if (!motion || !isOpen(*motion) || !RU || !CM) return;
        // Read once per update, so the balance line and every button are judged against the same
        // amount.
        const double relics = CM->wallet().currentRelic;
        if (balance)
            balance->text = "You have " + shared::abbreviatedAmount(relics).value_or("lots of") + " relics";
        for (size_t i = 0; i < RelicUpgrades::kUpgrades; ++i) {
            const auto u = static_cast<Upgrade>(i);
            const int32_t level = RU->level(u);
            std::string line = kDescriptions[i].effect + effectAt(u, level);
            // The next level is added only below the cap. Run relics at level 2 reads "Run relics
            // +20%  >  +30%", and at the cap just the present value is left.
            if (level < RU->cap(u)) line += "  >  " + effectAt(u, level + 1);
            if (effect[i]) effect[i]->text = line;
            // A price equal to the balance counts as affordable.
            showAffordable(buy[i].get(), static_cast<double>(RU->price(u)) <= relics);
        }
    }
};

} // namespace

// Sets up the device's prices and helpers first, then builds the panel, its view and a row with an
// information page for each upgrade. The device, the menus and the view each receive the widgets
// they work on, all at the upgrade's own index.
void buildRelicDevicePanel(TownKit& kit) {
    engine::World& w = kit.w;
    RelicUpgrades& ru = *kit.x.ru;
    buttonTest& menus = *kit.x.menus;
    installRunGate(w);

    // Each row names its price as a pointer to a member, so this writes the starting price into
    // the device's own field for that upgrade. The price table has to follow the order of the
    // rows.
    for (size_t u = 0; u < RelicUpgrades::kUpgrades; ++u)
        ru.*RelicUpgrades::rows()[u].price = kDeviceStartPrices[u];
    ru.currencyManager = kit.m.CM;
    ru.MUB = kit.x.mub;
    ru.autoAttack = kit.m.autoAttack;
    ru.DM = kit.m.DM;
    // The party may be absent; the device's member slots are then left as they were.
    if (kit.party)
        for (size_t i = 0; i < 5; ++i)
            ru.party[i] = kit.party->members[i];

    // Its entrance is the artificer's stall in the town (scenes/town/vendors.cpp).

    ServicePanel p = servicePanel(kit, kit.canvas, "RelicDevicePanel", "The ancient device", "relicOpen",
                                  "relicClose", kRelic);
    // The menus and the view share one motion, so the view's refreshing follows the very panel the
    // menus hold.
    menus.relicBGSlide = p.motion;
    auto& view = p.panel->add<RelicDeviceView>();
    view.motion = p.motion;
    view.RU = &ru;
    view.CM = kit.m.CM;
    view.balance = p.balance;

    for (size_t i = 0; i < RelicUpgrades::kUpgrades; ++i) {
        const auto u = static_cast<Upgrade>(i);
        const RelicUpgrades::Row& upgrade = RelicUpgrades::rows()[i];
        // Rows are 128 high and 140 apart, which leaves a gap of 12. The first is centred at 280
        // and the sixth at 980, so its foot at 1044 stays clear of the Close button, whose top is
        // at 1088.
        const float y = 280.0f + 140.0f * static_cast<float>(i);
        auto& row = ui::box(w, *p.panel, upgrade.name, {360, y}, {650, 128}, Color::rgb(60, 50, 80));
        row.get<engine::Image>()->raycastTarget = false;
        row.get<engine::Image>()->cornerRadius = 12.0f;
        // The index serves twice: it picks the button's handler name and is the argument passed on
        // a press, so both must mean the same upgrade.
        ui::bind(w, row, {"Info", {78, y}, {72, 72}, kButton, "?"}, buttonTest::relicInfoName(i, true), menus,
                 &buttonTest::RelicInfoOpen, i);
        auto& name = ui::label(w, row, "Name", upgrade.name, {250, y - 30}, {220, 40}, 30, kWhite);
        name.align = engine::Align::Left;
        name.bold = true;
        auto& level = ui::label(w, row, "Level", "", {405, y - 30}, {120, 40}, 28, kRelic);
        level.align = engine::Align::Right;
        ru.levelText[i] = &level;
        auto& effect = ui::label(w, row, "Effect", "", {305, y + 27}, {330, 70}, 24, kWhite);
        effect.align = engine::Align::Left;
        view.effect[i] = &effect;

        // At the cap the button goes and leaves the word under it.
        ui::label(w, row, "Max", "MAX", {570, y}, {190, 60}, 32, kRelic).bold = true;
        auto& buy = ui::bind(w, row, {"Buy", {570, y}, {190, 100}, kPlay, ""}, RelicUpgrades::handlerName(u),
                             ru, &RelicUpgrades::buy, u);
        view.buy[i] = buy.gameObject().get<engine::Image>();
        // The functions below outlive this call, so they hold a reference that can be tested, not
        // the local one; with the device gone the level reads as 0.
        engine::Ref<RelicUpgrades> device(&ru);
        // Works in two steps: the outer function notes the level when it is called, and the
        // function it returns reads the level again later. Called around a purchase from level 2,
        // the pair gives the upgrade's name and "2 → 3". Reading both levels in the inner function
        // would show no change.
        ui::showsChange(buy, [device, i] {
            auto levelNow = [device, i] { return device ? (*device).*(RelicUpgrades::rows()[i].level) : 0; };
            const int32_t before = levelNow();
            return std::function<ui::Change()>([levelNow, i, before] {
                return ui::Change{std::string(RelicUpgrades::rows()[i].name) + " " + std::to_string(before) + " \u2192 " +
                                      std::to_string(levelNow()),
                                  ""};
            });
        });
        buyColouring(buy.gameObject());
        ru.button[i] = &buy.gameObject();
        // The icon and the price are children of the button, not of the row, so they disappear
        // together with it at the cap.
        currencyIcon(w, buy.gameObject(), "relic", {505, y}, 40);
        auto& price = ui::label(w, buy.gameObject(), "Price", "", {590, y}, {140, 44}, 30, kWhite);
        price.bold = true;
        ru.relicUpgradeText[i] = &price;

        // The information page, over the device.
        auto& page = ui::box(w, kit.canvas, std::string(upgrade.name) + "Info", {360, 640}, {600, 560},
                             Color::rgb(30, 24, 40));
        page.get<engine::Image>()->cornerRadius = 18.0f;
        // The opening and closing triggers come from the same function, told apart by the flag, as
        // are the handler names of the "?" and Back buttons.
        menus.relicInfoSlide[i] = &panelOf(page, buttonTest::relicInfoTrigger(i, true),
                                           buttonTest::relicInfoTrigger(i, false), {0, 1300}, false);
        kit.stack.add(page);
        ui::label(w, page, "Title", upgrade.name, {360, 420}, {520, 60}, 42, kRelic).bold = true;
        ui::label(w, page, "Text", kDescriptions[i].page, {360, 600}, {520, 220}, 30, kWhite);
        // Written once while building, from the upgrade's row; nothing here refreshes it later.
        ui::label(w, page, "Cap", "Up to level " + std::to_string(upgrade.cap), {360, 740}, {520, 40}, 28,
                  kRelic);
        ui::bind(w, page, {"Back", {360, 850}, {220, 80}, kClose, "Back"},
                 buttonTest::relicInfoName(i, false), menus, &buttonTest::RelicInfoClose, i);
    }
    // Closing is bound to the menus, which were given the panel's motion above, and not to the
    // device.
    ui::bind(w, *p.panel, {"Close", {360, 1130}, {260, 84}, kClose, "Close"}, "RelicShopClose", menus,
             &buttonTest::RelicShopClose);
}

} // namespace scenes::town
