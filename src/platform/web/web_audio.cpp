#include "platform/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/services.h"
#include "platform/canvas/sound_mix.h"
#include "platform/canvas/synth.h"

// The page's sound player (page.js, Module.relicAudio) does the Web Audio work.
EM_JS(void, relic_js_audio_clip, (const char* id, const float* samples, int count, int rate), {
    Module.relicAudio.clip(UTF8ToString(id), HEAPF32.subarray(samples >> 2, (samples >> 2) + count), rate);
});
EM_JS(void, relic_js_audio_play, (int voice, const char* id, int loop, int music, double gain), {
    Module.relicAudio.play(voice, UTF8ToString(id), loop != 0, music != 0, gain);
});
EM_JS(void, relic_js_audio_stop, (int voice), { Module.relicAudio.stop(voice); });
EM_JS(void, relic_js_audio_gain, (int voice, double gain), { Module.relicAudio.gain(voice, gain); });
EM_JS(int, relic_js_audio_busy, (int voice), { return Module.relicAudio.busy(voice) ? 1 : 0; });
EM_JS(void, relic_js_audio_pause, (int paused), { Module.relicAudio.pause(paused != 0); });
// The mix's two buses and its limiter, from the same numbers as the desktop's mix: a compressor set as a
// limiter, then the same soft curve, sampled over [-range, range], so nothing reaches full scale.
EM_JS(void, relic_js_audio_master, (double musicBus, double effectsBus, double limit, double lookahead, double release,
                                    const float* curve, int points, double range),
      { Module.relicAudio.master(musicBus, effectsBus, limit, lookahead, release, HEAPF32.subarray(curve >> 2, (curve >> 2) + points), range); });

namespace platform::web {

namespace {
// Source objects get voices from this pool; one-shots use the voices above it (as the desktop's channels).
constexpr int kSourceVoices = 24;
constexpr int kOneShotVoices = 16;
} // namespace

WebAudio::WebAudio(engine::Audio& audio, engine::Log& log) : audio_(audio), log_(log) {
    voices_.assign(kSourceVoices + kOneShotVoices, Voice{});
    namespace mix = canvas::mix;
    constexpr int kPoints = 4097;
    constexpr float kRange = 4.0f; // sums up to four times full scale still fall on the curve
    std::vector<float> curve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        curve[static_cast<size_t>(i)] = mix::softClip(kRange * (2.0f * static_cast<float>(i) / (kPoints - 1) - 1.0f));
    relic_js_audio_master(mix::kMusicBus, mix::kEffectsBus, mix::kLimit, mix::kLookaheadSeconds, mix::kReleaseSeconds,
                          curve.data(), kPoints, kRange);
    for (const std::string& id : canvas::gameClipIds()) {
        const std::vector<float>& samples = canvas::synthesisedClip(id);
        audio_.setClipLength(id, canvas::clipSeconds(samples));
        relic_js_audio_clip(id.c_str(), samples.data(), static_cast<int>(samples.size()), canvas::kSynthRate);
    }
}

float WebAudio::groupGain(const std::string& group) const { return canvas::mix::groupGain(audio_, group); }

int WebAudio::voiceFor(uint64_t source) {
    auto it = sourceVoices_.find(source);
    if (it != sourceVoices_.end()) return it->second;
    if (reserved_ < kSourceVoices) {
        sourceVoices_[source] = reserved_;
        return reserved_++;
    }
    // A voice of a source that is silent now can be reused.
    for (auto s = sourceVoices_.begin(); s != sourceVoices_.end(); ++s)
        if (!relic_js_audio_busy(s->second)) {
            int v = s->second;
            sourceVoices_.erase(s);
            sourceVoices_[source] = v;
            return v;
        }
    return -1;
}

void WebAudio::start(const engine::AudioEvent& e, int voice) {
    if (canvas::synthesisedClip(e.clip).empty()) {
        log_.info("No sound for the clip \"" + e.clip + "\"");
        return;
    }
    if (voice < 0)
        for (int v = kSourceVoices; v < kSourceVoices + kOneShotVoices; ++v)
            if (!relic_js_audio_busy(v)) {
                voice = v;
                break;
            }
    if (voice < 0) return; // every voice is busy: this sound is skipped
    voices_[static_cast<size_t>(voice)] = {e.group, e.clip, std::clamp(e.volume, 0.0f, 1.0f), e.loop};
    relic_js_audio_play(voice, e.clip.c_str(), e.loop ? 1 : 0, e.group == "Music" ? 1 : 0, gainOf(voices_[static_cast<size_t>(voice)]));
}

double WebAudio::gainOf(const Voice& v) const {
    return static_cast<double>(v.volume * canvas::mix::clipTrim(v.clip) * groupGain(v.group));
}

bool WebAudio::carryOn(const engine::AudioEvent& e) {
    // A tune already looping on another source carries on, now this source's (the splash screens'
    // tune becomes the town's), as in the desktop's mix.
    if (!e.loop) return false;
    for (auto s = sourceVoices_.begin(); s != sourceVoices_.end(); ++s) {
        const int v = s->second;
        Voice& other = voices_[static_cast<size_t>(v)];
        if (s->first == e.source || other.clip != e.clip || !other.loop || !relic_js_audio_busy(v)) continue;
        auto mine = sourceVoices_.find(e.source);
        if (mine != sourceVoices_.end()) {
            relic_js_audio_stop(mine->second);
            sourceVoices_.erase(mine);
        }
        sourceVoices_.erase(s);
        sourceVoices_[e.source] = v;
        other.group = e.group;
        other.volume = std::clamp(e.volume, 0.0f, 1.0f);
        relic_js_audio_gain(v, gainOf(other));
        return true;
    }
    return false;
}

void WebAudio::update() {
    for (const engine::AudioEvent& e : audio_.takeNew()) {
        switch (e.kind) {
        case engine::AudioEvent::Kind::Play: {
            if (carryOn(e)) break;
            int v = voiceFor(e.source);
            if (v >= 0) start(e, v);
            break;
        }
        case engine::AudioEvent::Kind::OneShot: start(e, -1); break;
        case engine::AudioEvent::Kind::Stop: {
            auto it = sourceVoices_.find(e.source);
            if (it != sourceVoices_.end()) relic_js_audio_stop(it->second);
            break;
        }
        }
    }
    // The settings switches change the mixer levels between frames; what plays follows at once.
    for (size_t v = 0; v < voices_.size(); ++v)
        if (relic_js_audio_busy(static_cast<int>(v)))
            relic_js_audio_gain(static_cast<int>(v), gainOf(voices_[v]));
}

void WebAudio::pause(bool paused) { relic_js_audio_pause(paused ? 1 : 0); }

} // namespace platform::web
