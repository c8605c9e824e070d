/*
 * Builds the blacksmith's shop: a first page with a row for each family, and over it a full-screen
 * menu of cards per family. The page and its WeaponShopView come first; the family menus then
 * store their labels, buttons and markers in that view and in the grids of BuyWeaponButton,
 * WeaponEquip and ShopButtonManager. Those managers must be in the kit beforehand. What is set
 * here is only the starting look: while the shop is shown, the view keeps gold, colours and edges
 * up to date.
 */
#include "scenes/town/town_panels.h"

#include <string>

#include "combat/party_member.h"
#include "economy/currency_manager.h"
#include "meta/button_test.h"
#include "scenes/reward_moments.h"
#include "scenes/town/leader_bonus.h"
#include "scenes/town/weapon_card.h"
#include "scenes/town/buy_colouring.h"
#include "scenes/town/weapon_shop_view.h"
#include "scenes/weapon_catalogue.h"
#include "shared/arithmetic.h"
#include "town/buy_weapon_button.h"
#include "town/shop_button_manager.h"
#include "town/weapon_equip.h"
#include "town/weapon_purchase_manager.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

namespace {

constexpr Vec2 kPanelAt{360, 640};
constexpr Vec2 kPanelSize{700, 1120};
constexpr Color kGoldText = Color::rgb(245, 205, 90);

// `f` is a member's number, counted from 1, and familyOfMember turns it into the weapon family.
// Arrays with one slot a member are read at f - 1, but view.gold is read at f, because its slot 0
// belongs to the shop's first page.
std::string familyOf(int f) {
    return std::string(shared::familyName(shared::familyOfMember(f)));
}

// A family's menu: its eighteen weapons, each to buy, then to equip once owned.
void buildFamilyMenu(TownKit& kit, engine::GameObject& shop, int f, WeaponShopView& view) {
    engine::World& w = kit.w;
    BuyWeaponButton& bwb = *kit.x.bwb;
    WeaponEquip& we = *kit.x.weaponEquip;
    ShopButtonManager& sbm = *kit.x.shopButtons;
    // A family's eighteen weapons take the whole screen, over the shop.
    auto& menu = ui::box(w, shop, familyOf(f) + "Menu", {360, 640}, {720, 1280}, Color::rgb(36, 28, 48));
    menu.pin = engine::Pin::Whole;
    // The menu moves sideways by 800, more than its width of 720, while the shop below it moves up
    // and down.
    sbm.anim[static_cast<size_t>(f - 1)] = &panelOf(menu, ShopButtonManager::openTrigger(f),
                                                    ShopButtonManager::closeTrigger(f), {800, 0}, false);
    kit.stack.add(menu);
    ui::label(w, menu, "Title", familyOf(f) + "s", {360, 42}, {640, 50}, 38, kWhite);
    view.gold[static_cast<size_t>(f)] = &ui::label(w, menu, "Gold", "", {360, 92}, {400, 36}, 28, kGoldText);
    for (int k = 1; k <= shared::kWeaponTiers; ++k) {
        // With the first row centred at 198, the grid starts at 198 - 87 = 111, just under the
        // gold line, which ends at 110. The sixth row is centred at 198 + 5 * 174 = 1068 and ends
        // at 1155, clear of the Back button, which starts at 1196. A taller card or another row
        // would run into it.
        const Vec2 at = cardAt(k, 198);
        WeaponCard c = weaponCard(w, menu, f, k, at, "");
        cell(bwb.text, f, k) = c.info;
        cell(view.nextMark, f, k) = c.mark;
        // The lock dims the picture until the weapon is owned.
        auto& lock =
            ui::box(w, *c.card, "Lock", at + Vec2{-86, 0}, {50, 94}, Color::rgb(20, 16, 28, 0.45f));
        lock.get<engine::Image>()->raycastTarget = false;
        cell(bwb.weaponLock, f, k) = &lock;
        // The buy button, the Owned box, the equip button and the worn marker all stand on this
        // one spot, so what is seen there depends on which of them are active and on the order
        // they are made in.
        const Vec2 action = actionAt(at);
        auto& buy = ui::bind(w, *c.card, {"Buy", action, kActionSize, kPlay, ""},
                             BuyWeaponButton::handlerName(f, k), bwb, &BuyWeaponButton::BuyWeapon, f, k);
        cell(bwb.weaponBtn, f, k) = &buy.gameObject();
        // What the weapon gives its member once worn: the member's damage now, and with it.
        if (PartyMember* member = kit.party ? kit.party->members[static_cast<size_t>(f - 1)] : nullptr) {
            // The functions below hold a Ref and test it at each use, so an empty one gives a
            // damage of 0 rather than a read through a null pointer.
            engine::Ref<PartyMember> m(member);
            // Works in two steps. The outer function notes the member's damage as it is; the one
            // it returns works out the damage with this weapon, the member's own plus wpDmg[k -
            // 1]. `before` is captured by value, so it keeps the earlier figure even if totalDmg
            // changes between the two calls. With a mobDmg of 10 and a wpDmg of 5, `with` is 15.
            ui::showsChange(buy, [m, f, k] {
                const float before = m ? m->totalDmg : 0;
                return std::function<ui::Change()>([m, f, k, before] {
                    const float with = m ? m->mobDmg + static_cast<float>(m->wpDmg[static_cast<size_t>(k - 1)]) : 0;
                    return ui::Change{damageChange(f, before, with), "Equip it to fight with it"};
                });
            });
        }
        buyColouring(buy.gameObject());
        // The shop writes its prices from a thousand to a million; the scene gives the others theirs.
        const double cost = weaponCatalogue()[static_cast<size_t>(k - 1)].cost;
        // When priceText yields a value for this tier and cost, the caption starts empty;
        // otherwise it is the shortened cost followed by " GOLD". A cost that abbreviatedAmount
        // gives nothing for leaves just " GOLD".
        const std::string sceneText =
            BuyWeaponButton::priceText(k, cost) ? "" : shared::abbreviatedAmount(cost).value_or("") + " GOLD";
        cell(bwb.purText, f, k) = &actionCaption(w, buy.gameObject(), sceneText, action, kWhite);
        // Once owned: the equip button, and over it the marker of the weapon worn.
        auto& owned = ui::box(w, *c.card, "Owned", action, kActionSize, Color{0, 0, 0, 0});
        owned.get<engine::Image>()->raycastTarget = false;
        // The equip button and the worn marker are children of this box, so both stay hidden with
        // it until it is switched on through bwb.weaponUnlock.
        owned.setActive(false);
        cell(bwb.weaponUnlock, f, k) = &owned;
        auto& equip = ui::bind(w, owned, {"Equip", action, kActionSize, kButton, ""},
                               "Equip" + shared::weaponName(shared::familyOfMember(f), k), we,
                               &WeaponEquip::Equip, f, k);
        actionCaption(w, equip.gameObject(), "Equip", action, kWhite);
        cell(view.shopEquip, f, k) = &equip.gameObject();
        auto& worn = ui::box(w, owned, "Equipped", action, kActionSize, Color::rgb(235, 190, 60));
        worn.get<engine::Image>()->cornerRadius = 12.0f;
        // Off at first, and made after the equip button so that it lies on top. WeaponEquip gets
        // it through we.img; the view puts the equip button away when this tier is the one worn.
        worn.setActive(false);
        actionCaption(w, worn, "Equipped", action, Color::rgb(40, 30, 20)).bold = true;
        cell(we.img, f, k) = &worn;
    }
    ui::bind(w, menu, {"Back", {360, 1228}, {220, 64}, kClose, "Back"}, ShopButtonManager::backName(f), sbm,
             &ShopButtonManager::Back, f);
}

} // namespace

