// Plays the world's sound requests through the browser's Web Audio, from the same synthesised
// clips as the desktop: each source object gets its own voice (a new clip on a source replaces the
// old one), one-shots take any free voice, the tunes loop. Levels follow the mixer groups ("Music"
// from "musicVol", "SFX" from "sfxVol", in dB) and the listener volume, every frame; each clip keeps
// its trim, and the page sums the voices on the same two buses with the same limiter and soft curve
// as the desktop's mix (platform/canvas/sound_mix.h), so the browser never clips either. Browsers let
// sound start only after the player's first touch; the page unlocks it then, and a tune asked for
// before that starts at the unlock.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {
class Log;
}

namespace platform::web {

class WebAudio {
  public:
    // Registers every clip's length with the world's audio and hands the samples to the page.
    WebAudio(engine::Audio& audio, engine::Log& log);

    // Takes the new requests and plays them; refreshes the levels of what is playing.
    void update();
    // Silences everything while the page is in the background, and brings it back.
    void pause(bool paused);
    // The gain a group plays at now: mixer level (dB) turned linear, times the listener volume.
    float groupGain(const std::string& group) const;

  private:
    struct Voice {
        std::string group, clip;
        float volume = 1.0f;
        bool loop = false;
    };
    int voiceFor(uint64_t source);
    void start(const engine::AudioEvent& e, int voice);
    bool carryOn(const engine::AudioEvent& e);
    double gainOf(const Voice& v) const;

    engine::Audio& audio_;
    engine::Log& log_;
    std::map<uint64_t, int> sourceVoices_;
    std::vector<Voice> voices_;
    int reserved_ = 0;
};

} // namespace platform::web
