/*
 * Checks the window of daily activities: its lines of text, and the attention objects that fly
 * from an open activity's line to the matching stat. The fixture puts the open activities into the
 * hub, builds the window and notes when it was enabled. play then runs frames and records each new
 * flight with its start time and its two ends. The timing tests compare those records with a wait
 * of 0.25 seconds followed by one flight each 0.425 seconds. The last test checks the captions of
 * buttons that open or name the activities.
 */
#include "tests/game/texts/WidgetFixture.hpp"

#include "engine/objects/Time.hpp"
#include "game/core/effects/lerpObject.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/rewards/ActivitesAway.hpp"
#include "game/texts/widgets/home/translateAcitivtesList.hpp"
#include "game/texts/widgets/home/translateOnStartActivites.hpp"
#include "game/texts/widgets/home/translateTextProButton.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace paw::test {
namespace {

// The length play counts for one frame, and the unit for the slack in expectFlight.
constexpr double kFrame = 1.0 / 60;

struct Flight {
    double after; // seconds since the window was enabled
    engine::Vector3 from;
    engine::Vector3 to;
};

struct Checklist : WidgetFixture {
    translateAcitivtesList* list = nullptr;
    // Start times of flights are measured from here, so each way of enabling the window has to set
    // it again.
    double enabledAt = 0;
    // By Ref, not address: a finished flight's memory may be reused by the next one.
    std::vector<engine::Ref<lerpObject>> seen;
    std::vector<Flight> flights;

    // The window with its lines one under the other and a stat object per need far to the right;
    // the given activities are still open today.
    void showWindow(ReturnInfo::StringList open) {
        // The hub is filled before the window is built, so that the list is there when the window
        // first reads it.
        hub().dailyActivitesNew = std::move(open);
        build([&] {
            engine::GameObject& window = world().createUIObject("ActivitiesList");
            list = &window.addComponent<translateAcitivtesList>();
            list->activitesAwayS = &window.addComponent<ActivitesAway>();
            // Stands in for the effect that draws the eye: a bare object whose name play can
            // recognise later.
            list->attentionSfxOneTime = [](engine::World& w,
                                           engine::Transform* parent) -> engine::GameObject& {
                return w.createObject("AttentionCopy", parent);
            };
            // Each line gets its own height, one unit below the line before it, so a flight that
            // starts from the wrong line has the wrong start.
            float y = 10;
            for (auto line : {&translateAcitivtesList::title, &translateAcitivtesList::titleBonus,
                              &translateAcitivtesList::foodch, &translateAcitivtesList::waterch,
                              &translateAcitivtesList::healthch, &translateAcitivtesList::hygienech,
                              &translateAcitivtesList::funch, &translateAcitivtesList::energych,
                              &translateAcitivtesList::bonusChA, &translateAcitivtesList::bonusChB,
                              &translateAcitivtesList::bonusChC, &translateAcitivtesList::bonusChD})
                list->*line = &textObject("Line", &window.transform(), {1, y--});
            float statY = 0;
            for (auto stat : {&translateAcitivtesList::foodStat, &translateAcitivtesList::waterStat,
                              &translateAcitivtesList::healthStat, &translateAcitivtesList::hygieneStat,
                              &translateAcitivtesList::funStat, &translateAcitivtesList::energyStat}) {
                // The stats differ in height as well and stand at depth 5. The one for water is at
                // (20, 1, 5), so its flight must end at (18, 1, 5).
                engine::GameObject& o = world().createObject("Stat");
                o.transform().setPosition({20, statY++, 5});
                list->*stat = &o;
            }
        });
        enabledAt = engine::Time::timeAsDouble();
    }

    void reEnable() {
        // Switching off and on runs the window's disabling and enabling again on the same object,
        // with its texts and stats kept.
        list->gameObject().setActive(false);
        list->gameObject().setActive(true);
        enabledAt = engine::Time::timeAsDouble();
    }

