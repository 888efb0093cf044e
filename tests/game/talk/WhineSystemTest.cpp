/*
 * These tests check which need, bonus task or praise the pet voices on a whine tick, by reading
 * whinePosition, the spoken lines and the text cloud. The fixture builds the room, lets the first
 * scene's day checks pass and then empties both daily lists, so a test starts with no open task
 * and adds just what it needs. Most tests go through tick(), while those about timing call the
 * talk methods directly and advance the clock in measured steps.
 */
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "game/care/discipline/disciplineTimeGames.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "platform/device/Clock.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <set>

namespace paw::test {
namespace {

struct WhineSystem : TalkFixture {
    engine::GameObject* discipline = nullptr;
    engine::GameObject* bubble = nullptr;

    void SetUp() override {
        player(17);
        build();
        // Past the first scene's day checks, which fill today's lists; the voice is ready.
        game.advance(3);
        discipline = talk->timeDisciplineBtnParent.get();
        bubble = &talk->bonusDailyAnimator->gameObject();
        // The login reward was just taken: not ready.
        game.saveFile().saveLong(keys::retentionRewardClaimedUnixTime, device::clock().utcMilliseconds());
        // Both lists are emptied only after the three seconds above. Emptied earlier, they would
        // be filled again by the day checks.
        hub().dailyActivitesNew.clear();
        hub().dailyBonusHolderOneDay.clear();
        game.frame();
    }
    // The half second gives the line time to reach the cloud before a test reads it.
    void tick() {
        talk->WhineSystem();
        game.advance(0.5);
    }
    // Looks the expected line up afresh with the pet's own language and breed. This suits keys
    // with a single line per breed; for shibaInu "energy" the lookup draws between two lines, so a
    // second call may differ from the one spoken.
    std::string need(std::string_view key) {
        return std::string(hub().languagechangeclass->dogsayingwhatswrong(talk->lang(), key, talk->breed()));
    }
};

TEST_F(WhineSystem, TheDisciplineLineUnlessTheTaskWasMissed) {
    discipline->setActive(true);
    hub().dailyActivitesNew = {"Food"};
    // 7 is a marker: if the tick leaves it alone, no branch has chosen a wish.
    talk->whinePosition = 7;
    talk->disciplineTimeGameS->hasMissedDisciplineTask = true;
    tick();
    EXPECT_EQ(talk->whinePosition, 7);
    EXPECT_TRUE(spoken().empty());
    talk->disciplineTimeGameS->hasMissedDisciplineTask = false;
    tick();
    // The "Food" need is still listed and would give -2, so 45 also shows that the discipline line
    // goes before an open need.
    EXPECT_EQ(talk->whinePosition, 45);
    EXPECT_EQ(spoken().size(), 1u);
}

TEST_F(WhineSystem, AnOpenNeedIsAskedForWithItsWish) {
    struct Case {
        const char* need;
        std::set<int> wishes;
        std::set<std::string> keys;
    };
    const Case cases[] = {{"Food", {-2}, {"food"}},
                          {"Health", {3, 4}, {"flee", "tick"}},
                          {"Hygiene", {1, 2}, {"teeth", "dirty"}},
                          {"Energy", {-3}, {"energy"}}};
    for (const Case& c : cases) {
        std::set<int> seen;
        // Health and Hygiene each have two wishes, picked at random. If both are equally likely,
        // twenty rounds miss one of them about twice in a million runs.
        for (int i = 0; i < 20; ++i) {
            // The first scene's day checks may refill the list meanwhile.
            hub().dailyActivitesNew = {c.need};
            tick();
            seen.insert(talk->whinePosition);
            bool known = false;
            for (const std::string& key : c.keys)
                known |= cloud() == need(key);
            EXPECT_TRUE(known) << c.need << ": " << cloud();
        }
        // Comparing whole sets catches a wish that never came up as well as one that belongs to
        // another need.
        EXPECT_EQ(seen, c.wishes) << c.need;
    }
}

TEST_F(WhineSystem, OnlyTheFirstFourBonusTasksShowAndTheFifthAsksForTheRoomColour) {
    // Maps the bonus task picked to the wish it must set. The fifth task of the list appears as 0,
    // not 5.
    const std::map<int, int> wishOf{{1, -2}, {2, -1}, {3, 9}, {4, 11}, {0, 12}};
    std::set<int> shown;
    for (int i = 0; i < 40; ++i) {
        // The needs are cleared in each round too, so that a refilled list cannot decide the wish
        // in place of the bonus tasks.
        hub().dailyActivitesNew.clear();
        hub().dailyBonusHolderOneDay = {1, 2, 3, 4, 5};
        tick();
        // Stops here on an unexpected task, because at() on the next line would throw for a
        // missing key.
        ASSERT_TRUE(wishOf.count(talk->bonusTrans)) << talk->bonusTrans;
        EXPECT_EQ(talk->whinePosition, wishOf.at(talk->bonusTrans));
        shown.insert(talk->bonusTrans);
    }
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(talk->bonusDailyImg->sprite(), ReturnInfo::getBonusDailyImgPath(talk->bonusTrans));
}

TEST_F(WhineSystem, AllBonusTasksDoneHideTheBubbleThenTheOkLineWithAGameWish) {
    // isMain belongs to the class and not to the fixture's objects, so each test that depends on
    // it sets it.
    DogPlayLogic::isMain = true;
    bubble->setActive(true);
    // Called without tick(), so the clock has not moved yet: 50 and the hidden bubble are
    // immediate, while the line is still silent at 1.9 seconds and there by 2.5.
    talk->WhineSystem();
    EXPECT_EQ(talk->whinePosition, 50);
    EXPECT_FALSE(bubble->activeSelf());
    game.advance(1.9);
    EXPECT_TRUE(spoken().empty());
    game.advance(0.6);
    EXPECT_EQ(cloud(), need("ok"));
    EXPECT_TRUE((std::set<int>{6, 7, 10, 13, 19}).count(talk->whinePosition)) << talk->whinePosition;
    EXPECT_TRUE(talk->hasSaidGoodJob);
    game.advance(6);
    EXPECT_EQ(cloud(), ":)");
}

TEST_F(WhineSystem, TheOkLineWaitsWhileThePetIsBusy) {
    DogPlayLogic::isMain = false;
    talk->sayEverythingOk();
    EXPECT_TRUE(talk->isInvoking("WhineSystem"));
    // The pending tick is dropped about four seconds after the call: still there at 3.9, gone at
    // 4.1, with nothing said.
    game.advance(3.9);
    EXPECT_TRUE(talk->isInvoking("WhineSystem"));
    game.advance(0.2);
    EXPECT_FALSE(talk->isInvoking("WhineSystem"));
    EXPECT_TRUE(spoken().empty());
}

TEST_F(WhineSystem, ARandomEventKeepsTheDelayedTickAsItWas) {
    talk->delayedWhineSystem(9);
    talk->randomEventsLogicS->randomEventRunning = true;
    // Without the event this would replace the nine seconds by one, and the tick would be due
    // before the check at two seconds.
    talk->delayedWhineSystem(1);
    game.advance(2);
    EXPECT_TRUE(talk->isInvoking("WhineSystem"));
    talk->randomEventsLogicS->randomEventRunning = false;
    // Clears the old tick, so the one found below can only come from dogsaytextWhine.
    talk->cancelInvoke("WhineSystem");
    talk->dogsaytextWhine("whine", false, 2000, true);
    EXPECT_TRUE(talk->isInvoking("WhineSystem"));
}

TEST_F(WhineSystem, TheTutorialAsksForItsNeedOrNothing) {
    talk->whineSystemTutorialLearn(3);
    game.advance(0.5);
    EXPECT_EQ(talk->whinePosition, 3);
    EXPECT_EQ(cloud(), need("flee"));
    // 12 is no need the tutorial knows, so position and cloud keep the values left by 3.
    talk->whineSystemTutorialLearn(12);
    game.advance(0.5);
    EXPECT_EQ(talk->whinePosition, 3);
    EXPECT_EQ(cloud(), need("flee"));
    talk->tutorialSayFoodNeed();
    game.advance(0.5);
    EXPECT_EQ(talk->whinePosition, -2);
    EXPECT_EQ(cloud(), need("food"));
}

TEST_F(WhineSystem, TheDailyCountersRotate) {
    talk->compileTodaysDailyActivites();
    EXPECT_EQ((std::array{talk->dailyA, talk->dailyB, talk->dailyC}), (std::array{1, 5, 8}));
    // Five calls in all bring dailyA back to 1 but leave dailyB and dailyC one step past their
    // start, as cycles of four and three steps do.
    for (int day = 0; day < 4; ++day)
        talk->compileTodaysDailyActivites();
    EXPECT_EQ((std::array{talk->dailyA, talk->dailyB, talk->dailyC}), (std::array{1, 6, 9}));
    EXPECT_EQ(game.preferences().getInt("dailyB"), 6);
    EXPECT_EQ(talk->getDailyABCvalue(3), 9);
    // 7 names no counter and gets 1, the value dailyA holds here.
    EXPECT_EQ(talk->getDailyABCvalue(7), 1);
}

} // namespace
} // namespace paw::test