void buildWeaponShop(TownKit& kit) {
    engine::World& w = kit.w;
    auto& shop = ui::box(w, kit.canvas, "WeaponShop", kPanelAt, kPanelSize, kPanel);
    shop.get<engine::Image>()->cornerRadius = 16.0f;
    kit.x.menus->shopBGSlide = &panelOf(shop, "open", "close", {0, 1300}, false);
    kit.stack.add(shop);

    // Must exist before the family menus are built, since they write into its grids. kit.shopView
    // keeps it within reach of the kit's users; its equipment fields are not set in this function.
    auto& view = shop.add<WeaponShopView>();
    view.CM = kit.m.CM;
    view.WPM = kit.x.wpm;
    view.WE = kit.x.weaponEquip;
    view.BWB = kit.x.bwb;
    view.shop = &shop;
    kit.shopView = &view;

    ui::label(w, shop, "Title", "The Blacksmith", {360, 130}, {640, 56}, 42, kWhite);
    ui::label(w, shop, "Text", "One family of weapons for each member.", {360, 186}, {640, 36}, 24,
              Color::rgb(220, 210, 230));
    view.gold[0] = &ui::label(w, shop, "Gold", "", {360, 234}, {400, 36}, 28, kGoldText);
    // One row a family, in member order, with the member wearing what it wears.
    for (int f = 1; f <= shared::kPartySize; ++f) {
        // Rows are 136 high and 152 apart, which leaves 16 between them. Member 5's row is centred
        // at 330 + 4 * 152 = 938 and ends at 1006, above the Close button's top at 1070.
        const float y = 330.0f + 152.0f * static_cast<float>(f - 1);
        auto& row = ui::box(w, shop, familyOf(f), {360, y}, {660, 136}, Color::rgb(58, 48, 76));
        row.get<engine::Image>()->raycastTarget = false;
        row.get<engine::Image>()->cornerRadius = 12.0f;
        auto& figure = ui::box(w, row, "Member", {90, y}, {84, 118}, kWhite, "member" + std::to_string(f));
        figure.get<engine::Image>()->raycastTarget = false;
        view.figure[static_cast<size_t>(f - 1)] = figure.get<engine::Image>();
        auto& name = ui::label(w, row, "Family", familyOf(f) + "s", {300, y - 24}, {300, 44}, 34, kWhite);
        name.align = engine::Align::Left;
        auto& wearing =
            ui::label(w, row, "Wearing", "", {300, y + 30}, {300, 60}, 24, Color::rgb(220, 210, 230));
        wearing.align = engine::Align::Left;
        view.wearing[static_cast<size_t>(f - 1)] = &wearing;
        ui::bind(w, row, {"Open", {580, y}, {150, 80}, kPlay, "Open"}, ShopButtonManager::menuName(f),
                 *kit.x.shopButtons, &ShopButtonManager::FamilyMenu, f);
    }
    ui::bind(w, shop, {"Close", {360, 1110}, {240, 80}, kClose, "Close"}, "ShopClose", *kit.x.menus,
             &buttonTest::ShopClose);
    // Built last, so that the menus, being later children of the shop, are drawn over its rows and
    // its Close button.
    for (int f = 1; f <= shared::kPartySize; ++f)
        buildFamilyMenu(kit, shop, f, view);
}

} // namespace scenes::town
