// The sound player: the settings menu's music and effects switches set the mixer to 0 or -80 dB and
// are kept across a restart; every sound method plays its own clip on its own source; the menus
// around the fights open and close on the panel stack with their sounds.
#include <set>

#include "scenes/panel_stack.h"
#include "settings/mix_levels.h"
#include "support/road_fixture.h"
#include "town/town_fixture.h"

using roadtest::RoadFixture;
using towntest::TownFixture;

namespace {

// A parameter the mixer does not know fails the test but still gives a value back, and the 1 the
// level starts from is neither 0 nor -80, the two levels the tests compare with.
float mixer(engine::World& w, const char* parameter) {
    float level = 1;
    EXPECT_TRUE(w.audio().mixerLevel(parameter, level)) << parameter;
    return level;
}

} // namespace

TEST_F(TownFixture, TheSettingsSwitchesSetTheMixerAndSurviveARestart) {
    // Held by pointer rather than reference so that it can be moved to the reopened game's
    // MixLevels after restart().
    MixLevels* sfx = &the<MixLevels>();
    EXPECT_FLOAT_EQ(mixer(w(), "musicVol"), 0.0f);
    EXPECT_FLOAT_EQ(mixer(w(), "sfxVol"), 0.0f);
    EXPECT_TRUE(sfx->musicOn->activeSelf());
    ASSERT_TRUE(press("OpenSettings"));
    ASSERT_TRUE(press("MusicOnOff"));
    EXPECT_FLOAT_EQ(w().settings().getFloat("musicLvl"), -80.0f);
    // Only the pressed switch writes its key: sfxLvl is still absent here while sfxVol reads 0, so
    // a missing key has to count as sound on.
    EXPECT_FALSE(w().settings().hasKey("sfxLvl"));
    EXPECT_FLOAT_EQ(mixer(w(), "musicVol"), -80.0f);
    EXPECT_FLOAT_EQ(mixer(w(), "sfxVol"), 0.0f);
    EXPECT_FALSE(sfx->musicOn->activeSelf());
    ASSERT_TRUE(press("SFXOnOff"));
    EXPECT_FLOAT_EQ(mixer(w(), "sfxVol"), -80.0f);
    EXPECT_FALSE(sfx->sfxOn->activeSelf());

    restart();
    sfx = &the<MixLevels>();
    // No menu has been opened since the restart, so both levels must come from the stored settings
    // as the game starts.
    EXPECT_FLOAT_EQ(mixer(w(), "musicVol"), -80.0f);
    EXPECT_FLOAT_EQ(mixer(w(), "sfxVol"), -80.0f);
    EXPECT_FALSE(sfx->musicOn->activeSelf());
    ASSERT_TRUE(press("OpenSettings"));
    ASSERT_TRUE(press("MusicOnOff")); // the switch starts on, so the first press keeps the music off
    EXPECT_FLOAT_EQ(mixer(w(), "musicVol"), -80.0f);
    ASSERT_TRUE(press("MusicOnOff"));
    EXPECT_FLOAT_EQ(mixer(w(), "musicVol"), 0.0f);
    EXPECT_FLOAT_EQ(w().settings().getFloat("musicLvl"), 0.0f);
    EXPECT_TRUE(sfx->musicOn->activeSelf());
}

