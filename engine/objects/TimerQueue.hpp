#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace paw::engine {

class Component;

// Timers by name in scaled game time. A timer never fires in the frame it was scheduled in;
// timers due in one pass fire in order of due time, then of scheduling.
class TimerQueue {
public:
    void schedule(const Component* owner, std::string name, double delay, double period,
                  std::function<void()> fn);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool pending(const Component* owner, std::string_view name) const;
    bool pending(const Component* owner) const;
    // Pending timers.
    size_t size() const { return timers_.size() - dead_; }

    // The frame's timer pass.
    void run();

private:
    struct Timer {
        const Component* owner;
        std::string name;
        double due;
        double period; // < 0: fires once
        std::function<void()> fn;
        uint64_t order;
        int64_t frameScheduled;
        bool cancelled = false;
    };
    void kill(Timer& t);
    void compactIfWorthIt();
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_; // cancelled ones stay until compacted
    std::unordered_map<const Component*, std::vector<Timer*>> byOwner_;
    size_t dead_ = 0;
    std::vector<Timer*> due_; // the pass's, kept to spare an allocation a frame
    uint64_t nextOrder_ = 0;
    bool running_ = false;
};

} // namespace paw::engine
