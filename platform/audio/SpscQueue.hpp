#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace paw::platform {

// A fixed ring between one producing and one consuming thread, without a lock: each side writes
// only its own index. Items are copied in and out, so neither side ever frees through it.
template <class T, std::size_t Capacity> class SpscQueue {
    static_assert(Capacity > 0 && (Capacity & (Capacity - 1)) == 0, "a power of two");
    static_assert(std::is_trivially_copyable_v<T>);

public:
    static constexpr std::size_t kCapacity = Capacity;

    // Producer. False, and nothing queued, when full.
    bool push(const T& item) {
        const std::uint64_t tail = tail_.load(std::memory_order_relaxed);
        if (tail - head_.load(std::memory_order_acquire) == Capacity) return false;
        slots_[tail % Capacity] = item;
        tail_.store(tail + 1, std::memory_order_release);
        return true;
    }
    // Producer: items pushed so far, which is the index the next push gets.
    std::uint64_t pushed() const { return tail_.load(std::memory_order_relaxed); }

    // Consumer: the oldest item, or null when empty. It stays queued until pop, so an item counts
    // as popped only once the consumer is done with it.
    const T* front() const {
        const std::uint64_t head = head_.load(std::memory_order_relaxed);
        if (head == tail_.load(std::memory_order_acquire)) return nullptr;
        return &slots_[head % Capacity];
    }
    void pop() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    // Either side: items the consumer is done with.
    std::uint64_t popped() const { return head_.load(std::memory_order_acquire); }

private:
    alignas(64) std::atomic<std::uint64_t> head_{0};
    alignas(64) std::atomic<std::uint64_t> tail_{0};
    alignas(64) std::array<T, Capacity> slots_{};
};

} // namespace paw::platform
