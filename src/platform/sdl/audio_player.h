// Plays the world's sound requests: the shared mix (platform/canvas/sound_mix.h) makes the samples
// on the game's own thread, a few frames ahead, and SDL's audio device is handed them in a queue.
// What the player hears is exactly what the mix made, limiter and all, so no mix ever clips.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "platform/canvas/sound_mix.h"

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

    // Takes the new requests, plays them and tops up the device's queue.
    void update();
    // Pauses everything while the game is in the background.
    void pause(bool paused);
    bool open() const { return device_ != 0; }

    // The gain a group plays at now: mixer level (dB) turned linear, times the listener volume.
    float groupGain(const std::string& group) const;
    uint64_t started() const { return mix_.started(); }
    const canvas::SoundMix& mix() const { return mix_; }

  private:
    engine::Audio& audio_;
    engine::Log& log_;
    canvas::SoundMix mix_;
    SDL_AudioDeviceID device_ = 0;
    bool ownsSubsystem_ = false;
    bool paused_ = false;
    std::vector<float> buffer_;
};

} // namespace platform::sdl
