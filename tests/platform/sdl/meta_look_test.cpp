// The panels around the fights as a player sees them at a phone's 450x800: no text below 14 pixels
// on the achievements, the social menu and its windows, the settings with their credits and the
// developer panel, the goblin's offer and the advert card that plays over everything.
#include <gtest/gtest.h>

#include <string>

#include "combat/bonus_gob_manager.h"
#include "game_window.h"
#include "meta/acheivement_manager.h"

namespace platform::sdl::testing {
namespace {

TEST_F(GameWindowTest, ThePanelsAroundTheFightsKeepTheirTextAtFourteenPixelsOrMore) {
    openGame(450, 800, "InTown", /*developer=*/true);
    canvas::Renderer& r = app_->renderer();
    r.recordText(true);
    world().findObjectOfType<AcheivementManager>()->tally().bossKillCount = 1; // a step waits: its button shows
    auto check = [&](const std::string& where) {
        frames(2);
        std::string which;
        int smallest = 1 << 20;
        for (const canvas::Renderer::DrawnText& t : r.drawnText())
            if (t.px < smallest) {
                smallest = t.px;
                which = t.text;
            }
        EXPECT_GE(smallest, 14) << where << ": \"" << which << "\"";
        shoot(where);
    };
    const std::vector<std::vector<const char*>> panels = {
        {"MenuOpen"},
        {"OpenSocialMenu"},
        {"OpenSocialMenu", "OpenRatingMenu", "Rating4"},
        {"OpenSocialMenu", "OpenFacebookMenu"},
        {"OpenSocialMenu", "OpenInstagramMenu"},
        {"OpenSettings"},
        {"OpenSettings", "OpenCredits"},
        {"OpenSettings", "OpenCredits", "DBugOpen"},
    };
    for (const auto& presses : panels) {
        std::string where = "meta";
        for (const char* p : presses) {
            press(p);
            where += std::string("-") + p;
        }
        check(where);
        // Back to the town: every panel the presses opened is closed again.
        for (const char* close : {"DBugClose", "CloseCredits", "CloseSettings", "CloseRatingMenu",
                                  "CloseFacebookMenu", "CloseInstagramMenu", "CloseSocialMenu", "MenuClose"})
            if (world().findButton(close)) press(close);
    }
    // The goblin's offer, and the advert it plays.
    world().findObjectOfType<BonusGobManager>()->Open();
    frames(30);
    check("meta-goblin-offer");
    press("PlayRewardedVideoAd");
    frames(60);
    check("meta-advert");
}

} // namespace
} // namespace platform::sdl::testing
