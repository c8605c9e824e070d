// The game's sounds, made at start from tones and noise instead of sound files: one recipe per clip
// of the sound player, the two tunes made to loop without a seam. Pure computation, no audio device.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::canvas {

constexpr int kSynthRate = 44100;

// Every clip id the game plays, in the sound player's order; the first two are the looping tunes.
const std::vector<std::string>& gameClipIds();
bool isMusicClip(std::string_view id);

// Mono samples in [-1, 1] at kSynthRate; empty for an unknown id. Made once per process and kept.
const std::vector<float>& synthesisedClip(std::string_view id);
// The same, made afresh (tests compare the two).
std::vector<float> synthesise(std::string_view id);
inline float clipSeconds(const std::vector<float>& samples) {
    return static_cast<float>(samples.size()) / static_cast<float>(kSynthRate);
}

// A 16-bit mono PCM WAV file holding the samples, for the mixer's loader.
std::vector<uint8_t> wavFile(const std::vector<float>& samples, int sampleRate = kSynthRate);

// Mixer level in decibels to a linear gain: 0 dB is 1, -80 dB and below is silence.
float decibelsToGain(float decibels);

} // namespace platform::canvas
