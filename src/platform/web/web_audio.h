// Plays the world's sound requests through the browser's Web Audio, from the same synthesised
// clips as the desktop: each source object gets its own voice (a new clip on a source replaces the
// old one), one-shots take any free voice, the tunes loop. Levels follow the mixer groups ("Music"
// from "musicVol", "SFX" from "sfxVol", in dB) and the listener volume, every frame. Browsers let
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
        std::string group;
        float volume = 1.0f;
    };
    int voiceFor(uint64_t source);
    void start(const engine::AudioEvent& e, int voice);

    engine::Audio& audio_;
    engine::Log& log_;
    std::map<uint64_t, int> sourceVoices_;
    std::vector<Voice> voices_;
    int reserved_ = 0;
};

} // namespace platform::web
