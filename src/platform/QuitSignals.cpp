#include "platform/QuitSignals.h"

#include <csignal>

namespace platform::QuitSignals {
namespace {

volatile std::sig_atomic_t g_received = 0;

extern "C" void OnQuitSignal(int signal) {
    g_received = signal;
    // The next one is not caught: a game stuck in its shutdown still ends.
    std::signal(signal, SIG_DFL);
}

}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int Received() {
    return g_received;
}

int ExitCode(int signal) {
    return 128 + signal;
}

void Reset() {
    g_received = 0;
}

}  // namespace platform::QuitSignals
