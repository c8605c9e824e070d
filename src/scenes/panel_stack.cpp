#include "scenes/panel_stack.h"

#include <algorithm>

#include "engine/world.h"
#include "scenes/ui_kit.h"
#include "shared/scene_refs.h"

namespace scenes::ui {

namespace {

// The canvas an interface object is drawn on.
engine::Canvas* canvasOf(engine::GameObject& o) {
    for (engine::GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->get<engine::Canvas>()) return c;
    return nullptr;
}

// Draws the object after all its siblings, keeping its parent (and so its path) and its place.
void toFront(engine::GameObject& o) {
    engine::GameObject* parent = o.parent();
    if (!parent || parent->children().back() == &o) return;
    o.setParent(nullptr);
    o.setParent(parent);
}

} // namespace

PanelStack::Entry& PanelStack::make(engine::GameObject& panel) {
    Entry e;
    e.panel = &panel;
    synced_ = false;
    // The backdrop lies over the whole canvas, beside the panel, and fades in under it when it opens.
    engine::GameObject* parent = panel.parent();
    auto& backdrop =
        box(world(), *parent, panel.name + "Backdrop", {engine::kCanvasWidth / 2, engine::kCanvasHeight / 2},
            {engine::kCanvasWidth, engine::kCanvasHeight}, palette::kBackdrop);
    backdrop.pin = engine::Pin::Whole; // the whole screen, whatever holds the panel
    e.backdrop = &backdrop;
    e.dim = &animatePanel(backdrop, PanelMotion{"Dim", "Clear", {0, 0}, false, 0.2f});
    if (engine::Canvas* c = canvasOf(panel)) {
        auto known = std::find_if(canvases_.begin(), canvases_.end(),
                                  [c](const CanvasOrder& k) { return k.canvas.get() == c; });
        if (known == canvases_.end()) canvases_.push_back({c, c->order});
    }
    entries_.push_back(std::move(e));
    return entries_.back();
}

void PanelStack::add(engine::GameObject& panel) {
    Entry& e = make(panel);
    e.motion = panel.get<engine::Animator>();
    if (e.motion) e.motion->watch();
}

void PanelStack::addPage(engine::GameObject& page, engine::GameObject& owner) {
    int ownerIndex = -1;
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].panel.get() == &owner) ownerIndex = static_cast<int>(i);
    make(page).owner = ownerIndex;
}

PanelStack::Entry* PanelStack::entryOf(engine::GameObject& panel) {
    for (Entry& e : entries_)
        if (e.panel.get() == &panel) return &e;
    return nullptr;
}

void PanelStack::holdTaps(engine::GameObject& panel, float seconds) {
    if (Entry* e = entryOf(panel)) e->holdSeconds = seconds;
}

void PanelStack::closeOnBackdrop(engine::GameObject& panel, float seconds, std::function<void()> close) {
    Entry* e = entryOf(panel);
    if (!e || !e->backdrop) return;
    const size_t i = static_cast<size_t>(e - entries_.data());
    e->backdrop->add<engine::Button>(panel.name + "Backdrop", [this, i, seconds, close = std::move(close)] {
        const Entry& open = entries_[i];
        if (open.openedAt && world().time() - open.openedTime >= seconds) close();
    });
}

void PanelStack::setButtonsTakeTaps(engine::GameObject& panel, bool take) {
    if (auto* b = panel.get<engine::Button>()) b->interactable = take;
    for (engine::GameObject* child : panel.children())
        setButtonsTakeTaps(*child, take);
}

bool PanelStack::isOpen(size_t i) const {
    const Entry& e = entries_[i];
    if (!e.panel || !e.panel->activeInHierarchy()) return false;
    if (e.motion) return e.motion->state() == std::string_view{kOpenedState}; // lengths first, then letters
    return e.owner >= 0 && isOpen(static_cast<size_t>(e.owner));
}

void PanelStack::push(Entry& e) {
    // Over another open panel the backdrop covers it, so one panel's buttons show at a time.
    const bool over = std::any_of(entries_.begin(), entries_.end(), [](const Entry& o) { return o.openedAt != 0; });
    if (e.backdrop)
        if (auto* img = e.backdrop->get<engine::Image>()) img->color = over ? palette::kCoverBackdrop : palette::kBackdrop;
    e.openedAt = ++opened_;
    ++moves_;
    e.openedTime = world().time();
    if (e.holdSeconds > 0) {
        if (!e.holding) ++holdingCount_;
        e.holding = true;
        setButtonsTakeTaps(*e.panel, false);
    }
    if (e.backdrop) toFront(*e.backdrop);
    toFront(*e.panel);
    shared::trigger(e.dim, "Dim");
}

