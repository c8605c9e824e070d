// The alchemist's essence upgrades: one row per member with its base damage, how many upgrades it
// has had, what the next one adds, and the price on the buy button, green when the essence covers it.
#include "scenes/town/upgrade_widgets.h"

#include <cmath>

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "economy/leader_manager.h"
#include "engine/dotnet_format.h"
#include "engine/presentation.h"
#include "meta/button_test.h"
#include "meta/game_stats_manager.h"
#include "runs/scene_change.h"
#include "scenes/reward_moments.h"
#include "scenes/town/service_tuning.h"
#include "settings/mix_levels.h"
#include "shared/arithmetic.h"
#include "town/mob_upgrade_button.h"

namespace scenes::town {

using engine::Color;
using namespace ui::palette;

namespace {

// How many upgrades a member has had, read back from its price: the first price times the factor
// once per purchase.
int upgradesBought(double price, double firstPrice, float factor) {
    // A price at or below the first means no purchase yet. A factor of 1 would make the divisor
    // below log 1, which is zero, so that also counts as level 0.
    if (price <= firstPrice || factor <= 1.0f) return 0;
    // Solves price = firstPrice * factor^n for n. Member 1 starts at 30 with factor 1.15; after
    // two purchases the price is 39.675, the ratio 1.3225, and the two logarithms divide to about
    // 2. Rounding matters because the quotient can fall just short of a whole number, which a
    // plain cast would cut to 1.
    return static_cast<int>(
        std::lround(std::log(price / firstPrice) / std::log(static_cast<double>(factor))));
}

// What the panel shows beyond the game's own labels, kept up to date while it is open.
class UpgradePanelView : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> motion;
    engine::Ref<MobUpgradeButton> MUB;
    engine::Ref<CurrencyManager> CM;
    engine::Ref<engine::Text> balance;
    struct Row {
        engine::Ref<engine::Text> info;
        engine::Ref<engine::Image> buy;
        engine::Ref<engine::SpriteMesh> portrait;
    };
    // Indexed by member number less one, like the service's own arrays.
    std::array<Row, 5> rows{};

    void onUpdate() override {
        // A closed panel costs no work and keeps its old texts; they are renewed on the first
        // update after it opens.
        if (!motion || !isOpen(*motion) || !MUB || !CM) return;
        const double essence = CM->wallet().currentEssence;
        // If the amount has no abbreviation, the line reads "You have lots of essence".
        if (balance)
            balance->text = "You have " + shared::abbreviatedAmount(essence).value_or("lots of") + " essence";
        for (int n = 1; n <= 5; ++n) {
            Row& row = rows[static_cast<size_t>(n - 1)];
            const auto i = static_cast<size_t>(n - 1);
            PartyMember* m = MUB->member(n);
            if (!m) continue;
            // The gain is the raised damage less the present base damage. By the rule in
            // service_tuning.h, a base of 25 with a coefficient of 0.32 gains 5 * 0.32, shown as
            // +1.60.
            const float gain =
                MobUpgradeButton::raisedDamage(m->mobDmg, MUB->mobdmgIncreasePercentage[i]) - m->mobDmg;
            // The current price and factor come from the service, where a save may have replaced
            // them, but the first price comes from the table. Changing that table entry therefore
            // changes the level shown for an existing save.
            const int level = upgradesBought(MUB->mobupgradeValue[i], kEssenceUpgrades[i].price,
                                             MUB->mobupgradePercentage[i]);
            if (row.info)
                row.info->text = "Level " + std::to_string(level) + ", next +" +
                                 engine::dotnet::formatCustom(gain, "#0.00");
            // A price exactly equal to the essence counts as affordable.
            showAffordable(row.buy.get(), MUB->mobupgradeValue[i] <= essence);
            // The portrait follows the frame of the member's torso, so both show the same one;
            // without a torso it falls back to frame 0.
            if (row.portrait) row.portrait->frame = m->torso ? m->torso->frame : 0;
        }
    }
};

} // namespace

