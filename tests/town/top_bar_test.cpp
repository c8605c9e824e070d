// The top bar after a purchase: whichever currency a purchase spends, the bar shows all three balances
// as they now stand, in the real town with its stalls open.
#include "combat/rescue_manager.h"
#include "shared/arithmetic.h"
#include "town/armorer_manager.h"
#include "town/relic_upgrades.h"
#include "town/town_fixture.h"

using towntest::TownFixture;

TEST_F(TownFixture, EveryPurchaseShowsAllThreeBalancesInTheTopBar) {
    struct Purchase {
        const char* what;
        std::vector<std::string> presses; // the last one buys
    };
    const Purchase purchases[] = {
        {"a weapon", {"ShopOpen", "SwordMenu", "BuySword1"}},
        {"an essence upgrade", {"ChangeButton", MobUpgradeButton::upgradeName(1)}},
        {"a device upgrade", {"RelicShopOpen", RelicUpgrades::handlerName(RelicUpgrades::Slaying)}},
        {"an outfit", {"ArmorerOpen", ArmorerManager::memberName(2, "Open"), ArmorerManager::buyName(2, 1)}},
    };
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.what);
        restart();
        for (bool& freed : the<RescueManager>().prisonerRescued)
            freed = true;
        run->frames(2);
        // Balances that moved behind the labels' back: the purchase alone brings the bar in line.
        CurrencyManager& c = cm();
        c.wallet().currentGold = 54321;
        c.wallet().currentEssence = 4321;
        c.wallet().currentRelic = 2001;
        const double before = c.wallet().currentGold + c.wallet().currentEssence + c.wallet().currentRelic;
        for (const std::string& handler : p.presses)
            ASSERT_TRUE(press(handler)) << handler;
        EXPECT_LT(c.wallet().currentGold + c.wallet().currentEssence + c.wallet().currentRelic, before) << "bought";
        EXPECT_EQ(c.goldText->text, shared::abbreviatedAmount(c.wallet().currentGold));
        EXPECT_EQ(c.essenceText->text, shared::abbreviatedAmount(c.wallet().currentEssence));
        EXPECT_EQ(c.relicText->text, shared::abbreviatedAmount(c.wallet().currentRelic));
    }
}
