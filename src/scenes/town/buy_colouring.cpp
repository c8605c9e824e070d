/*
 * Ties a buy button to its StateColouring: one function attaches the component, the other finds it
 * again and changes both its state and the visible colour.
 */
#include "scenes/town/buy_colouring.h"

#include "settings/accessibility_settings.h"

namespace scenes::town {

void buyColouring(engine::GameObject& button) {
    auto& colouring = button.add<StateColouring>();
    colouring.state = StateColour::Locked;
    colouring.image = button.get<engine::Image>();
}

void showAffordable(engine::Image* button, bool affordable) {
    if (!button) return;
    auto* colouring = button->gameObject().get<StateColouring>();
    if (!colouring) return;
    colouring->state = affordable ? StateColour::Affordable : StateColour::Locked;
    // The present alpha is carried over, so a faded button stays faded.
    button->color = AccessibilitySettings::colour(button->world(), colouring->state).withAlpha(button->color.a);
}

} // namespace scenes::town
