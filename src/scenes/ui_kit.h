// Small builders for the interface: canvases, panels, labels, buttons, and the animator controllers
// that open and close panels and fade the screen. Positions are canvas pixels of rectangle centres
// (x right, y down) on the 720x1280 portrait canvas.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes::ui {

// The interface's colours.
namespace palette {
// A panel is opaque: nothing of what lies under it reads through.
inline constexpr engine::Color kPanel = engine::Color::rgb(40, 32, 52);
inline constexpr engine::Color kGold = engine::Color::rgb(235, 190, 60);
inline constexpr engine::Color kEss = engine::Color::rgb(90, 200, 230);
inline constexpr engine::Color kRelic = engine::Color::rgb(200, 110, 230);
// The one family of buttons, each kind with one look wherever it stands: kPlay for a panel's main
// action (Play, Lead, Buy, Return), kButton for the others beside it (Equip, Wear, Credits, "?"),
// kClose for the way back out (Close, Back, Stay), and the switches (ui::toggle), a pill with its knob.
inline constexpr engine::Color kButton = engine::Color::rgb(120, 70, 40);
inline constexpr engine::Color kPlay = engine::Color::rgb(60, 150, 70);
inline constexpr engine::Color kClose = engine::Color::rgb(72, 64, 94);
inline constexpr engine::Color kCloseCaption = engine::Color::rgb(226, 218, 240);
inline constexpr engine::Color kSwitchOff = engine::Color::rgb(86, 82, 98);
inline constexpr engine::Color kWhite = engine::Color::rgb(255, 255, 255);
inline constexpr engine::Color kDim = engine::Color::rgb(20, 20, 28, 0.85f);
inline constexpr engine::Color kTitle = engine::Color::rgb(255, 236, 200);
// Under an open panel, over everything else; under a page that opens over another panel, nearly
// opaque, so only the page on top shows its buttons.
inline constexpr engine::Color kBackdrop = engine::Color::rgb(8, 6, 14, 0.78f);
inline constexpr engine::Color kCoverBackdrop = engine::Color::rgb(8, 6, 14, 0.97f);
// The dread bar: its fill, its frame, and the frame's warning glow once the bar is nearly full.
inline constexpr engine::Color kDread = engine::Color::rgb(170, 30, 40);
inline constexpr engine::Color kDreadFrame = engine::Color::rgb(60, 50, 70, 0.9f);
inline constexpr engine::Color kDreadWarning = engine::Color::rgb(255, 200, 70);
} // namespace palette

engine::GameObject& canvas(engine::World& w, std::string name, int order, engine::GameObject* parent = nullptr);
// A filled rectangle (an Image) under `parent`.
engine::GameObject& box(engine::World& w, engine::GameObject& parent, std::string name, engine::Vec2 pos,
                        engine::Vec2 size, engine::Color color, std::string art = {});
// A panel: a rounded box with its title across the top, in the label "Title" (every panel has one;
// its content starts kTitleBand below the panel's top edge).
inline constexpr float kTitleBand = 100.0f;
engine::GameObject& panel(engine::World& w, engine::GameObject& parent, std::string name, engine::Vec2 pos,
                          engine::Vec2 size, std::string title, engine::Color color = palette::kPanel);
// A text label; labels let taps through.
engine::Text& label(engine::World& w, engine::GameObject& parent, std::string name, std::string text,
                    engine::Vec2 pos, engine::Vec2 size, float fontSize = 32.0f,
                    engine::Color color = engine::Color::rgb(255, 255, 255));
// A button bound to the game operation `handler`, with a caption.
engine::Button& button(engine::World& w, engine::GameObject& parent, std::string name, std::string handler,
                       std::function<void()> onClick, engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                       std::string caption);

// Where a button stands and how it looks: its object's name, its centre and size, colour and caption.
struct Place {
    std::string name;
    engine::Vec2 pos;
    engine::Vec2 size;
    engine::Color color;
    std::string caption;
};

// The one binder of the interface: a button bound to the game operation `handler` of `target`. A tap
// (or a script's press by that name) calls `op` with `args`, and does nothing once the target is gone.
// A numbered operation takes its number here, so a family of buttons is one loop, its names
// generated where they are bound:
//     for (int n = 1; n <= 5; ++n)
//         ui::bind(w, panel, {...}, shared::numberedName("Mob", n, "Selection"), lm,
//                  &LeaderManager::MobSelection, n);
template <class T, class C, class... Params, class... Args>
engine::Button& bind(engine::World& w, engine::GameObject& parent, Place place, std::string handler, T& target,
                     void (C::*op)(Params...), Args... args) {
    engine::Ref<T> ref(&target);
    return button(
        w, parent, std::move(place.name), std::move(handler),
        [ref, op, args...] {
            if (ref) (ref.get()->*op)(args...);
        },
        place.pos, place.size, place.color, std::move(place.caption));
}

// A switch bound to the game operation `handler` of `target`: a pill that reads "Off" with its knob
// at the left, and over it its "On" mark, named `name` + "On" and returned inactive, green with the
// knob at the right, which the game shows while the setting is on (the mark lets taps through).
inline constexpr engine::Vec2 kSwitchSize{132, 64};
// Dresses `face` (a button, or the mark over one) as one face of a switch standing at `pos`: a pill,
// green with its knob at the right when on, grey with it at the left when off, `caption` beside the knob.
void switchFace(engine::World& w, engine::GameObject& face, engine::Vec2 pos, bool on, std::string caption);
engine::GameObject& switchFaces(engine::World& w, engine::GameObject& parent, engine::Button& button, std::string markName,
                                engine::Vec2 pos);
template <class T, class C>
engine::GameObject& toggle(engine::World& w, engine::GameObject& parent, const std::string& name, engine::Vec2 pos,
                           std::string handler, T& target, void (C::*op)()) {
    engine::Button& b = bind(w, parent, {name, pos, kSwitchSize, palette::kSwitchOff, ""}, std::move(handler), target, op);
    return switchFaces(w, parent, b, name + "On", pos);
}

// A panel that opens on trigger `open` and closes on `close`: open it sits where it was placed at
// full opacity; closed it lies `closedOffset` away, fully transparent (so it takes no taps).
struct PanelMotion {
    std::string open;
    std::string close;
    engine::Vec2 closedOffset{0, 0};
    bool startOpen = false;
    float blend = 0.25f;
    // More triggers that open or close the same panel ("Closed" besides "Close").
    std::vector<std::string> alsoOpen{}, alsoClose{};
};
std::shared_ptr<const engine::AnimatorController> panelController(const PanelMotion& m);
// The state of a panel's animator while it is open.
inline constexpr const char* kOpenedState = "Opened";
// Adds the panel's animator to the object and puts it in its starting pose at once.
engine::Animator& animatePanel(engine::GameObject& o, const PanelMotion& m);

// The screen fade: clear; "end" fades to black, which holds past the 1.5-second scene change and
// then fades back in by itself. "start" is the same for the wave-skip flash.
std::shared_ptr<const engine::AnimatorController> fadeController(const std::string& trigger = "end");

// A notice that shows itself once on `trigger`: it waits out the screen fade, fades in, stays a few
// seconds and fades away by itself (the stage banner).
std::shared_ptr<const engine::AnimatorController> bannerController(const std::string& trigger);
// The boss's alert: on `trigger` it springs in large, holds, and fades away by itself.
std::shared_ptr<const engine::AnimatorController> alertController(const std::string& trigger);

} // namespace scenes::ui
