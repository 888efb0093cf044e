/*
 * Drives two prize wheels through their click handler, where one click starts the spin and the
 * next stops it and pays. The payout comes from the angle under the pointer, which the tests also
 * pass in directly to check sector borders. The ad wheel needs a granted spin, held in a static
 * flag and in the save file, and both wheels hide themselves some time after paying.
 */
#include "tests/game/rewards/timed/TimedRewardsFixture.hpp"

#include "engine/math/Random.hpp"
#include "game/rewards/wheels/StartPrizeGame.hpp"
#include "game/rewards/wheels/startPrizeRewardAdsGame.hpp"

namespace paw::test {
namespace {

struct Wheels : TimedRewardsFixture {
    void SetUp() override {
        TimedRewardsFixture::SetUp();
        // Each wheel fills its labels at its first frame.
        adWheel().startWheelPrizeGame();
        // The coin wheel sits under this parent and gets its first frame only while the parent is
        // active; its tests parse the labels as numbers.
        under("PrizeGameParent").setActive(true);
        game.frame();
    }
    startPrizeRewardAdsGame& adWheel() {
        return *under("SpinnerReward").getComponent<startPrizeRewardAdsGame>();
    }
    StartPrizeGame& coinWheel() { return *under("PrizeGameParent/PrizeGame").getComponent<StartPrizeGame>(); }
};

TEST_F(Wheels, TheAdWheelPaysTheSectorUnderThePointerAndSnapsToIt) {
    struct Case {
        float angle;
        int paid;
        float snap;
    };
    // Sectors are centred on multiples of 60 degrees, with 359 wrapping to 0. Borders do not round
    // one way: 30 goes down to 0, 90 up to 120 and 270 down to 240.
    for (const Case& c : {Case{15, 20, 0}, Case{30, 20, 0}, Case{90, 35, 120}, Case{100, 35, 120},
                          Case{300, 25, 300}, Case{270, 7, 240}, Case{359, 20, 0}}) {
        EXPECT_EQ(adWheel().returnMoneyWheel(c.angle), c.paid) << c.angle;
        // The call above also turned the board, so the snap can be read only after it.
        EXPECT_EQ(adWheel().rotateBoard->localRotationZ(), c.snap) << c.angle;
    }
}

TEST_F(Wheels, TheCoinWheelReadsItsOwnSectors) {
    auto& wheel = coinWheel();
    // 170 still belongs to the first label and 170.5 to another, so the border itself counts to
    // the lower side.
    EXPECT_EQ(wheel.returnMoneyWheel(170), std::stoi(wheel.t1->text()));
    EXPECT_EQ(wheel.returnMoneyWheel(170.5f), std::stoi(wheel.t5->text()));
    EXPECT_EQ(wheel.returnMoneyWheel(360), std::stoi(wheel.t10->text()));
}

TEST_F(Wheels, ASpinNeedsPermissionAndAStopUsesItUp) {
    adWheel().onClickButton();
    EXPECT_FALSE(adWheel().startStop);

    CloudGet::spinReward = true;
    game.saveFile().saveInt("dailySpin", 1);
    adWheel().onClickButton();
    EXPECT_TRUE(adWheel().startStop);
    EXPECT_EQ(adWheel().startStopButtonTxt->text(), "Stop :O");
    game.advance(0.7);
    const int before = coins();
    adWheel().onClickButton();
    EXPECT_FALSE(adWheel().startStop);
    EXPECT_EQ(coins(), before + adWheel().saveAmount);
    // Without this a stop that paid nothing would satisfy the balance check above.
    EXPECT_GT(adWheel().saveAmount, 0);
    EXPECT_FALSE(CloudGet::spinReward);
    EXPECT_EQ(game.saveFile().loadInt("dailySpin"), 0);

    game.advance(0.3);
    // The stop used up the permission, so this click must not start another spin.
    adWheel().onClickButton();
    EXPECT_FALSE(adWheel().startStop);
    game.advance(2);
    EXPECT_FALSE(under("SpinnerReward").activeSelf());
}

TEST_F(Wheels, TheCoinWheelSpinsOnceAndClosesItself) {
    coinWheel().startWheelPrizeGame();
    coinWheel().onClickButton();
    game.advance(0.4);
    const int before = coins();
    coinWheel().onClickButton();
    EXPECT_EQ(coins(), before + coinWheel().saveAmount);
    coinWheel().onClickButton();
    EXPECT_FALSE(coinWheel().startStop);
    game.advance(4);
    EXPECT_FALSE(under("PrizeGameParent/PrizeGame").activeSelf());
}

} // namespace
} // namespace paw::test
