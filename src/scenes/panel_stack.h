// The interface's panels, stacked: opening a panel puts it on top of everything under it, over a
// dimmed backdrop that takes every tap, so nothing beneath can be pressed; a panel's own sub-pages
// (a member's info page) open above it; closing one returns to the one below. Panels open and close
// as the game tells them (a trigger on their animator, a page activated); the stack follows every
// frame. A panel keeps its place in the hierarchy (its path); only the drawing order changes: the
// open panel becomes the last of its siblings, and its canvas rises above the other canvases (but
// under the screen fade).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace scenes::ui {

class PanelStack : public engine::Behaviour {
  public:
    // Canvases with an open panel are drawn from this order up; the screen fade's canvas lies above.
    static constexpr int kRaisedOrder = 50;

    // A panel made with ui::animatePanel: open while its animator is in the opened state.
    void add(engine::GameObject& panel);
    // A page shown by activating it, belonging to `owner` (a panel added before): open while it is
    // active and its owner is open.
    void addPage(engine::GameObject& page, engine::GameObject& owner);
    // For a panel the game opens by itself under a tapping finger (the end of the road): for its
    // first `seconds` open its buttons take no taps, so a strike meant for the fight cannot press one
    // unseen (nor can a script press them by name meanwhile).
    void holdTaps(engine::GameObject& panel, float seconds);
    // A tap on the panel's backdrop closes it through `close` once it has been open `seconds` (a note
    // read in a glance); earlier taps are eaten as before. The backdrop's button is the panel's name
    // and "Backdrop".
    void closeOnBackdrop(engine::GameObject& panel, float seconds, std::function<void()> close);

    // The open panels and pages, the lowest first.
    std::vector<engine::GameObject*> open() const;
    // The panel on top, or null when none is open.
    engine::GameObject* top() const;
    // Every panel and page the stack keeps, open or not, in the order they were added.
    std::vector<engine::GameObject*> all() const;

    // Brings the stack in line with what is open now (every frame, and on demand).
    void sync();
    void onUpdate() override;

  private:
    struct Entry {
        engine::Ref<engine::GameObject> panel;
        engine::Ref<engine::Animator> motion; // null for a page
        int owner = -1;                       // a page's panel, by index
        engine::Ref<engine::GameObject> backdrop;
        engine::Ref<engine::Animator> dim;
        // The motion as it stood when the stack last fell in line, and the states it had entered.
        const engine::Animator* seenMotion = nullptr;
        uint64_t seenStates = 0;
        bool seenActive = false; // the panel alive and active in its hierarchy, then
        uint64_t openedAt = 0; // 0 while closed
        double openedTime = 0; // the world's time when it opened
        float holdSeconds = 0;
        bool holding = false;
    };
    Entry* entryOf(engine::GameObject& panel);
    // The buttons on the panel (its own pages' included) take taps again, or not.
    static void setButtonsTakeTaps(engine::GameObject& panel, bool take);
    bool isOpen(size_t i) const;
    void push(Entry& e);
    void pop(Entry& e);
    // Each canvas at its own order again, or raised over the others while it holds an open panel.
    void orderCanvases();
    Entry& make(engine::GameObject& panel);

    std::vector<Entry> entries_;
    // The entry on top (SIZE_MAX: none) as found after the last opening or closing.
    uint64_t moves_ = 0; // openings and closings
    mutable uint64_t topAt_ = ~uint64_t{0};
    mutable size_t top_ = SIZE_MAX;
    // When the stack last fell in line: a panel opens or closes only by an object's activity or its
    // motion's state, so a frame with neither has nothing to look at.
    bool synced_ = false;
    uint64_t syncedActivity_ = 0;
    uint64_t syncedStates_ = 0; // the states the panels' motions had entered, then (the world counts them)
    int holdingCount_ = 0;      // panels whose moment without taps still runs
    bool inLine() const;
    void noteInLine();
    // Each canvas that holds a panel, with the order it was built with.
    struct CanvasOrder {
        engine::Ref<engine::Canvas> canvas;
        int built = 0;
    };
    std::vector<CanvasOrder> canvases_;
    uint64_t opened_ = 0;
};

} // namespace scenes::ui