    // Plays frames and notes each attention flight as it starts.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            game.frame();
            // Running motions are children of the one lerpingGlobal object, which other effects
            // may share, so children without a motion, without a target or with a target of
            // another name are skipped.
            for (engine::Transform* child : lerpingGlobal::Instance()->transform().children()) {
                auto* motion = child->getComponent<lerpObject>();
                if (!motion || !motion->objectToMove ||
                    motion->objectToMove->name() != "AttentionCopy(Clone)")
                    continue;
                // A flight lasts for several frames and is met again in each. Only the first
                // meeting is recorded, so flights holds one entry per flight in the order of their
                // starts.
                if (std::any_of(seen.begin(), seen.end(), [&](auto& r) { return r.get() == motion; }))
                    continue;
                seen.emplace_back(motion);
                // Read after the frame was played, so the time can be later than the real start by
                // part of a frame.
                flights.push_back(
                    {engine::Time::timeAsDouble() - enabledAt, motion->startPos, motion->endPos});
                EXPECT_EQ(motion->objectToMove->transform().localScale(), engine::Vector3::one());
            }
        }
    }

    engine::Vector3 lineAt(engine::Ref<engine::Text> translateAcitivtesList::*line) const {
        return (list->*line)->transform().position();
    }
    engine::Vector3 statAt(engine::Ref<engine::GameObject> translateAcitivtesList::*stat) const {
        return (list->*stat)->transform().position();
    }

    // From 3.2 units left of the line, at depth 0, to 2 units left of the stat.
    void expectFlight(const Flight& f, engine::Ref<engine::Text> translateAcitivtesList::*line,
                      engine::Ref<engine::GameObject> translateAcitivtesList::*stat, double after) {
        const engine::Vector3 l = lineAt(line);
        const engine::Vector3 s = statAt(stat);
        // Two frames of slack are about 0.033 seconds, far less than the 0.425 between flights, so
        // a flight in the wrong place of the order cannot pass.
        EXPECT_NEAR(f.after, after, 2 * kFrame);
        EXPECT_EQ(f.from, engine::Vector3(l.x - 3.2f, l.y, 0));
        EXPECT_EQ(f.to, engine::Vector3(s.x - 2, s.y, s.z));
    }

    static std::string shown(const engine::Ref<engine::Text>& line) { return textOf(line); }
};

using L = translateAcitivtesList;

TEST_F(Checklist, OnlyTheOpenActivitiesDrawTheEyeOneAfterTheOther) {
    // Activities that are done take up no time. Fun is fifth in the list's order but flies second
    // here, at 0.25 + 2 * 0.425 = 1.1 seconds.
    showWindow({"Water", "Fun"});
    play(2);
    ASSERT_EQ(flights.size(), 2u);
    expectFlight(flights[0], &L::waterch, &L::waterStat, 0.25 + 0.425);
    expectFlight(flights[1], &L::funch, &L::funStat, 0.25 + 0.85);
}

TEST_F(Checklist, TheFlightsFollowTheListsOrderOfNeeds) {
    showWindow({"Food", "Water", "Health", "Hygiene", "Fun", "Energy"});
    // The sixth flight starts at 0.25 + 6 * 0.425 = 2.8 seconds, so the time played has to be
    // longer than that.
    play(3.2);
    ASSERT_EQ(flights.size(), 6u);
    expectFlight(flights[0], &L::foodch, &L::foodStat, 0.25 + 0.425);
    expectFlight(flights[1], &L::waterch, &L::waterStat, 0.25 + 2 * 0.425);
    expectFlight(flights[2], &L::healthch, &L::healthStat, 0.25 + 3 * 0.425);
    expectFlight(flights[3], &L::hygienech, &L::hygieneStat, 0.25 + 4 * 0.425);
    expectFlight(flights[4], &L::funch, &L::funStat, 0.25 + 5 * 0.425);
    expectFlight(flights[5], &L::energych, &L::energyStat, 0.25 + 6 * 0.425);
}

TEST_F(Checklist, NothingFliesWhenEveryActivityIsDone) {
    showWindow({});
    play(3);
    EXPECT_TRUE(flights.empty());
}

TEST_F(Checklist, EnablingAgainWithinAQuarterSecondStartsOneRoundFromTheLastEnabling) {
    showWindow({"Food"});
    // Shorter than the first wait of 0.25 seconds, so the first round is still pending when the
    // window is enabled again.
    play(0.1);
    reEnable();
    play(2);
    // Two flights here would mean that the first round was not dropped. The time is counted from
    // the second enabling, which proves that the wait began anew.
    ASSERT_EQ(flights.size(), 1u);
    expectFlight(flights[0], &L::foodch, &L::foodStat, 0.25 + 0.425);
}

