/*
 * Sets a canvas group's opacity and raycast blocking from a condition on each update, counting an
 * empty condition as shown.
 */
#include "scenes/shown_while.h"

namespace scenes::ui {

void ShownWhile::onUpdate() {
    auto* group = gameObject().get<engine::CanvasGroup>();
    if (!group) group = &gameObject().add<engine::CanvasGroup>();
    const bool shown = !condition || condition();
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
}

} // namespace scenes::ui
