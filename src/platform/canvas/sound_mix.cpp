#include "platform/canvas/sound_mix.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/synth.h"

namespace platform::canvas {

namespace mix {

float softClip(float x) {
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    float room = kCeiling - kKnee;
    float y = kKnee + room * std::tanh((a - kKnee) / room);
    // Rounding could bring tanh to 1 for a huge input; the ceiling itself is never reached.
    y = std::min(y, std::nextafter(kCeiling, 0.0f));
    return x < 0 ? -y : y;
}

float clipTrim(std::string_view clip) {
    // The clips are made to one peak; these bring them to one loudness. The blow of a tap (the slash
    // and the hit together) is the reference: the sounds heard many times a minute sit at or below
    // it, the rare rewards and alarms a little above.
    struct Trim {
        std::string_view clip;
        float gain;
    };
    static constexpr Trim kTrims[] = {
        {"gameMusic", 1.0f},         {"gameSong", 1.2f},         {"enemyHit", 0.87f},       {"weaponSlash", 0.86f},
        {"essSFX", 0.7f},            {"buttonClick", 0.58f},     {"button2Click", 0.63f},   {"pageButtonClick", 1.0f},
        {"buttonPlayClick", 0.83f},  {"smokeSFX", 0.89f},        {"achievementSFX", 0.8f},  {"leaderSelectSFX", 0.68f},
        {"weaponEqMenuSFX", 1.0f},   {"swordEqSFX", 0.86f},      {"bossHornSFX", 0.61f},    {"weaponPurSFX", 0.96f},
        {"blacksmithSFX", 0.97f},    {"artificerSFX", 0.92f},    {"wizardSFX", 0.74f},      {"portalSFX", 0.57f},
        {"chestSFX", 0.99f},         {"goblinActiveSFX", 0.59f}, {"goblinCollectedSFX", 0.99f}, {"terrorBellsSFX", 0.79f},
    };

    for (const Trim& t : kTrims)
        if (t.clip == clip) return t.gain;
    return 1.0f;
}

float busGain(std::string_view group) { return group == "Music" ? kMusicBus : kEffectsBus; }

float groupGain(const engine::Audio& audio, std::string_view group) {
    float db = 0;
    const char* param = group == "Music" ? "musicVol" : "sfxVol";
    if (!audio.mixerLevel(param, db)) db = 0;
    return decibelsToGain(db) * std::clamp(audio.listenerVolume, 0.0f, 1.0f);
}

} // namespace mix

namespace {
constexpr size_t kLookahead = static_cast<size_t>(mix::kLookaheadSeconds * kSynthRate);
// A stopped sound fades out over a few milliseconds instead of ending with a click.
constexpr size_t kStopFade = kSynthRate / 200;
} // namespace

SoundMix::SoundMix()
    : delay_(kLookahead + 1, 0.0f), need_(kLookahead + 1, 1.0f), held_(kLookahead + 1, 1.0f),
      heldSum_(static_cast<double>(kLookahead + 1)),
      release_(1.0f - std::exp(-1.0f / (mix::kReleaseSeconds * static_cast<float>(kSynthRate)))) {}

int SoundMix::voiceFor(uint64_t source) {
    auto it = sourceVoices_.find(source);
    if (it != sourceVoices_.end()) return it->second;
    if (reserved_ < kSourceVoices) {
        sourceVoices_[source] = reserved_;
        return reserved_++;
    }
    // Sources are few (the sound player's); a voice of a source that is silent now can be reused.
    for (auto s = sourceVoices_.begin(); s != sourceVoices_.end(); ++s)
        if (!voices_[static_cast<size_t>(s->second)].playing) {
            int v = s->second;
            sourceVoices_.erase(s);
            sourceVoices_[source] = v;
            return v;
        }
    return -1;
}

int SoundMix::freeOneShot() const {
    for (int v = kSourceVoices; v < kSourceVoices + kOneShotVoices; ++v)
        if (!voices_[static_cast<size_t>(v)].playing) return v;
    return -1;
}

void SoundMix::start(const engine::AudioEvent& e, int voice, const engine::Audio& audio) {
    const std::vector<float>& samples = synthesisedClip(e.clip);
    if (samples.empty() || voice < 0) return; // an unknown clip, or every voice busy: skipped
    Voice& v = voices_[static_cast<size_t>(voice)];
    v.samples = &samples;
    v.clip = e.clip;
    v.group = e.group;
    v.music = e.group == "Music";
    v.at = 0;
    v.loop = e.loop;
    v.playing = true;
    v.fade = 0;
    v.volume = std::clamp(e.volume, 0.0f, 1.0f);
    v.gain = v.volume * mix::clipTrim(e.clip) * mix::groupGain(audio, e.group);
    ++started_;
}

void SoundMix::stopVoice(Voice& v) {
    if (v.playing && v.fade == 0) v.fade = kStopFade;
}

void SoundMix::handle(const std::vector<engine::AudioEvent>& events, const engine::Audio& audio) {
    for (const engine::AudioEvent& e : events) handle(e, audio);
}

void SoundMix::handle(const engine::AudioEvent& e, const engine::Audio& audio) {
    switch (e.kind) {
    case engine::AudioEvent::Kind::Play: {
        if (e.loop) {
            // A tune already looping on another source carries on, now this source's.
            for (int i = 0; i < kSourceVoices; ++i) {
                Voice& other = voices_[static_cast<size_t>(i)];
                if (!other.playing || other.fade || !other.loop || other.clip != e.clip) continue;
                auto mine = sourceVoices_.find(e.source);
                if (mine != sourceVoices_.end() && mine->second == i) break; // its own: starts again
                if (mine != sourceVoices_.end()) stopVoice(voices_[static_cast<size_t>(mine->second)]);
                for (auto s = sourceVoices_.begin(); s != sourceVoices_.end(); ++s)
                    if (s->second == i) {
                        sourceVoices_.erase(s);
                        break;
                    }
                if (mine != sourceVoices_.end()) sourceVoices_.erase(mine);
                sourceVoices_[e.source] = i;
                other.volume = std::clamp(e.volume, 0.0f, 1.0f);
                other.group = e.group;
                other.music = e.group == "Music";
                other.gain = other.volume * mix::clipTrim(e.clip) * mix::groupGain(audio, e.group);
                return;
            }
        }
        int v = voiceFor(e.source);
        start(e, v, audio);
        break;
    }
    case engine::AudioEvent::Kind::OneShot: start(e, freeOneShot(), audio); break;
    case engine::AudioEvent::Kind::Stop: {
        auto it = sourceVoices_.find(e.source);
        if (it != sourceVoices_.end()) stopVoice(voices_[static_cast<size_t>(it->second)]);
        break;
    }
    }
}

void SoundMix::refreshGains(const engine::Audio& audio) {
    for (Voice& v : voices_)
        if (v.playing) v.gain = v.volume * mix::clipTrim(v.clip) * mix::groupGain(audio, v.group);
}

int SoundMix::sounding() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

float SoundMix::limit(float x) {
    // The input goes into the delay; the sample leaving it is turned down by the smallest gain any
    // sample within the lookahead around it needs, averaged so the gain moves without a step.
    const size_t n = delay_.size();
    const float out = delay_[head_];
    delay_[head_] = x;
    const float a = std::fabs(x);
    need_[head_] = a > mix::kLimit ? mix::kLimit / a : 1.0f;
    float held = 1.0f;
    for (float g : need_) held = std::min(held, g);
    heldSum_ += static_cast<double>(held) - static_cast<double>(held_[head_]);
    held_[head_] = held;
    head_ = (head_ + 1) % n;
    float target = std::min(1.0f, static_cast<float>(heldSum_ / static_cast<double>(n)));
    // Down at once (never later than the lookahead allows), back up over the release time.
    gain_ = target < gain_ ? target : gain_ + (target - gain_) * release_;
    if (gain_ < 0.9999f) ++limited_;
    return mix::softClip(out * gain_);
}

void SoundMix::render(float* out, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        float music = 0, effects = 0;
        for (Voice& v : voices_) {
            if (!v.playing) continue;
            const std::vector<float>& s = *v.samples;
            float g = v.gain;
            if (v.fade) {
                g *= static_cast<float>(v.fade) / static_cast<float>(kStopFade);
                if (--v.fade == 0) v.playing = false;
            }
            float sample = s[v.at] * g;
            if (v.music) music += sample;
            else effects += sample;
            if (++v.at >= s.size()) {
                v.at = 0;
                if (!v.loop) v.playing = false;
            }
        }
        float y = limit(music * mix::kMusicBus + effects * mix::kEffectsBus);
        peak_ = std::max(peak_, std::fabs(y));
        out[i] = y;
    }
}

} // namespace platform::canvas
