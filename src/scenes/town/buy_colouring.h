// A buy button's colour follows the player's palette (StateColour): Affordable while the balance
// covers the price, Locked otherwise, in the usual or the colour-safe colours as the player chose.
#pragma once

#include "engine/object.h"
#include "engine/ui.h"

namespace scenes::town {

// Gives the button (an Image) its colouring when it is built; it starts locked.
void buyColouring(engine::GameObject& button);
// Moves the button's colouring between the two states, and colours it at once.
void showAffordable(engine::Image* button, bool affordable);

} // namespace scenes::town
