#include "app/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

// A signal is a process-wide event: the one place a flag outside any world is the right home.
volatile std::sig_atomic_t received = 0;

extern "C" void onStopSignal(int sig) { received = sig; }

} // namespace

void installStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

int stopSignal() { return received; }

void clearStopSignal() { received = 0; }

} // namespace app
