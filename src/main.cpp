#include "app/app.h"
#include "app/stop_signals.h"

int main(int argc, char** argv) {
    // First of all, so that a stop signal at any moment ends the program with 128 + the signal.
    app::installStopSignals();
    int rc = app::run(argc, argv);
    if (int sig = app::stopSignal()) return 128 + sig;
    return rc;
}
