// The goblin's rewarded advert, from a tapped goblin on the road: the offer's Watch button plays the
// game's own advert card with all sound muted; watched to its end it pays its relics once, closed
// early it pays nothing; either way the sound comes back. The service itself is checked alone.
#include "../engine/fixture.h"
#include "combat/bonus_gob_manager.h"
#include "combat/bonus_goblin.h"
#include "combat/dread_bar.h"
#include "engine/ads.h"
#include "meta/ad_manager.h"
#include "town/town_fixture.h"

namespace {

using towntest::TownFixture;

struct Adverts : TownFixture {
    // Out on the road until the goblin runs there, then a tap on it: its offer opens.
    void tapAGoblin() {
        play(1);
        // The goblin's tap strikes the enemy before the party, which then stands unstruck while the
        // advert plays: a bar that never fills keeps the party on the road.
        the<DreadBar>().maxValue = 1e6f;
        BonusGoblin* g = nullptr;
        ASSERT_TRUE(run->runUntil([&] { return (g = w().findObjectOfType<BonusGoblin>()) != nullptr; }, 40));
        run->run(1);
        run->tapWorld(g->gameObject().position());
        run->run(0.5);
        ASSERT_TRUE(opened(the<BonusGobManager>().bonusGobWindow));
    }
    static bool opened(const engine::Ref<engine::Animator>& a) { return a && a->state() == "Opened"; }
    std::optional<engine::AdShowing> showing() { return w().ads().showing(); }
};

TEST_F(Adverts, WatchedToTheEndPaysOnceClosedEarlyPaysNothingAndTheSoundIsMutedWhileItPlays) {
    struct Case {
        const char* how;
        bool closeEarly;
        double relics;
        int goblins;
    };
    for (const Case c : {Case{"watched", false, 10, 1}, Case{"closed early", true, 0, 0}}) {
        SCOPED_TRACE(c.how);
        tapAGoblin();
        const double relics = cm().wallet().currentRelic;
        const int32_t goblins = cm().wallet().relicGoblinScore;
        w().log().clear();
        ASSERT_TRUE(run->press("PlayRewardedVideoAd"));
        EXPECT_TRUE(w().log().contains("ad ready? True"));
        run->frames(2);
        EXPECT_FALSE(opened(the<BonusGobManager>().bonusGobWindow)) << "the offer gives way to the advert";
        ASSERT_TRUE(showing());
        EXPECT_EQ(showing()->placement, "rewardedVideo");
        EXPECT_FLOAT_EQ(w().audio().listenerVolume, 0.0f);
        // The card covers the road: a tap there strikes nothing.
        EXPECT_TRUE(w().pointerOverInterface({360, 700}));
        run->run(2);
        EXPECT_FLOAT_EQ(w().audio().listenerVolume, 0.0f) << "muted for as long as it plays";
        if (c.closeEarly) {
            ASSERT_TRUE(run->press("CloseAdvert"));
        }
        run->run(4);
        EXPECT_FALSE(showing());
        EXPECT_FLOAT_EQ(w().audio().listenerVolume, 1.0f);
        EXPECT_DOUBLE_EQ(cm().wallet().currentRelic - relics, c.relics);
        EXPECT_EQ(cm().wallet().relicGoblinScore - goblins, c.goblins);
        run->run(10);
        EXPECT_DOUBLE_EQ(cm().wallet().currentRelic - relics, c.relics);
        returnToTown();
    }
    EXPECT_FALSE(run->press("CloseAdvert")) << "no card without an advert";
}

// The game's own advertising service, alone: nothing is ready before it starts, an advert plays for
// its length and finishes, one closed early is skipped, one asked for while another plays fails, and
// after each the next is ready.
struct Heard : engine::AdsListener {
    std::vector<std::string> notes;
    void OnAdsReady(const std::string& p) override { notes.push_back("ready " + p); }
    void OnAdsDidError(const std::string&) override { notes.push_back("error"); }
    void OnAdsDidStart(const std::string& p) override { notes.push_back("start " + p); }
    void OnAdsDidFinish(const std::string& p, engine::AdResult r) override {
        notes.push_back("finish " + p +
                        (r == engine::AdResult::Finished  ? " finished"
                         : r == engine::AdResult::Skipped ? " skipped"
                                                          : " failed"));
    }
};

TEST(LocalAds, PlaysForItsLengthAndTellsItsReceivers) {
    engine::LocalAds ads(5.0f);
    Heard heard;
    auto alive = std::make_shared<const char>('\0');
    ads.addListener(heard, alive);
    EXPECT_FALSE(ads.isReady("rewardedVideo"));
    ads.initialize("4817305", false);
    EXPECT_TRUE(ads.isInitialized());
    ads.show("rewardedVideo");
    ads.show("rewardedVideo"); // while it plays
    ads.poll(0.0f);
    for (int i = 0; i < 9; ++i)
        ads.poll(0.5f);
    EXPECT_TRUE(ads.showing());
    ads.poll(0.5f);
    EXPECT_FALSE(ads.showing());
    ads.show("rewardedVideo");
    ads.poll(1.0f);
    ads.close();
    ads.poll(0.0f);
    EXPECT_EQ(heard.notes, (std::vector<std::string>{
                               "start rewardedVideo", "error", "finish rewardedVideo failed",
                               "finish rewardedVideo finished", "ready rewardedVideo", "start rewardedVideo",
                               "finish rewardedVideo skipped", "ready rewardedVideo"}));
    // A receiver that is gone hears nothing more.
    alive.reset();
    ads.show("rewardedVideo");
    ads.poll(6.0f);
    EXPECT_EQ(heard.notes.size(), 8u);
}

TEST(AdManagerAlone, AnOfferAcceptedBeforeTheServiceStartsShowsNothing) {
    enginetest::ScratchDir dir("ad-alone");
    engine::World w(engine::Platform::headless(dir.path));
    AdManager& ads = w.create("Ads").add<AdManager>();
    w.createPending();
    ads.PlayRewardedVideoAd(); // not started: the service was never initialised
    EXPECT_TRUE(w.log().contains("ad ready? False"));
    EXPECT_FALSE(w.ads().showing());
}

} // namespace
