/*
 * Builds the interface's objects and the state tables that animate them. Panels, buttons and
 * switch faces all start as a box, a child object with an Image, and get their captions from
 * label. Callers give canvas pixels throughout, even for nested children, and each builder turns
 * these into an offset from the parent. The controller functions only fill in states and triggers;
 * animatePanel is what attaches such a table to an object.
 */
#include "scenes/ui_kit.h"

namespace scenes::ui {

engine::GameObject& canvas(engine::World& w, std::string name, int order, engine::GameObject* parent) {
    auto& c = w.create(std::move(name), parent);
    c.add<engine::Canvas>().order = order;
    c.localPosition = {engine::kCanvasWidth / 2, engine::kCanvasHeight / 2};
    c.size = {engine::kCanvasWidth, engine::kCanvasHeight};
    return c;
}

namespace {
// Children of a canvas are placed in canvas pixels; the canvas object itself sits at the centre.
engine::Vec2 local(engine::GameObject& parent, engine::Vec2 pos) {
    // A canvas lies at the screen's centre, {360, 640}, so a child asked for at {360, 100} is
    // stored at {0, -540}. Any other parent subtracts its own position, so a child given its
    // parent's pos lands on its centre.
    if (parent.get<engine::Canvas>()) return pos - parent.localPosition;
    return pos - parent.position();
}
} // namespace

engine::GameObject& box(engine::World& w, engine::GameObject& parent, std::string name, engine::Vec2 pos,
                        engine::Vec2 size, engine::Color color, std::string art) {
    auto& o = w.create(std::move(name), &parent);
    o.localPosition = local(parent, pos);
    o.size = size;
    o.add<engine::Image>(color, std::move(art));
    return o;
}

engine::GameObject& panel(engine::World& w, engine::GameObject& parent, std::string name, engine::Vec2 pos,
                          engine::Vec2 size, std::string title, engine::Color color) {
    auto& o = box(w, parent, std::move(name), pos, size, color);
    o.get<engine::Image>()->cornerRadius = 18.0f;
    // Title and rule are measured from the top edge. A panel centred at y 640 and 800 high has its
    // top at 240, its title centred at 292 and its rule at 332, just above the content at 340.
    const float top = pos.y - size.y / 2;
    auto& t = label(w, o, "Title", std::move(title), {pos.x, top + 52}, {size.x - 48, 64}, 40, palette::kTitle);
    t.bold = true;
    auto& rule = box(w, o, "TitleRule", {pos.x, top + kTitleBand - 8}, {size.x - 80, 3}, {1, 1, 1, 0.18f});
    rule.get<engine::Image>()->raycastTarget = false;
    return o;
}

engine::Text& label(engine::World& w, engine::GameObject& parent, std::string name, std::string text,
                    engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color) {
    auto& o = w.create(std::move(name), &parent);
    o.localPosition = local(parent, pos);
    o.size = size;
    auto& t = o.add<engine::Text>(std::move(text), fontSize);
    t.color = color;
    return t;
}

engine::Button& button(engine::World& w, engine::GameObject& parent, std::string name, std::string handler,
                       std::function<void()> onClick, engine::Vec2 pos, engine::Vec2 size, engine::Color color,
                       std::string caption) {
    auto& o = box(w, parent, std::move(name), pos, size, color);
    o.get<engine::Image>()->cornerRadius = 14.0f;
    auto& b = o.add<engine::Button>(std::move(handler), std::move(onClick));
    // An empty caption creates no "Label" at all; toggle relies on this, because switchFace adds a
    // "Label" of its own to the same button.
    if (!caption.empty()) {
        // The main action reads bold; the way out is quieter, light letters on its slate.
        auto& text = label(w, o, "Label", std::move(caption), pos, size, size.y * 0.4f,
                           color == palette::kClose ? palette::kCloseCaption : palette::kWhite);
        // The style follows from an exact match of the colour, so a button in a slightly different
        // green gets the plain white caption.
        text.bold = color == palette::kPlay;
    }
    return b;
}

// The face must already have its size and an Image. Each call adds new children instead of
// updating old ones, so dress a face once.
void switchFace(engine::World& w, engine::GameObject& face, engine::Vec2 pos, bool on, std::string caption) {
    const engine::Vec2 size = face.size;
    // For a 132x64 switch the knob is 52 wide and its centre lies 34 from the middle, which leaves
    // 6 pixels to the pill's end.
    const float knob = size.y - 12.0f, side = (size.x - size.y) / 2.0f, knobSide = on ? 1.0f : -1.0f;
    auto flat = [&](std::string name, engine::Vec2 at, engine::Vec2 extent, engine::Color colour) {
        auto& p = box(w, face, std::move(name), at, extent, colour);
        p.get<engine::Image>()->cornerRadius = extent.y / 2.0f;
        p.get<engine::Image>()->raycastTarget = false;
    };
    // The face itself is only the place a tap lands: what shows is a flat pill over a soft shadow, so
    // the "On" face covers the "Off" face exactly.
    face.get<engine::Image>()->color = palette::kSwitchOff.withAlpha(0.0f);
    // Only a face that carries a Button takes taps. The "On" mark has none, so a tap on it reaches
    // the button underneath and can switch the setting off again.
    face.get<engine::Image>()->raycastTarget = face.get<engine::Button>() != nullptr;
    flat("Shadow", pos + engine::Vec2{0, 4}, size, engine::Color::rgb(0, 0, 0, 0.35f));
    flat("Track", pos, size, on ? palette::kPlay : palette::kSwitchOff);
    flat("Knob", {pos.x + knobSide * side, pos.y}, {knob, knob}, engine::Color::rgb(245, 242, 250));
    // The caption sits opposite the knob: on a 132-wide switch that is on, it is centred 32 left
    // of the middle and 60 wide, clear of the knob.
    label(w, face, "Label", std::move(caption), {pos.x - knobSide * size.y / 2.0f, pos.y}, {size.x - size.y - 8.0f, size.y}, 24.0f);
}

// The "Off" face is drawn on the button itself, while the mark is a separate child of `parent`.
// Showing or hiding the mark therefore never disables the button.
engine::GameObject& switchFaces(engine::World& w, engine::GameObject& parent, engine::Button& button, std::string markName,
                                engine::Vec2 pos) {
    switchFace(w, button.gameObject(), pos, false, "Off");
    auto& mark = box(w, parent, std::move(markName), pos, button.gameObject().size, palette::kPlay);
    switchFace(w, mark, pos, true, "On");
    mark.setActive(false);
    return mark;
}

std::shared_ptr<const engine::AnimatorController> panelController(const PanelMotion& m) {
    auto c = std::make_shared<engine::AnimatorController>();
    // "Opened" has to stay equal to kOpenedState in the header, which names this state for other
    // code.
    c->initial = m.startOpen ? "Opened" : "Hidden";
    c->states.push_back({"Opened", engine::Pose{{0, 0}, 1.0f, 1.0f}, m.blend, {}, 0.0f});
    c->states.push_back({"Hidden", engine::Pose{m.closedOffset, 0.0f, 1.0f}, m.blend, {}, 0.0f});
    c->transitions.push_back({"", "Opened", m.open, {}, true});
    c->transitions.push_back({"", "Hidden", m.close, {}, true});
    // Extra triggers lead to the same two states, so a panel keeps one open and one closed pose
    // however many triggers it has.
    for (const auto& t : m.alsoOpen) c->transitions.push_back({"", "Opened", t, {}, true});
    for (const auto& t : m.alsoClose) c->transitions.push_back({"", "Hidden", t, {}, true});
    return c;
}

engine::Animator& animatePanel(engine::GameObject& o, const PanelMotion& m) {
    auto& a = o.add<engine::Animator>(panelController(m));
    // The starting state is read back from the controller just attached, so this has to come after
    // the add.
    a.jumpTo(a.controller->initial);
    return a;
}

std::shared_ptr<const engine::AnimatorController> fadeController(const std::string& trigger) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->initial = "Clear";
    c->states.push_back({"Clear", engine::Pose{{0, 0}, 0.0f, 1.0f}, 0.5f, {}, 0.0f});
    // The 1.7 has to stay above the 1.5 seconds of the scene change, or the screen could begin to
    // clear before the change is done.
    c->states.push_back({"Black", engine::Pose{{0, 0}, 1.0f, 1.0f}, 1.2f, "Clear", 1.7f});
    c->transitions.push_back({"", "Black", trigger, {}, true});
    return c;
}

