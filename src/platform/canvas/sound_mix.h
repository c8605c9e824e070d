// The game's mix, made the same way wherever it is heard: every source object has its own voice (a
// new clip on a source replaces the old one), one-shots take any free voice, the tunes loop, and a
// tune asked for by another source while it already plays carries on instead of starting again (the
// splash screens' tune becomes the town's). Music and effects sum on two buses, each with its own
// headroom, and a limiter keeps the sum below full scale however many blows, coins and horns pile up.
// The desktop plays what render() makes; the tests render a fight offline with the same code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace platform::canvas {

// The levels of the mix in one place; the web's Web Audio graph is built from the same numbers.
namespace mix {
// The tunes sit under the effects: a blow must be heard over the music.
inline constexpr float kMusicBus = 0.55f;
inline constexpr float kEffectsBus = 0.8f;
// The limiter holds the summed buses at or below this level, looking this far ahead so that it turns
// down before a loud blow rather than on it, and lets go again over the release time.
inline constexpr float kLimit = 0.8f;
inline constexpr float kLookaheadSeconds = 0.0025f;
inline constexpr float kReleaseSeconds = 0.15f;
// After the limiter a soft curve rounds off what is left above the knee; nothing ever leaves it at
// or above the ceiling (-1 dB of full scale).
inline constexpr float kKnee = 0.7f;
inline constexpr float kCeiling = 0.891f;

// The soft curve: unchanged up to the knee, then bending smoothly towards the ceiling.
float softClip(float x);
// How loud each clip plays against the others (the balance of the effects), 1 for an unknown one.
float clipTrim(std::string_view clip);
// The bus a mixer group plays on: "Music" on the music bus, anything else on the effects bus.
float busGain(std::string_view group);
// The gain a mixer group plays at: its mixer level in dB ("musicVol" for "Music", "sfxVol" for the
// rest) turned linear, times the listener volume.
float groupGain(const engine::Audio& audio, std::string_view group);
} // namespace mix

class SoundMix {
  public:
    static constexpr int kSourceVoices = 24;
    static constexpr int kOneShotVoices = 16;

    SoundMix();

    // Plays the world's new requests and follows its mixer levels.
    void handle(const std::vector<engine::AudioEvent>& events, const engine::Audio& audio);
    void handle(const engine::AudioEvent& e, const engine::Audio& audio);
    // Brings the gains of what plays in line with the mixer levels (the settings' switches).
    void refreshGains(const engine::Audio& audio);
    // The next `frames` mono samples at the synthesiser's rate, in [-kCeiling, kCeiling].
    void render(float* out, size_t frames);

    // How many voices sound now, and how many sounds have been started.
    int sounding() const;
    uint64_t started() const { return started_; }
    // The loudest sample made so far and how many samples the limiter turned down.
    float peak() const { return peak_; }
    uint64_t limited() const { return limited_; }

  private:
    struct Voice {
        const std::vector<float>* samples = nullptr;
        std::string clip, group;
        size_t at = 0;
        bool loop = false;
        bool playing = false;
        bool music = false;  // on the music bus
        float volume = 1.0f; // the request's own volume
        float gain = 0.0f;   // volume, trim and group gain
        size_t fade = 0;     // samples of fade-out left once stopped (0: none)
    };
    int voiceFor(uint64_t source);
    int freeOneShot() const;
    void start(const engine::AudioEvent& e, int voice, const engine::Audio& audio);
    void stopVoice(Voice& v);
    float limit(float x);

    std::array<Voice, kSourceVoices + kOneShotVoices> voices_{};
    std::map<uint64_t, int> sourceVoices_;
    int reserved_ = 0;
    uint64_t started_ = 0;

    // The limiter: a short delay, the gain each sample needs, held and smoothed over the lookahead.
    std::vector<float> delay_, need_, held_;
    size_t head_ = 0;
    double heldSum_ = 0;
    float gain_ = 1.0f;
    float release_ = 0.0f;
    float peak_ = 0.0f;
    uint64_t limited_ = 0;
};

} // namespace platform::canvas
