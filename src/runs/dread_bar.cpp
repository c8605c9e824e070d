/*
 * Empties the dread bar by zeroing its timer and its drawn fill together, and lists its values for
 * the dump.
 */
#include "runs/dread_bar.h"

#include "shared/fields.h"
#include "shared/scene_refs.h"

void DreadBar::reset() {
    timer = 0.0f;
    shared::setFill(dreadBarFill, 0.0f);
}

void DreadBar::describe(shared::Fields& f) const {
    f.add("minValue", minValue);
    f.add("maxValue", maxValue);
    f.add("maxValueReached", maxValueReached);
    f.add("timer", timer);
    f.add("timeSpeed", timeSpeed);
}