std::shared_ptr<const engine::AnimatorController> bannerController(const std::string& trigger) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->initial = "Hidden";
    c->states.push_back({"Hidden", engine::Pose{{0, 0}, 0.0f, 1.0f}, 0.0f, {}, 0.0f});
    // Still transparent, the banner is placed 30 pixels above its spot with no blend, so that it
    // slides down into place as "Shown" fades it in.
    c->states.push_back({"Waiting", engine::Pose{{0, -30}, 0.0f, 1.0f}, 0.0f, "Shown", 0.7f});
    c->states.push_back({"Shown", engine::Pose{{0, 0}, 1.0f, 1.0f}, 0.4f, "Gone", 3.0f});
    // "Gone" names no following state, so the banner rests here, unseen, until the trigger sends
    // it to "Waiting" again.
    c->states.push_back({"Gone", engine::Pose{{0, -20}, 0.0f, 1.0f}, 0.8f, {}, 0.0f});
    c->transitions.push_back({"", "Waiting", trigger, {}, true});
    return c;
}

std::shared_ptr<const engine::AnimatorController> alertController(const std::string& trigger) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->initial = "Clear";
    // The resting pose is already enlarged to 1.35, which makes the alert shrink to normal size
    // within 0.2 seconds as it appears and grow again as it fades.
    c->states.push_back({"Clear", engine::Pose{{0, 0}, 0.0f, 1.35f}, 0.6f, {}, 0.0f});
    c->states.push_back({"Alert", engine::Pose{{0, 0}, 1.0f, 1.0f}, 0.2f, "Clear", 2.6f});
    c->transitions.push_back({"", "Alert", trigger, {}, true});
    return c;
}

} // namespace scenes::ui
