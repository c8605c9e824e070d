// The two sound switches and their stored levels.
#include "combat/road_fixture.h"
#include "meta/mix_levels.h"

using roadtest::RoadFixture;

// A level of 0 means the sound is on and -80 means it is off. The test follows the music's level
// through three places: the stored setting, the mixer and the switch's own field.
TEST_F(RoadFixture, SoundSwitchesStoreTheirLevelsAcrossARestart) {
    open();
    MixLevels* sfx = managers.sfx;
    float level = 1;
    ASSERT_TRUE(w().audio().mixerLevel("musicVol", level));
    EXPECT_FLOAT_EQ(level, 0.0f);
    sfx->musicOn = &w().create("musicOn");
    sfx->MusicOnOff();
    EXPECT_FLOAT_EQ(w().settings().getFloat("musicLvl"), -80.0f);
    // Only the music's key is written; the effects' level stays unstored until its own switch is
    // used.
    EXPECT_FALSE(w().settings().hasKey("sfxLvl"));
    run->frame();
    EXPECT_FALSE(sfx->musicOn->activeSelf());
    ASSERT_TRUE(w().audio().mixerLevel("musicVol", level));
    EXPECT_FLOAT_EQ(level, -80.0f);

    restart();
    sfx = managers.sfx;
    // The restart gives a new manager, so the pointer is fetched again before the stored -80 is
    // looked for in it.
    EXPECT_FLOAT_EQ(sfx->musicVol, -80.0f);
    sfx->MusicOnOff(); // the switch starts on, so the first press keeps the music off
    EXPECT_FLOAT_EQ(sfx->musicVol, -80.0f);
    sfx->MusicOnOff();
    EXPECT_FLOAT_EQ(w().settings().getFloat("musicLvl"), 0.0f);

    sfx->EnemyHitSound();
    EXPECT_EQ(w().audio().played("enemyHit"), 1u);
    EXPECT_EQ(sfx->enemyHit.source->clip, "enemyHit");
}