// Fills the upgrade service and links its peers, then builds the panel around them. The services
// and managers it uses must exist beforehand. The party may be null: the rows are still built, but
// the buy buttons then announce no damage change.
void buildUpgradePanel(TownKit& kit) {
    engine::World& w = kit.w;
    MobUpgradeButton& mub = *kit.x.mub;
    buttonTest& menus = *kit.x.menus;
    installRunGate(w);

    // The service and its peers.
    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        // These writes replace whatever the service held, so a save has to be applied after this
        // builder has run.
        mub.mobupgradeValue[i] = kEssenceUpgrades[i].price;
        mub.mobupgradePercentage[i] = kEssenceUpgrades[i].priceFactor;
        mub.mobdmgIncreasePercentage[i] = kEssenceUpgrades[i].damageGrowth;
        if (kit.party) mub.party[i] = kit.party->members[i];
    }
    mub.currencyManager = kit.m.CM;
    mub.sfx = kit.m.sfx;
    kit.m.GSM->MUB = &mub;
    menus.MUB = &mub;
    menus.CM = kit.m.CM;
    menus.sfx = kit.m.sfx;
    menus.LM = kit.x.lm;
    menus.SC = kit.x.sc;

    // Its entrance is the alchemist's stall in the town (scenes/town/vendors.cpp).

    ServicePanel p =
        servicePanel(kit, kit.canvas, "UpgradePanel", "Essence upgrades", "upgrade", "close", kEss);
    // The menu operations and the view share one animator, so the view's test for an open panel
    // follows the same motion that the menus hold.
    menus.upgradeBGSlide = p.motion;
    auto& view = p.panel->add<UpgradePanelView>();
    view.motion = p.motion;
    view.MUB = &mub;
    view.CM = kit.m.CM;
    view.balance = p.balance;

    for (int n = 1; n <= 5; ++n) {
        const auto i = static_cast<size_t>(n - 1);
        // Rows are 148 high and 160 apart, which leaves gaps of 12. The centres run from 290 to
        // 930, so the last row ends at 1004, above the Close button.
        const float y = 290.0f + 160.0f * static_cast<float>(n - 1);
        const std::string id = std::to_string(n);
        auto& row = ui::box(w, *p.panel, "Member" + id, {360, y}, {650, 148}, Color::rgb(60, 50, 80));
        row.get<engine::Image>()->raycastTarget = false;
        row.get<engine::Image>()->cornerRadius = 12.0f;
        auto& portrait = ui::box(w, row, "Portrait", {90, y}, {84, 118}, kWhite, "member" + id);
        portrait.get<engine::Image>()->raycastTarget = false;
        view.rows[i].portrait = &portrait.add<engine::SpriteMesh>();
        auto& title = ui::label(w, row, "Name", memberTitle(n), {305, y - 44}, {330, 40}, 30, kWhite);
        title.align = engine::Align::Left;
        title.bold = true;
        auto& dmg = ui::label(w, row, "Damage", "", {305, y - 2}, {330, 38}, 28, kWhite);
        dmg.align = engine::Align::Left;
        // This label and the price label start empty and go to the service, while the view writes
        // the "Next" line.
        mub.mobDmgText[i] = &dmg;
        auto& info = ui::label(w, row, "Next", "", {305, y + 42}, {330, 34}, 24, kEss);
        info.align = engine::Align::Left;
        view.rows[i].info = &info;

        auto& buy = ui::bind(w, row, {"Buy", {570, y}, {190, 104}, kPlay, ""},
                             MobUpgradeButton::upgradeName(n), mub, &MobUpgradeButton::Upgrade, n);
        view.rows[i].buy = buy.gameObject().get<engine::Image>();
        if (PartyMember* member = kit.party ? kit.party->members[i] : nullptr) {
            engine::Ref<PartyMember> m(member);
            // The outer function records the total damage when it is called, and the function it
            // returns reads it again later. The first must therefore run before the purchase and
            // the second after it: 120 then 126 is reported as a change between those two totals.
            // A member that is gone counts as 0.
            ui::showsChange(buy, [m, n] {
                const float before = m ? m->totalDmg : 0;
                return std::function<ui::Change()>(
                    [m, n, before] { return ui::Change{damageChange(n, before, m ? m->totalDmg : 0), ""}; });
            });
        }
        buyColouring(buy.gameObject());
        currencyIcon(w, buy.gameObject(), "essence", {505, y}, 40);
        auto& price = ui::label(w, buy.gameObject(), "Price", "", {590, y}, {140, 44}, 30, kWhite);
        price.bold = true;
        mub.mobupgradeText[i] = &price;
    }
    ui::bind(w, *p.panel, {"Close", {360, 1130}, {260, 84}, kClose, "Close"}, "CloseButton", menus,
             &buttonTest::CloseButton);
}

} // namespace scenes::town
