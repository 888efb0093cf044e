#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace paw::engine {

// A step sequence: a coroutine that waits between steps.
//
//   Sequence loadSceneDelayed(std::string name) { co_await wait(0.65f); ... }
//   startSequence(loadSceneDelayed("MainActivity"));
//
// Take parameters by value: the sequence outlives the call that made it. A sequence started by a
// component runs in the world's sequence pass and stops when its object is deactivated or destroyed.
class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Scaled, Realtime, Until, Child };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double resumeAt = 0;
        int64_t waitFrame = 0;
        std::function<bool()> until;
        Handle child;
        Handle parent;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a sequence runs it as a nested step and resumes when it has finished.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept;

    // Resumes the innermost waiting step when its wait is over. Returns false once finished.
    bool step();
    // Runs up to the first wait (a started sequence does its first steps at once).
    void begin();

private:
    explicit Sequence(Handle h) : handle_(h) {}
    Handle handle_;
};

struct SequenceHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

namespace detail {
struct WaitAwaiter {
    Sequence::WaitKind kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) noexcept;
    void await_resume() const noexcept {}
};
} // namespace detail

// Scaled game time: frozen while the time scale is 0. Always resumes in a later frame.
detail::WaitAwaiter wait(float seconds);
detail::WaitAwaiter waitRealtime(float seconds);
detail::WaitAwaiter nextFrame();
detail::WaitAwaiter waitUntil(std::function<bool()> predicate);

} // namespace paw::engine