void PanelStack::pop(Entry& e) {
    e.openedAt = 0;
    ++moves_;
    if (e.holding) {
        e.holding = false;
        --holdingCount_;
        setButtonsTakeTaps(*e.panel, true);
    }
    shared::trigger(e.dim, "Clear");
}

void PanelStack::sync() {
    bool changed = false;
    // Closing first, so a panel that closes as another opens gives its place to it.
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].openedAt && !isOpen(i)) {
            pop(entries_[i]);
            changed = true;
        }
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].openedAt && isOpen(i)) {
            push(entries_[i]);
            changed = true;
        }
    if (changed) orderCanvases();
}

void PanelStack::orderCanvases() {
    // Each canvas with an open panel rises by the newest panel open on it, so the canvas of the panel
    // opened last is on top; the others go back to the order they were built with.
    std::vector<std::pair<uint64_t, engine::Canvas*>> raised;
    for (CanvasOrder& k : canvases_) {
        if (!k.canvas) continue;
        uint64_t newest = 0;
        for (const Entry& e : entries_)
            if (e.openedAt && e.panel && canvasOf(*e.panel) == k.canvas.get())
                newest = std::max(newest, e.openedAt);
        if (newest)
            raised.push_back({newest, k.canvas.get()});
        else
            k.canvas->order = k.built;
    }
    std::sort(raised.begin(), raised.end());
    for (size_t i = 0; i < raised.size(); ++i)
        raised[i].second->order = kRaisedOrder + static_cast<int>(i);
}

std::vector<engine::GameObject*> PanelStack::open() const {
    std::vector<const Entry*> on;
    for (const Entry& e : entries_)
        if (e.openedAt && e.panel) on.push_back(&e);
    std::sort(on.begin(), on.end(), [](const Entry* a, const Entry* b) { return a->openedAt < b->openedAt; });
    std::vector<engine::GameObject*> out;
    for (const Entry* e : on)
        out.push_back(e->panel.get());
    return out;
}

engine::GameObject* PanelStack::top() const {
    // The newest open panel changes only as panels open and close (or as it is destroyed).
    if (topAt_ == moves_) {
        if (top_ == SIZE_MAX) return nullptr;
        if (engine::GameObject* p = entries_[top_].panel.get()) return p;
    }
    const Entry* newest = nullptr;
    for (const Entry& e : entries_)
        if (e.openedAt && e.panel && (!newest || e.openedAt > newest->openedAt)) newest = &e;
    top_ = newest ? static_cast<size_t>(newest - entries_.data()) : SIZE_MAX;
    topAt_ = moves_;
    return newest ? newest->panel.get() : nullptr;
}

std::vector<engine::GameObject*> PanelStack::all() const {
    std::vector<engine::GameObject*> out;
    for (const Entry& e : entries_)
        if (e.panel) out.push_back(e.panel.get());
    return out;
}

void PanelStack::onUpdate() {
    // A panel's moment without taps ends by the clock, whether or not anything else changed.
    if (holdingCount_ > 0)
        for (Entry& e : entries_)
            if (e.holding && world().time() - e.openedTime >= e.holdSeconds) {
                e.holding = false;
                --holdingCount_;
                setButtonsTakeTaps(*e.panel, true);
            }
    if (inLine()) {
        syncedActivity_ = world().activityChanges();
        syncedStates_ = world().watchedStatesEntered();
        return;
    }
    sync();
    // What the stack's own triggers moved opens and closes nothing.
    noteInLine();
}

bool PanelStack::inLine() const {
    if (!synced_) return false;
    // No object activated, deactivated or destroyed, and no panel's motion entered a state.
    const bool sameActivity = world().activityChanges() == syncedActivity_;
    if (sameActivity && world().watchedStatesEntered() == syncedStates_) return true;
    // Otherwise a panel opens or closes only if it was switched or its motion entered a state.
    for (const Entry& e : entries_) {
        const engine::Animator* motion = sameActivity ? e.seenMotion : e.motion.get();
        if (motion != e.seenMotion || (motion && motion->statesEntered() != e.seenStates)) return false;
        if (sameActivity) continue;
        const engine::GameObject* panel = e.panel.get();
        if ((panel && panel->activeInHierarchy()) != e.seenActive) return false;
    }
    return true;
}

void PanelStack::noteInLine() {
    synced_ = true;
    syncedActivity_ = world().activityChanges();
    syncedStates_ = world().watchedStatesEntered();
    for (Entry& e : entries_) {
        e.seenMotion = e.motion.get();
        e.seenStates = e.seenMotion ? e.seenMotion->statesEntered() : 0;
        e.seenActive = e.panel && e.panel->activeInHierarchy();
    }
}

} // namespace scenes::ui
