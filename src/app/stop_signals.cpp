#include "app/stop_signals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace app {
namespace {

// A signal is a process-wide event: the one place a flag outside any world is the right home.
volatile std::sig_atomic_t received = 0;

extern "C" void onStopSignal(int sig) { received = sig; }
extern "C" void onStopSignalExit(int sig) { ::_exit(128 + sig); }

void installHandler(void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

} // namespace

void installStopSignals() { installHandler(onStopSignal); }

int exitOnStopSignals() {
    installHandler(onStopSignalExit);
    return received ? 128 + received : 0;
}

int stopSignal() { return received; }

void clearStopSignal() { received = 0; }

} // namespace app
