/*
 * Covers the countdown text, the delayed more-coins window, the listener that acts on a server
 * time answer, and the collecting of coins from flowers. Where a timerLogic is needed, it is
 * either added to a bare object or taken from the home. The server answer travels through static
 * fields of CloudGet, which the test fills by hand: the time first, then the flag that makes the
 * listener take it on the next frame.
 */
#include "tests/game/top/lifecycle/NewDayFixture.hpp"

#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/core/lifecycle/TimerLogicCheckAndSet.hpp"
#include "game/core/lifecycle/timerLogic.hpp"
#include "game/core/lifecycle/timerLogicListener.hpp"

#include <cstdint>

namespace paw::test {
namespace {

struct Countdown {
    std::int64_t seconds;
    const char* text;
};

TEST_F(NewDayFixture, TheCountdownTextIsHoursMinutesSecondsOrASadFace) {
    auto& timer = world().createObject("Timer").addComponent<timerLogic>();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 86400 shows that the hours do not wrap at
    // a full day, and zero already counts as run out.
    const Countdown cases[] = {
        {3725, "01:02:05"}, {86400, "24:00:00"}, {59, "00:00:59"}, {0, ":("}, {-5, ":("}};
    for (const Countdown& c : cases)
        EXPECT_EQ(timer.DisplayTime(c.seconds), c.text) << c.seconds;
}

TEST_F(NewDayFixture, TwoCallsWithinASecondOpenTheMoreCoinsWindowOnceASecondAfterTheLast) {
    reachHome();
    // The home's earn-coins window, the first child of "BuyMoreCoins".
    engine::GameObject& window = world().find("BuyMoreCoins")->child(0);
    ASSERT_FALSE(window.activeSelf());
    ReturnInfo& hub = *ReturnInfo::Instance();
    hub.showBuyMoreCoinsMain();
    game.advance(0.5);
    hub.showBuyMoreCoinsMain();
    // This makes 1.4 seconds in all. The first call's timer would have fired at 1.0, and the
    // second call's is due at 1.5, so the next 0.2 opens the window.
    game.advance(0.9);
    EXPECT_FALSE(window.activeSelf()) << "the first call's timer was cancelled";
    game.advance(0.2);
    EXPECT_TRUE(window.activeSelf());
}

// Moments left unset must not free the flowers or restore the energy.
TEST_F(NewDayFixture, TheServerTimeListenerActsOnlyOnMomentsThatWereSet) {
    reachHome();
    // The home's own listener would take the answer first.
    world().findObjectOfType<TimerLogicCheckAndSet>()->setEnabled(false);
    auto& timer = world().createObject("Timer").addComponent<timerLogic>();
    auto& listener = world().createObject("Listener").addComponent<timerLogicListener>();
    listener.timerLogicS = &timer;
    const std::int64_t now = game.clock().utcSeconds();
    // The answer is in milliseconds, while the sleep moments set below are in seconds.
    CloudGet::unixTime = now * 1000;
    ReturnInfo::Instance()->setPetStats(3, 20);
    CloudGet::unixTimeGot = true;
    game.frame();
    EXPECT_FALSE(CloudGet::unixTimeGot) << "the listener took the answer";
    EXPECT_FALSE(listener.enabled());
    EXPECT_EQ(save().loadInt(keys::forBreed(keys::energyStat, breeds::borderCollie)), 20);

    // The sleep began 100 seconds ago and needed 50, so by the server's time it is over and the
    // energy reads 75 instead of 20.
    timer.sleepLastSaved = static_cast<int>(now - 100);
    timer.sleepElapsedNeeded = 50;
    // The listener switched itself off when it took the first answer, so it has to be enabled
    // again to take a second.
    listener.setEnabled(true);
    CloudGet::unixTimeGot = true;
    game.frame();
    EXPECT_EQ(save().loadInt(keys::forBreed(keys::energyStat, breeds::borderCollie)), 75);
    CloudGet::unixTime = 0;
}

} // namespace
} // namespace paw::test

namespace paw::test {
namespace {

struct FlowerFixture : NewDayFixture {
    timerLogic* timer = nullptr;
    void SetUp() override {
        NewDayFixture::SetUp();
        reachHome();
        // Flowers 0-3 in the garden: marks of flowers that do not exist are refused.
        ReturnInfo::flowersHave->assign(4, {0, 300, 0, -1, 1, 1});
        timer = world().findObjectOfType<timerLogic>();
        ASSERT_NE(timer, nullptr);
    }
};

TEST_F(FlowerFixture, ASecondCollectionInOnePeriodGivesNothingAndShowsTheCountdown) {
    EXPECT_TRUE(timer->canCollectCoins(1));
    EXPECT_FALSE(timer->isInvoking("showTimeRepeated"));
    EXPECT_FALSE(timer->canCollectCoins(1));
    EXPECT_TRUE(timer->isInvoking("showTimeRepeated"));
    game.advance(6.1);
    EXPECT_FALSE(timer->isInvoking("showTimeRepeated")) << "six seconds of countdown";
}

TEST_F(FlowerFixture, OfflineCollectingIsAllowedOnlyBeforeTheFirstHarvest) {
    engine::GameObject& notice = world().createObject("needInternet");
    notice.setActive(false);
    timer->needInternetInfo = &notice;
    // Offline, the firstHarvest mark decides: the call for 2 passes while it is unset, the call
    // for 3 is refused once it is 1. The numbers differ so that the refusal cannot come from an
    // earlier collection in the same period.
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    EXPECT_TRUE(timer->canCollectCoins(2));
    save().saveInt(keys::firstHarvest, 1);
    EXPECT_FALSE(timer->canCollectCoins(3));
    EXPECT_TRUE(notice.activeSelf());

    // A notice that went with its panel is no longer reached.
    notice.setActive(false);
    // needInternetInfo is left as it was set, and the frame lets the destruction take effect
    // before the next refusal wants to show the notice.
    world().destroy(notice);
    game.frame();
    EXPECT_FALSE(timer->canCollectCoins(4));
}

} // namespace
} // namespace paw::test
