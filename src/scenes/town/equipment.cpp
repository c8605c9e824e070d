/*
 * Builds the full-screen panel where a member is picked and a weapon equipped. Each member button
 * passes its number to WeaponButtonManager, which is also given that member's inventory of cards,
 * and each card's Equip button passes member and tier to WeaponEquip. A card carries three
 * alternatives on one spot, Equip, Equipped and In the shop, whose objects are filed in the shop
 * view when there is one.
 */
#include "scenes/town/town_panels.h"

#include <string>

#include "combat/party_member.h"
#include "meta/button_test.h"
#include "runs/scene_change.h"
#include "scenes/town/weapon_card.h"
#include "scenes/town/weapon_shop_view.h"
#include "town/buy_weapon_button.h"
#include "town/weapon_button_manager.h"
#include "town/weapon_equip.h"

namespace scenes::town {

using engine::Color;
using engine::Vec2;
using namespace ui::palette;

// The services dereferenced here must exist already; the shop view and single party members may be
// missing.
void buildEquipment(TownKit& kit) {
    engine::World& w = kit.w;
    WeaponButtonManager& wbm = *kit.x.weaponButtons;
    WeaponEquip& we = *kit.x.weaponEquip;
    // The whole screen: the five members, then the chosen one's eighteen weapons.
    auto& panel = ui::box(w, kit.canvas, "Equipment", {360, 640}, {720, 1280}, kPanel);
    kit.x.menus->weaponBGSlide = &panelOf(panel, "Open", "close", {-800, 0}, false);
    kit.stack.add(panel);
    if (kit.shopView) kit.shopView->equipment = &panel;

    ui::label(w, panel, "Title", "Equipment", {290, 44}, {440, 56}, 42, kWhite);
    ui::bind(w, panel, {"Close", {620, 44}, {140, 64}, kClose, "Close"}, "WeaponBGClose", *kit.x.menus,
             &buttonTest::WeaponBGClose);
    auto& prompt =
        ui::label(w, panel, "Choose", "Choose a member to arm.", {360, 640}, {600, 50}, 30, kWhite);
    wbm.selectionText = &prompt.gameObject();
    // Members and tiers count from 1, array slots from 0, hence the n - 1 and k - 1 below. With
    // five members, member 1 stands at x 100 + 130 * 4 = 620 and member 5 at 100.
    for (int n = 1; n <= shared::kPartySize; ++n) {
        // Left to right as the party stands: member 1 in front, on the right.
        const Vec2 at{100.0f + 130.0f * static_cast<float>(shared::kPartySize - n), 138};
        auto& pick =
            ui::bind(w, panel, {"Member" + std::to_string(n), at, {112, 100}, Color::rgb(58, 48, 76), ""},
                     shared::numberedName("Button", n), wbm, &WeaponButtonManager::Button, n);
        auto& figure =
            ui::box(w, pick.gameObject(), "Figure", at, {64, 88}, kWhite, "member" + std::to_string(n));
        // The figure lies over the button, so it must let the taps through.
        figure.get<engine::Image>()->raycastTarget = false;

        // The cards hang under this object, so switching it shows or hides the member's whole set
        // at once.
        auto& inventory = w.create("Inventory" + std::to_string(n), &panel);
        inventory.setActive(false);
        wbm.mobInventory[static_cast<size_t>(n - 1)] = &inventory;
        const PartyMember* member = kit.x.bwb->members[static_cast<size_t>(n - 1)].get();
        for (int k = 1; k <= shared::kWeaponTiers; ++k) {
            const auto i = static_cast<size_t>(k - 1);
            const Vec2 card = cardAt(k, 282);
            // Worked out once, during the build, so the member's damage and prices must be filled
            // in by then.
            std::string info =
                member ? BuyWeaponButton::infoText(k, member->wpDmg[i], member->wpGold[i], member->wpEss[i])
                       : std::string();
            WeaponCard c = weaponCard(w, inventory, n, k, card, info);
            const Vec2 action = actionAt(card);
            auto& equip = ui::bind(w, *c.card, {"Equip", action, kActionSize, kButton, ""},
                                   "Equip" + shared::weaponName(shared::familyOfMember(n), k), we,
                                   &WeaponEquip::Equip, n, k);
            actionCaption(w, equip.gameObject(), "Equip", action, kWhite);
            equip.gameObject().setActive(false);
            auto& worn = ui::box(w, *c.card, "Equipped", action, kActionSize, Color::rgb(235, 190, 60));
            worn.get<engine::Image>()->cornerRadius = 12.0f;
            worn.setActive(false);
            actionCaption(w, worn, "Equipped", action, Color::rgb(40, 30, 20)).bold = true;
            // This caption is left active while Equip and Equipped start inactive, so a card reads
            // as not yet bought until they are switched.
            auto& toBuy = actionCaption(w, *c.card, "In the shop", action, Color::rgb(170, 160, 185));
            if (kit.shopView) {
                cell(kit.shopView->equip, n, k) = &equip.gameObject();
                cell(kit.shopView->equippedMark, n, k) = &worn;
                cell(kit.shopView->toBuy, n, k) = &toBuy.gameObject();
            }
        }
    }
}

} // namespace scenes::town