TEST_F(TownFixture, TheMenusOpenAndCloseOnTheStackWithTheirSounds) {
    // Set before restart(), because the game opened there has to contain the panel that DBugOpen
    // and DBugClose work on.
    developer = true; // the developer panel among them
    restart();
    struct Step {
        const char* handler;
        const char* clip; // the sound it plays, or none
        const char* top;  // the panel on top afterwards, or none
    };
    // The order matters: each step starts from the panels the one before left open, so closing
    // Credits uncovers Settings and closing Settings empties the stack. Rating3 plays a sound but
    // leaves its menu on top.
    const Step steps[] = {
        {"OpenSettings", "leaderSelectSFX", "Settings"},
        {"OpenCredits", "buttonClick", "Credits"},
        {"DBugOpen", nullptr, "DeveloperPanel"},
        {"DBugClose", nullptr, "Credits"},
        {"CloseCredits", "buttonClick", "Settings"},
        {"CloseSettings", "buttonClick", nullptr},
        {"MenuOpen", "leaderSelectSFX", "Achievements"},
        {"MenuClose", "buttonClick", nullptr},
        {"OpenSocialMenu", "leaderSelectSFX", "SocialMenu"},
        {"OpenRatingMenu", "leaderSelectSFX", "RatingMenu"},
        {"Rating3", "leaderSelectSFX", "RatingMenu"},
        {"CloseRatingMenu", "buttonClick", "SocialMenu"},
        {"OpenFacebookMenu", "leaderSelectSFX", "FacebookMenu"},
        {"CloseFacebookMenu", "buttonClick", "SocialMenu"},
        {"OpenInstagramMenu", "leaderSelectSFX", "InstagramMenu"},
        {"CloseInstagramMenu", "buttonClick", "SocialMenu"},
        {"CloseSocialMenu", "buttonClick", nullptr},
    };
    auto& stack = the<scenes::ui::PanelStack>();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.handler);
        // played() keeps a running total, so only the difference belongs to this step: the table
        // has already added two leaderSelectSFX before OpenSocialMenu, whose own share is one.
        const size_t selects = w().audio().played("leaderSelectSFX"),
                     clicks = w().audio().played("buttonClick");
        ASSERT_TRUE(press(s.handler));
        const std::string clip = s.clip ? s.clip : "";
        EXPECT_EQ(w().audio().played("leaderSelectSFX") - selects, clip == "leaderSelectSFX" ? 1u : 0u);
        EXPECT_EQ(w().audio().played("buttonClick") - clicks, clip == "buttonClick" ? 1u : 0u);
        engine::GameObject* top = stack.top();
        EXPECT_EQ(top ? top->name : "", s.top ? s.top : "");
    }
    // Opening a menu that is open already plays nothing more.
    ASSERT_TRUE(press("MenuOpen"));
    const size_t selects = w().audio().played("leaderSelectSFX");
    the<AcheivementManager>().MenuOpen();
    EXPECT_EQ(w().audio().played("leaderSelectSFX"), selects);
}

TEST_F(RoadFixture, EverySoundMethodPlaysItsOwnClipOnItsOwnSource) {
    open();
    MixLevels& sfx = *managers.sfx;
    const auto methods = MixLevels::soundMethods();
    EXPECT_EQ(methods.size(), 26u) << "the two tunes' four and the 22 effects";
    std::set<std::string> clips;
    std::set<uint64_t> sources;
    for (const MixLevels::SoundMethod& m : methods) {
        SCOPED_TRACE(m.name);
        // Each entry holds pointers to members: one picks the Sound field, the other the method
        // expected to play or stop it.
        const MixLevels::Sound& sound = sfx.*m.sound;
        ASSERT_TRUE(sound.source);
        const size_t before = w().audio().events().size();
        (sfx.*m.method)();
        // Exactly one event has to be added, which also makes back() the one this call caused.
        ASSERT_EQ(w().audio().events().size(), before + 1);
        const engine::AudioEvent& e = w().audio().events().back();
        EXPECT_EQ(e.clip, sound.clip);
        EXPECT_EQ(e.kind, m.stops ? engine::AudioEvent::Kind::Stop : engine::AudioEvent::Kind::Play);
        EXPECT_EQ(e.source, sound.source->gameObject().id());
        clips.insert(sound.clip);
        sources.insert(e.source);
    }
    // Sets drop duplicates: the 22 effects give one clip each and the two tunes one each, shared
    // by their play and stop methods, so 26 methods leave 24. Two effects sharing a clip would
    // leave fewer.
    EXPECT_EQ(clips.size(), 24u);
    EXPECT_EQ(sources.size(), 24u) << "one source for each clip";
}
