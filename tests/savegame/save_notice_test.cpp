// The top bar's quiet line about saves, in the real town: it comes when a write fails, names the
// reason in words, lets the game go on, and goes once a write succeeds again.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/road_fixture.h"
#include "support/headless_game.h"

namespace {

TEST(SaveNotice, ShowsWhileWritesFailAndGoesWhenOneSucceeds) {
    auto dir = roadtest::freshDir("save-notice");
    support::HeadlessGame game(engine::Platform::headless(dir, 3));
    game.world.loadScene("InTown");
    game.run.frames(2);
    engine::GameObject* strip = game.world.findByPath("Managers/HUD/SaveNotice");
    ASSERT_NE(strip, nullptr);
    engine::Text* line = game.world.findByPath("Managers/HUD/SaveNotice/Text")->get<engine::Text>();
    EXPECT_FALSE(strip->activeInHierarchy()) << "nothing to say while saves go well";

    // The data folder taken away: choosing a leader cannot be saved.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(game.press("OpenLeaderSelection"));
    ASSERT_TRUE(game.press("Mob2Selection"));
    game.world.files().drainWrites();
    game.run.frames(1);
    EXPECT_TRUE(strip->activeInHierarchy());
    EXPECT_EQ(line->text, "Progress is not being saved: the data folder is gone");
    EXPECT_TRUE(game.world.log().contains("Save file not written to " + (dir / "SaveVXLeader.dat").string()));
    // No dialog: the game goes on under the line, and the next choice is taken.
    ASSERT_TRUE(game.press("Mob3Selection"));

    std::filesystem::create_directories(dir);
    ASSERT_TRUE(game.press("Mob4Selection"));
    game.world.files().drainWrites();
    game.run.frames(1);
    EXPECT_FALSE(strip->activeInHierarchy()) << "a write succeeded again";
    EXPECT_TRUE(std::filesystem::exists(dir / "SaveVXLeader.dat"));
    std::filesystem::remove_all(dir);
}

} // namespace
