// The mix a player hears: a busy fight rendered offline exactly as the desktop's player mixes it,
// many blows and rewards on top of the road's tune, never reaches full scale; the effects stand
// over the music; a tune asked for again by another source carries on.
#include "platform/canvas/sound_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>

#include "game_fixture.h"
#include "platform/canvas/synth.h"

namespace platform::canvas {
namespace {


float rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from))));
}

// The loudness of each tenth of a second, loudest first.
std::vector<float> loudness(const std::vector<float>& s) {
    const size_t w = kSynthRate / 10;
    std::vector<float> out;
    for (size_t i = 0; i + w <= s.size(); i += w) out.push_back(rms(s, i, i + w));
    std::sort(out.rbegin(), out.rend());
    return out;
}

float peakOf(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

struct FightRecording : gametest::Game {
    SoundMix mix;
    std::vector<float> samples;
    // One frame of the game, its sounds mixed as the desktop's player does, a frame's worth at a time.
    void frame(bool tap) {
        if (tap) strike();
        else game.frame();
        mix.handle(world.audio().takeNew(), world.audio());
        mix.refreshGains(world.audio());
        const size_t perFrame = kSynthRate / 60, at = samples.size();
        samples.resize(at + perFrame);
        mix.render(samples.data() + at, perFrame);
    }
    // The game from the town into a fight, then `seconds` of a tap every `tapEvery` frames; the
    // samples kept are the fight's.
    void fight(double seconds, int tapEvery) {
        town();
        for (const char* press : {"OpenLeaderSelection", "Mob1Selection", "PlayGame"}) {
            for (int i = 0; i < 30; ++i) frame(false);
            ASSERT_TRUE(game.press(press)) << press;
        }
        while (!fighting() && world.time() < 30.0) frame(false);
        ASSERT_NE(fighting(), nullptr);
        samples.clear();
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) frame(i % tapEvery == 0);
    }
};

struct FightSound : ::testing::Test, FightRecording {};

TEST_F(FightSound, ABusyFightNeverReachesFullScale) {
    // Twenty taps a second for seventy seconds: a blow and a hit each, the kills' essence, the boss's
    // horn and its smoke, the chest, all over the road's tune.
    fight(70.0, 3);
    ASSERT_FALSE(samples.empty());
    const float peak = peakOf(samples);
    EXPECT_LT(peak, mix::kCeiling);
    // As 16-bit samples, none at full scale.
    EXPECT_LT(std::lround(peak * 32767.0f), 32767);
    EXPECT_GT(peak, 0.5f) << "the fight is heard loud and clear";
    EXPECT_GE(world.audio().played("essSFX"), 10u) << "enemies fell";
    EXPECT_GT(mix.started(), 1200u) << "a busy fight";
}

TEST(SoundMix, EverySoundOfTheGameAtOnceStaysBelowFullScale) {
    // The worst a mix can be: every source of the sound player and every one-shot voice starting
    // together, again and again, over a tune.
    engine::Audio audio;
    SoundMix mix;
    std::vector<float> out(kSynthRate / 20);
    float peak = 0;
    mix.handle({engine::AudioEvent::Kind::Play, 0, "gameSong", "Music", 1.0f, true, 1}, audio);
    for (int round = 0; round < 40; ++round) {
        uint64_t source = 100;
        for (const std::string& id : gameClipIds()) {
            if (isMusicClip(id)) continue;
            mix.handle({engine::AudioEvent::Kind::Play, 0, id, "SFX", 1.0f, false, source++}, audio);
            mix.handle({engine::AudioEvent::Kind::OneShot, 0, id, "SFX", 1.0f, false, 1}, audio);
        }
        mix.render(out.data(), out.size());
        peak = std::max(peak, peakOf(out));
    }
    EXPECT_LT(peak, mix::kCeiling);
    EXPECT_GT(peak, mix::kLimit * 0.9f);
    EXPECT_GT(mix.limited(), 0u);
    EXPECT_GT(mix.sounding(), 30);
}

TEST(SoundBalance, TheBlowsStandOverTheRoadsTune) {
    auto render = [](const char* silenced) {
        FightRecording b;
        b.world.settings().setFloat(silenced, -80.0f);
        b.fight(20.0, 12); // five taps a second, a player's steady pace
        return b.samples;
    };
    std::vector<float> music = render("sfxLvl"), effects = render("musicLvl");
    ASSERT_FALSE(music.empty());
    ASSERT_EQ(music.size(), effects.size());
    const float tune = rms(music);
    // The tune is clearly there, well under full scale...
    EXPECT_GT(tune, 0.04f);
    EXPECT_LT(tune, 0.12f);
    // ...and the louder half of the fight's moments (the blows) stand 4 to 12 dB over it.
    std::vector<float> moments = loudness(effects);
    const float blows = moments[moments.size() / 4];
    const float db = 20.0f * std::log10(blows / tune);
    EXPECT_GT(db, 4.0f) << blows << " against " << tune;
    EXPECT_LT(db, 12.0f) << blows << " against " << tune;
}

TEST(SoundMix, ATuneAskedForByAnotherSourceCarriesOnAndAStopFadesOut) {
    engine::Audio audio;
    SoundMix mix;
    std::vector<float> a(1000), b(1000);
    mix.handle({engine::AudioEvent::Kind::Play, 0, "gameMusic", "Music", 1.0f, true, 1}, audio);
    mix.render(a.data(), a.size());
    // The town's own source asks for the tune the splash screens play: it goes on where it was.
    mix.handle({engine::AudioEvent::Kind::Play, 0, "gameMusic", "Music", 1.0f, true, 2}, audio);
    EXPECT_EQ(mix.sounding(), 1);
    EXPECT_EQ(mix.started(), 1u);
    mix.render(b.data(), b.size());
    SoundMix alone;
    std::vector<float> whole(2000);
    alone.handle({engine::AudioEvent::Kind::Play, 0, "gameMusic", "Music", 1.0f, true, 1}, audio);
    alone.render(whole.data(), whole.size());
    EXPECT_EQ(std::vector<float>(whole.begin() + 1000, whole.end()), b);
    // The first source's stop now stops nothing; the new owner's fades out in a few milliseconds.
    mix.handle({engine::AudioEvent::Kind::Stop, 0, "gameMusic", "Music", 1.0f, true, 1}, audio);
    mix.render(b.data(), b.size());
    EXPECT_EQ(mix.sounding(), 1);
    mix.handle({engine::AudioEvent::Kind::Stop, 0, "gameMusic", "Music", 1.0f, true, 2}, audio);
    mix.render(b.data(), b.size());
    EXPECT_EQ(mix.sounding(), 0);
    EXPECT_LT(std::fabs(b.back()), 1e-6f);
}

TEST(SoundMix, TheSoftCurveIsUnchangedToTheKneeAndNeverReachesTheCeiling) {
    for (float x : {0.0f, 0.3f, -0.5f, mix::kKnee}) EXPECT_FLOAT_EQ(mix::softClip(x), x);
    float last = mix::kKnee;
    for (float x = mix::kKnee + 0.01f; x < 100.0f; x *= 1.1f) {
        float y = mix::softClip(x);
        EXPECT_GT(y, last - 1e-6f) << x;
        EXPECT_LT(y, mix::kCeiling) << x;
        EXPECT_FLOAT_EQ(mix::softClip(-x), -y);
        last = y;
    }
}

} // namespace
} // namespace platform::canvas
