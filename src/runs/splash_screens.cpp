#include "runs/splash_screens.h"

#include <algorithm>

#include "engine/world.h"
#include "settings/mix_levels.h"

void SplashScreen::onStart() { startRoutine(PlaySplashScreen()); }

engine::Routine SplashScreen::PlaySplashScreen() {
    co_await engine::Seconds{waitSeconds};
    world().loadScene(nextScene);
}

void GameSplashScreen::onStart() { startRoutine(PlayGameSplashScreen()); }

engine::Routine GameSplashScreen::PlayGameSplashScreen() {
    co_await engine::Seconds{waitSeconds};
    world().loadScene(nextScene);
}

namespace {
// When the wait began: the first splash screen's start, for the line of both screens.
struct SplashClock {
    double started = -1;
};
} // namespace

void SplashProgress::onStart() {
    SplashClock& clock = world().state<SplashClock>();
    if (clock.started < 0 || startsAt == 0.0f) clock.started = world().time() - startsAt;
    onUpdate();
}

float SplashProgress::progress() const {
    const double started = world().state<SplashClock>().started;
    return std::clamp(static_cast<float>((world().time() - started) / totalSeconds), 0.0f, 1.0f);
}

void SplashProgress::onUpdate() {
    if (fill) fill->fillAmount = progress();
}

void SplashTips::onStart() {
    started_ = world().time();
    onUpdate();
}

void SplashTips::onUpdate() {
    if (!label || tips.empty()) return;
    const auto k = static_cast<size_t>((world().time() - started_) / static_cast<double>(seconds));
    label->text = tips[std::min(k, tips.size() - 1)];
}

void SplashMusic::onStart() {
    engine::World& w = world();
    w.keepAcrossLoads(gameObject());
    // The player's music switch is kept in the settings; the town's sound player is not here yet.
    w.audio().setMixerLevel("musicVol", w.settings().getFloat("musicLvl", 0.0f));
    source_ = &gameObject().add<engine::AudioSource>(clip, "Music");
    source_->loop = true;
    source_->play();
}

void SplashMusic::onUpdate() {
    // The town's sound player has taken the tune over: this one is done.
    const MixLevels* sfx = world().findObjectOfType<MixLevels>();
    if (sfx && sfx->music.source && sfx->music.source->isPlaying()) world().destroy(gameObject());
}
