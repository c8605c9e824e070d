// Keeps the weapon shop and the equipment telling the truth while they are open: the gold at hand,
// which buy buttons the gold covers, what each member wears, and in the equipment which weapons can
// be worn (owned), which one is (equipped) and which are still to buy.
#pragma once

#include <array>

#include "engine/object.h"
#include "engine/ui.h"
#include "town/weapon_grid.h"

class CurrencyManager;
class WeaponPurchaseManager;
class WeaponEquip;
class BuyWeaponButton;

namespace scenes::town {

class WeaponShopView : public engine::Behaviour {
  public:
    engine::Ref<CurrencyManager> CM;
    engine::Ref<WeaponPurchaseManager> WPM;
    engine::Ref<WeaponEquip> WE;
    engine::Ref<BuyWeaponButton> BWB;
    // The shop and the equipment; nothing is refreshed while both are closed.
    engine::Ref<engine::GameObject> shop, equipment;
    // The gold at hand, in the shop and in each family menu.
    std::array<engine::Ref<engine::Text>, 6> gold{};
    // Per family on the shop's first page: what the member wears, and the member's figure with it.
    std::array<engine::Ref<engine::Text>, 5> wearing{};
    std::array<engine::Ref<engine::Image>, 5> figure{};
    // The gold edge of each family's next weapon: the first tier above every one owned that the
    // gold covers.
    WeaponGrid<engine::Ref<engine::GameObject>> nextMark{};
    // The shop's equip buttons, put away under the marker of the weapon worn.
    WeaponGrid<engine::Ref<engine::GameObject>> shopEquip{};
    // The equipment's cards: the equip button, the equipped marker, the line for a weapon still to buy.
    WeaponGrid<engine::Ref<engine::GameObject>> equip{}, equippedMark{}, toBuy{};

    void onUpdate() override;
    // Brings everything in line now.
    void refresh();
};

} // namespace scenes::town
