/*
 * Builds the two splash scenes in code: each gets a canvas with a full-size backdrop, texts and
 * pictures that come in by animators, a progress line at the foot, and objects carrying the
 * scene's behaviours. The local helpers return the object or text they were given or made, so a
 * builder can go on styling it or attach an animator to it. Pictures have their raycast target
 * switched off, because nothing in their own code answers a tap.
 */
#include "scenes/splash_scenes.h"

#include <string>

#include "engine/animator.h"
#include "engine/ui.h"
#include "runs/splash_screens.h"
#include "scenes/prefabs/motions.h"
#include "scenes/ui_kit.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Vec2;

constexpr Color kGoldText = Color::rgb(255, 214, 90);
constexpr Color kPale = Color::rgb(246, 236, 222);

engine::GameObject& backdrop(engine::World& w, engine::GameObject& canvas, const char* art) {
    auto& bg = ui::box(w, canvas, "Background", {360, 640}, {720, 1280}, Color::rgb(255, 255, 255), art);
    bg.get<engine::Image>()->raycastTarget = false;
    return bg;
}

// Returns the same text it was given, with bold on unless the caller passes false, so it can wrap
// a label call.
engine::Text& outlined(engine::Text& t, float width, bool bold = true) {
    t.bold = bold;
    t.outline = width;
    t.outlineColor = Color::rgb(30, 16, 30);
    return t;
}

// The line along the foot that fills over the whole wait, with a word under it.
void progressLine(engine::World& w, engine::GameObject& canvas, float startsAt, const char* words) {
    // The fill shares the track's centre but is 4 units smaller each way (516 by 10 in 520 by 14),
    // which leaves a 2-unit rim of the track showing. Each corner radius is half its bar's height,
    // so both ends are round.
    auto& track = ui::box(w, canvas, "Progress", {360, 1180}, {520, 14}, Color::rgb(10, 8, 20, 0.55f));
    track.get<engine::Image>()->cornerRadius = 7;
    track.get<engine::Image>()->raycastTarget = false;
    auto& fill = ui::box(w, track, "Fill", {360, 1180}, {516, 10}, kGoldText);
    auto& image = *fill.get<engine::Image>();
    image.fill = engine::Fill::Horizontal;
    // Starts empty; SplashProgress is given this image through its fill pointer below.
    image.fillAmount = 0;
    image.cornerRadius = 5;
    image.raycastTarget = false;
    auto& p = track.add<SplashProgress>();
    p.fill = &image;
    p.startsAt = startsAt;
    ui::label(w, canvas, "Setting", words, {360, 1226}, {600, 40}, 30, kPale);
}

engine::Animator& reveal(engine::GameObject& o, float after, float seconds, float fromScale = 0.9f) {
    return o.add<engine::Animator>(prefabs::motions::reveal(after, seconds, fromScale));
}

} // namespace

void buildStartSplash(engine::World& w) {
    auto& canvas = ui::canvas(w, "Canvas", 0);
    backdrop(w, canvas, "splash");
    // The crest rises out of the dark in the first second and a half, the words after it.
    auto& crest = ui::box(w, canvas, "Crest", {360, 560}, {440, 440}, Color::rgb(255, 255, 255), "crest");
    crest.get<engine::Image>()->raycastTarget = false;
    reveal(crest, 0.2f, 1.4f, 0.8f);
    auto& words = ui::label(w, canvas, "Line", "Five fighters. One road.\nEvery relic.", {360, 890}, {660, 110}, 42, kPale);
    outlined(words, 3.0f, false);
    // The words start at 1.4 s while the crest, begun at 0.2 s for 1.4 s, ends at 1.6 s, so the
    // two overlap slightly. A start scale of 1 leaves only the crest growing.
    reveal(words.gameObject(), 1.4f, 1.0f, 1.0f);
    progressLine(w, canvas, 0.0f, "Gathering the party...");
    w.create("Splash").add<SplashScreen>();
    w.create("Music").add<SplashMusic>();
}

void buildGameSplash(engine::World& w) {
    auto& canvas = ui::canvas(w, "Canvas", 0);
    backdrop(w, canvas, "splash:dawn");
    auto& title = ui::label(w, canvas, "Title", "Relic Road", {360, 280}, {720, 140}, 104, kGoldText);
    outlined(title, 9.0f);
    reveal(title.gameObject(), 0.1f, 0.8f, 0.85f);
    auto& sub = ui::label(w, canvas, "Subtitle", "A tap-to-fight road adventure", {360, 400}, {660, 50}, 36, kPale);
    outlined(sub, 3.0f, false);
    reveal(sub.gameObject(), 0.7f, 0.8f, 1.0f);
    // The five fighters on the road, setting out, each a little out of step with the next.
    for (int n = 5; n >= 1; --n) {
        // Member 5 stands at x 160 and member 1 at 560, which centres the row on 360, the middle
        // of the canvas.
        const float x = 160.0f + 100.0f * static_cast<float>(5 - n);
        auto& member = ui::box(w, canvas, "Member" + std::to_string(n), {x, 960}, {118, 166}, Color::rgb(230, 220, 225),
                               "member" + std::to_string(n));
        member.get<engine::Image>()->raycastTarget = false;
        // The flag is true for members 2 and 4 only, so no two neighbours share it.
        member.add<engine::Animator>(prefabs::motions::walk(0.32f, n % 2 == 0));
    }
    auto& tip = ui::label(w, canvas, "Tip", "", {360, 1100}, {660, 50}, 32, kPale);
    outlined(tip, 3.0f, false);
    auto& tips = tip.gameObject().add<SplashTips>();
    tips.label = &tip;
    tips.tips = {"Tap the road to strike!", "Every twentieth enemy brings a boss.", "Gold buys better weapons in town.",
                 "Go back to town to turn a run into relics."};
    tips.seconds = 2.75f;
    progressLine(w, canvas, 5.5f, "Setting out on the road...");
    w.create("Splash").add<GameSplashScreen>();
}

} // namespace scenes
