#include "app/StopSignals.hpp"

#include <atomic>
#include <csignal>

namespace paw::app {

namespace {
std::atomic<bool> stopAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

void onStopSignal(int) {
    stopAsked.store(true);
}
} // namespace

void installStopSignals() {
    stopAsked.store(false);
    struct sigaction action {};
    action.sa_handler = &onStopSignal;
    sigemptyset(&action.sa_mask);
    // A save under way goes on: interrupted system calls are restarted.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool stopSignalled() {
    return stopAsked.load();
}

} // namespace paw::app
