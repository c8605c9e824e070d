// Plays the world's sound requests through the mixer: each source object gets its own channel
// (a new clip on a source replaces the old one, as a real audio source does), one-shots take any
// free channel, the tunes loop. Levels follow the mixer groups ("Music" from "musicVol", "SFX"
// from "sfxVol", in dB) and the listener volume, every frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine {
class Log;
}

namespace platform::sdl {

class AudioPlayer {
  public:
    // Registers every clip's length with the world's audio; opens the device unless muted.
    AudioPlayer(engine::Audio& audio, engine::Log& log, bool mute);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Takes the new requests and plays them; refreshes the levels of what is playing.
    void update();
    // Pauses everything while the game is in the background.
    void pause(bool paused);
    bool open() const { return open_; }

    // The gain a group plays at now: mixer level (dB) turned linear, times the listener volume.
    float groupGain(const std::string& group) const;
    uint64_t started() const { return started_; }

  private:
    struct Playing {
        std::string group;
        float volume = 1.0f;
    };
    int channelFor(uint64_t source);
    void start(const engine::AudioEvent& e, int channel);

    engine::Audio& audio_;
    engine::Log& log_;
    bool open_ = false;
    bool ownsSubsystem_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<uint64_t, int> sourceChannels_;
    std::vector<Playing> channels_;
    int reserved_ = 0;
    uint64_t started_ = 0;
};

} // namespace platform::sdl
