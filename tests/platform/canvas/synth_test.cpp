/*
 * Checks the synthesised clips and their helper functions on plain sample vectors, with no sound
 * device. The clip tests walk gameClipIds(), measure every clip with the two helpers below and
 * hold tunes and effects to different lengths and endings. The last two tests read a WAV file back
 * from its bytes and compare decibel levels with the gains they should give.
 */
#include "platform/canvas/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace platform::canvas {
namespace {

float peak(const std::vector<float>& s) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    return m;
}

float rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    // The divisor is at least 1, so an empty range gives 0 instead of dividing by zero.
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, to - from))));
}

TEST(Synth, EveryClipIsAudibleAndNeverClips) {
    ASSERT_EQ(gameClipIds().size(), 24u);
    for (const std::string& id : gameClipIds()) {
        const std::vector<float>& s = synthesisedClip(id);
        ASSERT_FALSE(s.empty()) << id;
        float p = peak(s);
        EXPECT_LE(p, 1.0f) << id;
        EXPECT_GT(p, 0.3f) << id;
        float seconds = clipSeconds(s);
        if (isMusicClip(id)) {
            EXPECT_GT(seconds, 8.0f) << id;
            // A tune plays all the way through its loop: no silent stretch at the end.
            EXPECT_GT(rms(s, s.size() - s.size() / 16, s.size()), 0.01f) << id;
        } else {
            EXPECT_GT(seconds, 0.02f) << id;
            EXPECT_LT(seconds, 3.0f) << id;
            // Effects end quietly instead of with a click.
            EXPECT_LT(std::fabs(s.back()), 0.01f) << id;
        }
    }
    EXPECT_TRUE(synthesisedClip("noSuchClip").empty());
}

TEST(Synth, ClipsAreTheSameEveryTimeAndDifferFromEachOther) {
    // Float vectors compare sample by sample with no tolerance, so noise that differed between two
    // runs would fail here.
    for (const char* id : {"enemyHit", "weaponSlash", "gameSong"}) EXPECT_EQ(synthesise(id), synthesisedClip(id)) << id;
    const auto& ids = gameClipIds();
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(synthesisedClip(ids[i]), synthesisedClip(ids[j])) << ids[i] << " " << ids[j];
}

TEST(Synth, WavFileHoldsSixteenBitMonoSamples) {
    std::vector<float> s = {0.0f, 1.0f, -1.0f, 0.5f, 2.0f};
    std::vector<uint8_t> wav = wavFile(s, 22050);
    // A 44-byte header and two bytes a sample: five samples make 54 bytes, of which the RIFF size
    // field counts 46 and the data size field 10.
    ASSERT_EQ(wav.size(), 44u + 2 * s.size());
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    auto u16 = [&](size_t at) { return static_cast<uint16_t>(wav[at] | (wav[at + 1] << 8)); };
    auto u32 = [&](size_t at) { return static_cast<uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u16(34), 16); // bits
    EXPECT_EQ(u32(40), 2 * s.size());
    auto sample = [&](size_t i) { return static_cast<int16_t>(u16(44 + 2 * i)); };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 32767);
    EXPECT_EQ(sample(2), -32767);
    // 0.5 * 32767 is 16383.5, so this holds only when samples are rounded rather than truncated.
    EXPECT_EQ(sample(3), 16384);
    EXPECT_EQ(sample(4), 32767); // clamped
}

TEST(Synth, DecibelsTurnIntoGain) {
    struct Case {
        float db, gain;
    };
    // -6.0206 dB is 10^(-0.30103), one half. From -80 dB down the gain is zero, and levels above 0
    // dB are capped at 1, where 6 dB would otherwise nearly double the sound.
    const Case cases[] = {{0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-80, 0}, {-200, 0}, {6, 1}};
    for (const Case& c : cases) EXPECT_NEAR(decibelsToGain(c.db), c.gain, 1e-4f) << c.db;
}

} // namespace
} // namespace platform::canvas