TEST_F(Checklist, ClosingTheListStopsTheFlightsThatStillWait) {
    showWindow({"Food", "Water", "Health"});
    // Falls between the first flight at 0.675 seconds and the second at 1.1, so two flights are
    // still waiting when the list is closed.
    play(0.75);
    ASSERT_EQ(flights.size(), 1u);
    list->onCloseActivityPass();
    play(2);
    EXPECT_EQ(flights.size(), 1u);

    // Closed before the quarter second is over: no round at all.
    reEnable();
    list->cancelShowHideAttentionToDaily();
    play(2);
    // The count is still that of the first round, since the records are not cleared by enabling
    // again.
    EXPECT_EQ(flights.size(), 1u);
}

TEST_F(Checklist, TheLinesAppearATenthOfASecondAfterTheFirstFrame) {
    setLanguage("GERMAN");
    // The numbers choose the bonus tasks of the four lines in this order: 3 is talking, 7 the
    // colour of the room, 11 the puzzle and 18 the crane game.
    hub().keepDailyBonHolder = {3, 7, 11, 18};
    // No activity is open, yet all lines are filled below: the list of open activities governs the
    // flights and not the texts.
    showWindow({});
    game.frame();
    // Still empty after one frame, so code that reads the lines right after opening the window
    // finds nothing.
    EXPECT_EQ(shown(list->title), "");
    play(0.1);
    EXPECT_EQ(shown(list->title), "Tägliche Aufgaben");
    EXPECT_EQ(shown(list->titleBonus), "Bonus/Extra");
    EXPECT_EQ(shown(list->foodch), "Füttere dein Haustier");
    EXPECT_EQ(shown(list->waterch), "Fülle den Wassernapf");
    EXPECT_EQ(shown(list->healthch), "Gesundheitscheck");
    EXPECT_EQ(shown(list->hygienech), "Wasche dein Haustier");
    EXPECT_EQ(shown(list->funch), "Spiele mit deinem Haustier");
    EXPECT_EQ(shown(list->energych), "Dein Haustier hat wenig Energie!");
    EXPECT_EQ(shown(list->bonusChA), "Dein Haustier möchte mit dir reden");
    EXPECT_EQ(shown(list->bonusChB), "Ändere die Farbe deines Zimmers");
    EXPECT_EQ(shown(list->bonusChC), "Löse ein Puzzle");
    EXPECT_EQ(shown(list->bonusChD), "Spiele am Greifautomaten");

    // A change of language alone is not checked to alter the lines; the call fills them again at
    // once, without a frame in between.
    setLanguage("MEXICO");
    list->updateActivites();
    EXPECT_EQ(shown(list->titleBonus), "Bono/Extra");
}

TEST_F(Checklist, AShortBonusListShowsNoTaskOnTheFirstThreeLines) {
    // With two entries instead of four the first three lines show the fallback text. The fourth
    // still shows the crane game, the text that goes with 18 in the test above.
    hub().keepDailyBonHolder = {4, 18};
    showWindow({});
    play(0.2);
    for (const auto* line : {&list->bonusChA, &list->bonusChB, &list->bonusChC})
        EXPECT_EQ(shown(*line), "No puzzle for us? :(");
    EXPECT_EQ(shown(list->bonusChD), "Play the crane game");
}

TEST_F(Checklist, TheButtonsSayActivities) {
    setLanguage("FRANCE");
    // Assigned inside the build callback and read only after it has run.
    translateOnStartActivites* open = nullptr;
    translateTextProButton* translated = nullptr;
    translateTextProButton* kept = nullptr;
    build([&] {
        open = &world().createUIObject("ActivitiesButton").addComponent<translateOnStartActivites>();
        open->translate = &textObject("Caption");
        translated = &world().createUIObject("ProButton").addComponent<translateTextProButton>();
        translated->textSet = &textObject("ProCaption");
        // This flag makes the difference between the two buttons of the same type: the one without
        // it must keep its own text.
        translated->translateActivites = true;
        kept = &world().createUIObject("OtherButton").addComponent<translateTextProButton>();
        kept->textSet = &textObject("OtherCaption");
        kept->textSet->setText("Own");
    });
    game.frame();
    EXPECT_EQ(textOf(open->translate), "Activités");
    EXPECT_EQ(textOf(translated->textSet), "Activités");
    EXPECT_EQ(textOf(kept->textSet), "Own");
}

} // namespace
} // namespace paw::test
