/*
 * Checks what a Signal does when listeners come and go during an emit, and when an owner has died.
 */
#include "engine/objects/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace paw::engine;

namespace {

struct Owner {
    // Resetting this token stands for the owner's death, though the Owner itself still exists.
    LifeToken life = std::make_shared<const bool>(true);
    const LifeToken& lifeToken() const { return life; }
};

TEST(Signal, ListenersMayConnectAndDisconnectWhileBeingCalled) {
    Signal<int> signal;
    Owner a, b, c, late;
    std::vector<std::string> calls;
    signal.connect(a, [&](int n) {
        calls.push_back("a" + std::to_string(n));
        if (n == 1) {
            signal.disconnect(&b);
            signal.connect(late, [&](int m) { calls.push_back("late" + std::to_string(m)); });
        }
    });
    signal.connect(b, [&](int n) { calls.push_back("b" + std::to_string(n)); });
    signal.connect(c, [&](int n) {
        calls.push_back("c" + std::to_string(n));
        if (n == 1) signal.emit(2); // a nested emit sees the list as it is now
    });
    // While a handles 1, b is dropped and late is added: b is skipped and late waits, but c's
    // nested emit(2) already reaches late.
    signal.emit(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "a2", "c2", "late2"}));
    calls.clear();
    c.life.reset(); // a destroyed owner
    signal.emit(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3", "late3"}));
    signal.disconnect(&a);
    signal.disconnect(&late);
    // c was never disconnected, so a dead owner's listener doesn't count here.
    EXPECT_TRUE(signal.empty());
}

} // namespace
