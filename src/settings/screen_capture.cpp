/*
 * On a key press, captures the screen to a file named after a stored counter, then advances and
 * flushes that counter.
 */
#include "settings/screen_capture.h"

#include <cstdint>

#include "engine/world.h"
#include "shared/fields.h"

std::filesystem::path ScreenCapture::nextFile() const {
    const int32_t current = world().settings().getInt(kCounterKey, 0);
    // Directory and name are joined as plain text: with the default fields and a counter of 3 this
    // is "filename3.png".
    return world().files().dataDir() / (pathToYourFile + fileName + std::to_string(current) + fileType);
}

void ScreenCapture::onUpdate() {
    if (!world().input().keyDown(kKey)) return;
    engine::Settings& settings = world().settings();
    const int32_t current = settings.getInt(kCounterKey, 0);
    // nextFile() reads the counter itself, so it has to run before the increment.
    world().capture().capture(nextFile());
    // A counter at its limit (only a hand-edited setting gets there) stays there.
    settings.setInt(kCounterKey, current < INT32_MAX ? current + 1 : current);
    settings.flush();
}

void ScreenCapture::describe(shared::Fields& f) const {
    f.add("pathToYourFile", pathToYourFile);
    f.add("fileName", fileName);
    f.add("fileType", fileType);
}
