/*
 * Sets CloudGet::deepLinkStatus by hand, runs one frame and checks which of two windows the
 * listener opens. A finished link opens one window and disables the listener, while a received
 * referral opens none and leaves it enabled.
 */
#include "tests/support/TestGame.hpp"

#include "engine/objects/World.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/links/dynamicLinkListener.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

using Status = CloudGet::LinkStatus;

struct LinkWindows : ::testing::Test {
    // Declared first because the initializers below create their objects in this game's world;
    // members are built in declaration order.
    TestGame game;
    engine::GameObject& success = hidden("Success");
    engine::GameObject& failure = hidden("Failure");
    dynamicLinkListener& listener = game.world().createObject("Listener").addComponent<dynamicLinkListener>();

    engine::GameObject& hidden(const char* name) {
        engine::GameObject& window = game.world().createObject(name);
        // Both windows start hidden, so an active one after the frame was opened by the listener.
        window.setActive(false);
        return window;
    }
    void SetUp() override {
        listener.onSuccess = &success;
        listener.onFailed = &failure;
    }
};

struct LinkWindowCase {
    int status;
    bool success;
    bool failure;
};

// LinkWindows is already a test fixture, so only the parameter interface is added to it.
struct LinkWindowShown : LinkWindows, ::testing::WithParamInterface<LinkWindowCase> {};

TEST_P(LinkWindowShown, OneWindowThenTheListenerRests) {
    CloudGet::deepLinkStatus = GetParam().status;
    game.frame();
    EXPECT_EQ(success.activeSelf(), GetParam().success);
    EXPECT_EQ(failure.activeSelf(), GetParam().failure);
    EXPECT_FALSE(listener.enabled());
    EXPECT_EQ(CloudGet::deepLinkStatus.get(), GetParam().status) << "left for the invite window";
}

INSTANTIATE_TEST_SUITE_P(Statuses, LinkWindowShown,
                         ::testing::Values(LinkWindowCase{Status::cancelled, false, true},
                                           LinkWindowCase{Status::failed, false, true},
                                           LinkWindowCase{Status::ready, true, false}));

TEST_F(LinkWindows, AReceivedReferralShowsNothing) {
    CloudGet::deepLinkStatus = Status::referralReceived;
    game.frame();
    EXPECT_FALSE(success.activeSelf());
    EXPECT_FALSE(failure.activeSelf());
    // Still enabled, the listener can react to a later status.
    EXPECT_TRUE(listener.enabled());
}

} // namespace
} // namespace paw::test
