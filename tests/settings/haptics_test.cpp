// The asks for a vibration as a front end takes them: one buzz for the asks since it last looked (the
// latest one's length), none while the player's switch is off, and the switch kept in the settings;
// a boss's defeat asks, a regular enemy's does not (a critical hit's and a purchase's asks are played
// in the reward moments' scenario).
#include <gtest/gtest.h>

#include <filesystem>

#include "economy/defeat.h"
#include "engine/world.h"
#include "settings/haptics.h"
#include "support/temp_dir.h"

TEST(Haptics, AFrontEndBuzzesOnceForTheAsksSinceItLookedAndNeverWhileTheSwitchIsOff) {
    support::ScratchDir dir{"haptics"};
    uint64_t seen = 0;
    {
        engine::World w(engine::Platform::headless(dir.path, 1));
        Haptics& h = hapticsOf(w);
        EXPECT_TRUE(h.on()) << "on by default";
        EXPECT_EQ(h.since(seen), std::nullopt);
        buzz(w, Buzz::Critical);
        buzz(w, Buzz::BossDefeated);
        EXPECT_EQ(h.since(seen), Haptics::millisecondsOf(Buzz::BossDefeated));
        EXPECT_EQ(h.since(seen), std::nullopt) << "taken once";
        h.setOn(false);
        buzz(w, Buzz::Purchase);
        EXPECT_EQ(h.since(seen), std::nullopt);
    }
    engine::World again(engine::Platform::headless(dir.path, 1));
    EXPECT_FALSE(hapticsOf(again).on()) << "the switch is kept";
}

TEST(Haptics, ABossesDefeatBuzzesAndARegularEnemysDoesNot) {
    support::ScratchDir dir{"haptics-defeat"};
    engine::World w(engine::Platform::headless(dir.path, 1));
    uint64_t seen = 0;
    rewards::onDefeat(w, rewards::Defeat{rewards::Defeat::Kind::Enemy});
    EXPECT_EQ(hapticsOf(w).since(seen), std::nullopt);
    for (rewards::Defeat::Kind boss : {rewards::Defeat::Kind::Boss, rewards::Defeat::Kind::GauntletBoss}) {
        rewards::onDefeat(w, rewards::Defeat{boss});
        EXPECT_EQ(hapticsOf(w).since(seen), Haptics::millisecondsOf(Buzz::BossDefeated));
    }
}
