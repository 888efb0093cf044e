/*
 * Tests how RealWalkLogic tells walking from standing still, with accelerometer readings as input
 * and its interval as output: 2 while walking, 1 when stopped. SetUp cancels the repeating
 * sampling, so in the table tests time does not matter and each tick() is exactly one sample. The
 * later tests call onEnable to start the sampling again and feed it recordings in real game time.
 */
#include "tests/game/vehicle/walk/WalkFixture.hpp"

#include <vector>

namespace paw::test {
namespace {

constexpr engine::Vector3 kUpright{0, -1, 0}, kSwung{0.3f, -0.954f, 0};

struct WalkDetector : WalkFixture {
    void SetUp() override {
        WalkFixture::SetUp();
        enterWalk();
        walk->cancelInvoke("hasChangedPosition");
    }
    // The ticks (1-based) at which the state turned, as "walk" or "stop".
    struct Turn {
        int tick;
        bool walking;
        bool operator==(const Turn&) const = default;
    };
    // Records only the changes of state. It assumes the walk is stopped at the start, so callers
    // run onStop first; a walk already under way would appear as a turn at tick 1.
    std::vector<Turn> turns(const std::vector<engine::Vector3>& readings) {
        std::vector<Turn> seen;
        bool walking = false;
        for (size_t i = 0; i < readings.size(); ++i) {
            tick(readings[i]);
            if ((walk->interval == 2) != walking) {
                walking = !walking;
                seen.push_back({static_cast<int>(i + 1), walking});
            }
        }
        return seen;
    }
    // Begins with b, so a as the resting position makes the first reading a change too. With an
    // even count the last reading is a.
    static std::vector<engine::Vector3> alternating(engine::Vector3 a, engine::Vector3 b, int ticks) {
        std::vector<engine::Vector3> r;
        for (int i = 0; i < ticks; ++i)
            r.push_back(i % 2 == 0 ? b : a);
        return r;
    }
};

TEST_F(WalkDetector, ChangedTicksSinceTheLastStopStartTheWalkAndUnchangedOnesStopIt) {
    const std::vector<engine::Vector3> still(20, kUpright);
    // Exactly the drift apart on x: 0.1 of the unit vector is 1.0 after the scale.
    const engine::Vector3 driftApart{0.1f, -0.99498744f, 0}, overDrift{0.11f, -0.99393159f, 0};
    // Ends on kSwung, so the six that follow are unchanged ticks. Six is one short of the seven
    // that stop the walk and would start the count anew.
    std::vector<engine::Vector3> interrupted = alternating(kUpright, kSwung, 5);
    // Five changes, six still ticks, three changes: 8 changed since the last stop.
    interrupted.insert(interrupted.end(), 6, kSwung);
    for (engine::Vector3 v : {kUpright, kSwung, kUpright})
        interrupted.push_back(v);
    // Ten ticks end on kUpright, so the seven more are all unchanged: ticks 11 to 17, with the
    // stop at 17.
    std::vector<engine::Vector3> walkThenStill = alternating(kUpright, kSwung, 10);
    walkThenStill.insert(walkThenStill.end(), 7, kUpright);
    const struct {
        const char* what;
        std::vector<engine::Vector3> readings;
        std::vector<Turn> turns;
    } cases[] = {
        {"a swinging phone walks at the 8th tick", alternating(kUpright, kSwung, 12), {{8, true}}},
        {"a still phone never walks", still, {}},
        {"exactly the drift apart is no change", alternating(kUpright, driftApart, 20), {}},
        {"just over the drift is", alternating(kUpright, overDrift, 12), {{8, true}}},
        {"no accelerometer", std::vector<engine::Vector3>(20, engine::Vector3{}), {}},
        {"changes with still ticks between still add up", interrupted, {{14, true}}},
        {"seven still ticks stop the walk", walkThenStill, {{8, true}, {17, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        walk->onStop();
        walk->countTimesChangedPos = walk->countTimeStoppedPos = 0;
        // With the last reading at zero, the first real reading counts as a change, which is why
        // eight alternating ticks give eight changes. Zero readings never differ from it.
        walk->walkingSpeed_Xh = walk->walkingSpeed_Yh = walk->walkingSpeed_Zh = 0;
        EXPECT_EQ(turns(c.readings), c.turns);
    }
}

TEST_F(WalkDetector, AStillPhoneStopsAtTheEighthTickThenEverySeventhAndEachStopGrantsTheWaitingXp) {
    std::vector<int> granted;
    for (int i = 1; i <= 22; ++i) {
        // Refilled before every tick, so an empty list afterwards means that this very tick
        // stopped the walk. Tick 1 is a change, ticks 2 to 8 are the first seven still ones, then
        // 9 to 15 and 16 to 22.
        walk->showLargeXP = {3};
        tick(kUpright);
        if (walk->showLargeXP.empty()) granted.push_back(i);
    }
    EXPECT_EQ(granted, (std::vector<int>{8, 15, 22})) << "the first tick changed, from nothing";
}

TEST_F(WalkDetector, TheSamplingStartsAfterOneAndAHalfSecondsSoASwingingPhoneWalksAt2Point2) {
    // Started half a reading early, so each tick falls in the middle of one.
    play("0 0 -1 0\n0.1 0.3 -0.954 0\n");
    game.advance(0.05);
    walk->onEnable();
    const double enabled = now();
    const double walking = runUntil([this] { return walk->interval == 2; }, 5);
    // The first sample comes at 1.5 s and the eighth seven tenths later, at 2.2 s.
    EXPECT_NEAR(walking - enabled, 2.2, kSlack);
}

TEST_F(WalkDetector, TheRecordedWalkWalksAndTheBounceAlongOneAxisNever) {
    walk->onEnable();
    playKept("bounce");
    game.advance(30);
    EXPECT_EQ(walk->interval, 1) << "hopping on the spot";
    playKept("walk");
    runUntil([this] { return walk->interval == 2; }, 5);
    // Looks once a second, so a walk that drops out partway is caught and not only one that has
    // ended by the last second.
    for (int s = 0; s < 30; ++s) {
        game.advance(1);
        ASSERT_EQ(walk->interval, 2) << "still walking after " << s << " s";
    }
    playKept("still");
    runUntil([this] { return walk->interval == 1; }, 2);
}

} // namespace
} // namespace paw::test
