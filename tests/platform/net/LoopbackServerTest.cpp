#include "tests/support/LoopbackServer.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace paw::test {
namespace {

// A server dropped the moment it is built used to stop before its listen began, and the listen
// then waited in accept for good: every drop here must end (a hang fails on its time limit).
TEST(LoopbackServerTest, AServerDroppedAsSoonAsBuiltStillEnds) {
    for (int i = 0; i < 200; ++i) {
        auto server = std::make_unique<LoopbackServer>("body");
        ASSERT_EQ(server->baseAddress().rfind("http://127.0.0.1:", 0), 0u);
        server.reset();
    }
}

} // namespace
} // namespace paw::test
