#include "app/app.h"
#include "app/stop_signals.h"

namespace {

// Before any library the program uses starts itself up: from the first moment, a stop signal ends
// the program with 128 + the signal instead of killing it outright.
void beforeEverything(int, char**, char**) { app::installStopSignals(); }
[[gnu::section(".preinit_array"), gnu::used]] void (*const kBeforeEverything)(int, char**, char**) = beforeEverything;

} // namespace

int main(int argc, char** argv) {
    app::installStopSignals();
    int rc = app::run(argc, argv);
    if (int sig = app::stopSignal()) return 128 + sig;
    return rc;
}
