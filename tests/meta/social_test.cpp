// The social menu in the real town: each of its three rewards opens its own page, pays 25 relics
// once and hides its entry for good; with all three taken the menu closes and its button goes, and
// after a restart the town still shows them gone.
#include "engine/services.h"
#include "meta/rating_manager.h"
#include "town/town_fixture.h"

namespace {

using towntest::TownFixture;

struct Social : TownFixture {
    RatingManager& rm() { return the<RatingManager>(); }
    const std::vector<std::string>& opened() {
        return dynamic_cast<engine::RecordingUrlOpener&>(w().urls()).opened;
    }
    static bool isOpen(const engine::Ref<engine::Animator>& a) { return a && a->state() == "Opened"; }
};

TEST_F(Social, EachRewardPaysOnceHidesItsEntryAndAllThreeHideTheMenu) {
    struct Reward {
        const char* open; // the entry's handler
        const char* take; // the window's reward button
        const char* page;
        engine::Ref<engine::GameObject> RatingManager::*entry;
        bool Wallet::*flag;
    };
    const Reward rewards[] = {
        {"OpenFacebookMenu", "FacebookFollow", "https://relic-road.example/follow/facebook",
         &RatingManager::facebookMenuBtn, &Wallet::facebookRewardCollected},
        {"OpenInstagramMenu", "InstagramFollow", "https://relic-road.example/follow/instagram",
         &RatingManager::instagramMenuBtn, &Wallet::instagramRewardCollected},
        // The rating: a star first, then the send button that only then shows.
        {"OpenRatingMenu", "RatingBtnOpen", "https://relic-road.example/rate", &RatingManager::ratingMenuBtn,
         &Wallet::ratingRewardCollected},
    };
    ASSERT_TRUE(press("OpenSocialMenu"));
    EXPECT_TRUE(isOpen(rm().socialMenu));
    for (size_t i = 0; i < std::size(rewards); ++i) {
        const Reward& r = rewards[i];
        SCOPED_TRACE(r.take);
        ASSERT_TRUE(press(r.open));
        if (std::string(r.take) == "RatingBtnOpen") {
            EXPECT_FALSE(run->press(r.take)) << "no send button before a star is chosen";
            ASSERT_TRUE(press("Rating2"));
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(rm().rating[static_cast<size_t>(k - 1)]->activeSelf(), k <= 2);
            ASSERT_TRUE(press("Rating1")); // one star pays as five would
        }
        const double relics = cm().wallet().currentRelic;
        const size_t mark = writes.size();
        const size_t achievements = w().audio().played("achievementSFX");
        ASSERT_TRUE(press(r.take));
        EXPECT_DOUBLE_EQ(cm().wallet().currentRelic - relics, 25.0);
        EXPECT_TRUE(cm().wallet().*r.flag);
        EXPECT_EQ(opened().back(), r.page);
        EXPECT_EQ(w().audio().played("achievementSFX"), achievements + 1);
        EXPECT_EQ(writesSince(mark), std::vector<std::string>{"/SaveVX.dat"});
        EXPECT_FALSE((rm().*r.entry)->activeSelf());
        EXPECT_FALSE(run->press(r.open)) << "the entry is gone for good";
        const bool last = i + 1 == std::size(rewards);
        EXPECT_EQ(cm().socialBtn->activeSelf(), !last);
        EXPECT_EQ(isOpen(rm().socialMenu), !last) << "the menu closes with the last reward";
    }
    EXPECT_EQ(opened().size(), 3u);
    EXPECT_FALSE(run->press("OpenSocialMenu"));

    restart();
    EXPECT_FALSE(cm().socialBtn->activeSelf());
    EXPECT_FALSE(rm().ratingMenuBtn->activeSelf());
    EXPECT_FALSE(rm().facebookMenuBtn->activeSelf());
    EXPECT_FALSE(rm().instagramMenuBtn->activeSelf());
}

TEST_F(Social, TwoRewardsTakenLeaveTheMenuAndItsButtonThroughARestart) {
    ASSERT_TRUE(press("OpenSocialMenu"));
    ASSERT_TRUE(press("OpenFacebookMenu"));
    ASSERT_TRUE(press("FacebookFollow"));
    ASSERT_TRUE(press("CloseSocialMenu"));
    EXPECT_FALSE(isOpen(rm().socialMenu));
    restart();
    EXPECT_TRUE(cm().socialBtn->activeSelf());
    EXPECT_FALSE(rm().facebookMenuBtn->activeSelf());
    EXPECT_TRUE(rm().instagramMenuBtn->activeSelf());
    EXPECT_TRUE(cm().wallet().facebookRewardCollected);
}

} // namespace
