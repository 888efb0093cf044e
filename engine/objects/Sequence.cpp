/*
 * Runs coroutines that pause on a wait and may await one another. An awaiter records in the
 * promise what the coroutine waits for; step(), called on the outermost sequence, follows the
 * child links to the innermost one and resumes it once its wait is over. When a nested sequence
 * finishes, control passes straight back to its parent within the same step.
 */
#include "engine/objects/Sequence.hpp"

#include "engine/objects/Time.hpp"

#include <spdlog/spdlog.h>

#include <exception>

namespace paw::engine {

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto parent = h.promise().parent;
    if (parent) return parent;
    return std::noop_coroutine();
}

// Returning normally lets the coroutine reach its final suspend, so a waiting parent carries on as
// if the nested sequence had finished.
void Sequence::promise_type::unhandled_exception() {
    // Nothing throws across components: report and end this sequence.
    try {
        throw;
    } catch (const std::exception& e) {
        spdlog::error("Sequence.step: sequence ended by exception: {}", e.what());
    } catch (...) {
        spdlog::error("Sequence.step: sequence ended by an unknown exception");
    }
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        // Emptying the source leaves one owner for the frame, so it is destroyed once.
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    parent.promise().waitKind = WaitKind::Child;
    parent.promise().child = handle_;
    // The link back lets the final awaiter find whom to resume; the child link above lets step()
    // find the innermost sequence.
    handle_.promise().parent = parent;
    return handle_; // run the nested sequence up to its first wait right now
}

void Sequence::await_resume() const noexcept {
    // The nested frame dies with this awaitable; the parent must not point at it any more.
    if (handle_ && handle_.promise().parent) {
        auto& parent = handle_.promise().parent.promise();
        parent.child = {};
        parent.waitKind = WaitKind::None;
    }
}

// Resumes without testing any wait, unlike step().
void Sequence::begin() {
    if (handle_ && !handle_.done()) handle_.resume();
}

namespace {
bool waitIsOver(Sequence::promise_type& p) {
    switch (p.waitKind) {
    case Sequence::WaitKind::None: return true;
    case Sequence::WaitKind::Frame: return Time::frameCount() > p.waitFrame;
    case Sequence::WaitKind::Scaled:
        // The frame test makes even wait(0) last until a later frame. With wait(0.5) asked for at
        // time 2.0, resumeAt is 2.5, and a frame at 2.49 still waits.
        return Time::frameCount() > p.waitFrame && Time::timeAsDouble() >= p.resumeAt;
    case Sequence::WaitKind::Realtime:
        return Time::frameCount() > p.waitFrame && Time::unscaledTimeAsDouble() >= p.resumeAt;
    // An empty predicate holds only until the next frame.
    case Sequence::WaitKind::Until: return Time::frameCount() > p.waitFrame && (!p.until || p.until());
    case Sequence::WaitKind::Child: return false;
    }
    return true;
}
} // namespace

bool Sequence::step() {
    if (done()) return false;
    Handle leaf = handle_;
    while (leaf.promise().waitKind == WaitKind::Child && leaf.promise().child) leaf = leaf.promise().child;
    if (waitIsOver(leaf.promise())) {
        // Cleared before resuming, because the coroutine may record its next wait while it runs,
        // and a nested frame that finishes may be gone by the time resume returns.
        leaf.promise().waitKind = WaitKind::None;
        leaf.promise().until = nullptr;
        leaf.resume();
    }
    // Asks the outermost sequence, since the innermost one may have ended while its parents go on.
    return !done();
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) noexcept {
    auto& p = h.promise();
    p.waitKind = kind;
    p.waitFrame = Time::frameCount();
    p.until = std::move(until);
    // The deadline is fixed when the wait begins, on the same clock that waitIsOver later compares
    // it with.
    if (kind == Sequence::WaitKind::Scaled) p.resumeAt = Time::timeAsDouble() + seconds;
    if (kind == Sequence::WaitKind::Realtime) p.resumeAt = Time::unscaledTimeAsDouble() + seconds;
}

detail::WaitAwaiter wait(float seconds) { return {Sequence::WaitKind::Scaled, seconds, nullptr}; }
detail::WaitAwaiter waitRealtime(float seconds) { return {Sequence::WaitKind::Realtime, seconds, nullptr}; }
detail::WaitAwaiter nextFrame() { return {Sequence::WaitKind::Frame, 0, nullptr}; }
detail::WaitAwaiter waitUntil(std::function<bool()> predicate) {
    return {Sequence::WaitKind::Until, 0, std::move(predicate)};
}

} // namespace paw::engine
