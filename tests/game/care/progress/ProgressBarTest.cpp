/*
 * Checks that an XP gain is saved at once while its display plays out over the following seconds:
 * counter, fireworks, cards, banner and finally the change of scene. Tests set a total, add to it,
 * then call after(), whose steps add up, to look just before and just after an event. Reaching a
 * level leads to the Memories, but past level twenty the player stays at home, and a running
 * random event delays the sequence without delaying the save. Daily gains are limited per breed,
 * so changing ReturnInfo::getBreed changes which records and totals apply.
 */
#include "tests/game/care/LevelFixture.hpp"

#include "engine/ui/Button.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/progress/boughtXpToGive.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/rewards/events/RandomEventsLogic.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/window/RichText.hpp"

namespace paw::test {

namespace {
struct ProgressBarTest : LevelFixture {};

// A null button or one without an image also counts as not hit, so only a true result proves that
// the button exists.
bool hitTested(engine::GameObject* button) {
    auto* image = button ? button->getComponent<engine::Image>() : nullptr;
    return image && image->raycastTarget();
}
} // namespace

TEST_F(ProgressBarTest, AGainAcrossALevelSavesAtOnceAndRunsTheSequenceToTheMemories) {
    // Level 2 begins at 250, so 240 + 20 crosses it by 10. Save and label change immediately,
    // while the bar is still at 0 of the new level's 250.
    setXp(240);
    EXPECT_EQ(levelShown(), "1");
    bar().addToProgress(20);
    EXPECT_EQ(savedXp(), 260);
    EXPECT_EQ(levelShown(), "2");
    EXPECT_FLOAT_EQ(barRange(), 250);
    EXPECT_FLOAT_EQ(barValue(), 0);
    EXPECT_EQ(game.saveFile().loadString("savedDayDailybordercolli"), "01/15");
    EXPECT_TRUE(reached("LevelReached2_Android"));
    ASSERT_NE(world().find(ProgressBar::dayCardClone), nullptr);
    const auto day = world().find(ProgressBar::dayCardClone)->rectTransform()->anchoredPosition();
    EXPECT_FLOAT_EQ(day.x, 547);
    EXPECT_FLOAT_EQ(day.y, -515);

    // The last tick comes at 1 + 19 x 0.1125 = 3.1375 s, so the counter is complete at 3.4 s. The
    // fireworks follow before 3.6 s.
    after(3.4);
    EXPECT_EQ(fireworks(), 0);
    // First tick after 1 s, then 19 more every 2.25 / 20 s.
    EXPECT_EQ(counter(), "20");
    after(0.2);
    EXPECT_EQ(fireworks(), 1);
    after(1.8); // 5.4
    EXPECT_FALSE(cardShown());
    after(0.2);
    ASSERT_TRUE(cardShown());
    const auto at = card().gameObject().rectTransform()->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 330);
    EXPECT_FLOAT_EQ(at.y, -75);
    EXPECT_FALSE(card().closeBtn->activeSelf());
    after(4.8); // 10.4
    EXPECT_EQ(cardState(), "idle");
    after(0.2);
    EXPECT_EQ(cardState(), "newlvl");
    EXPECT_EQ(bar().LevelCompletedText->text(), "Level.2");
    EXPECT_EQ(bar().DayCompletedTxt->text(), "Day 1 Completed :)");
    after(0.8); // 11.4
    EXPECT_FALSE(bannerShown());
    after(0.2);
    EXPECT_TRUE(bannerShown());
    after(2.8); // 14.4
    EXPECT_EQ(game.saveFile().loadInt("daySavedNewLevelbordercolli"), 0);
    EXPECT_EQ(game.preferences().getInt("newmem"), 0);
    // At 14.6 s the day of the month and the flag for a new memory are written, shortly before the
    // scene changes. Checking at 14.4 s as well shows that they are not set any earlier.
    after(0.2);
    EXPECT_EQ(game.saveFile().loadInt("daySavedNewLevelbordercolli"), 15);
    EXPECT_EQ(game.preferences().getInt("newmem"), 1);
    landIn(sceneNames::Memories);
    // The display sequence must not add the gain a second time: the total is still the one saved
    // at the start.
    EXPECT_EQ(savedXp(), 260);
}

TEST_F(ProgressBarTest, TheGainAndTheNeedsSurviveARestartRightAfterIt) {
    setXp(240);
    // This value exists in memory only, so the gain has to write the needs along with the XP. No
    // time passes before the restart, which means neither may wait for the sequence.
    BetweenScenesSave::Instance()->statsPet[1] = 42;
    bar().addToProgress(20);
    game.restart();
    EXPECT_EQ(game.saveFile().loadInt("currentxpbordercolli"), 260);
    EXPECT_EQ(game.saveFile().loadIntIntMap("StatsOfPetbordercolli")[1], 42);
}

TEST_F(ProgressBarTest, AFeatureLevelShowsItsCardFirstAndShiftsTheOtherStepsByFiveSeconds) {
    // 740 + 10 lands exactly on 750, where level 4 begins, so reaching a threshold already counts
    // as the new level.
    setXp(740);
    bar().addToProgress(10);
    EXPECT_EQ(levelShown(), "4");
    after(5.4);
    EXPECT_EQ(world().find("newFeatureShow(Clone)"), nullptr);
    after(0.2);
    engine::GameObject* feature = world().find("newFeatureShow(Clone)");
    ASSERT_NE(feature, nullptr);
    // On the card's picture, not on its backing.
    engine::Transform* picture = feature->transform().find(ProgressBar::featurePicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->gameObject().getComponent<engine::Image>()->sprite(), "TranslatorBtn");
    EXPECT_EQ(feature->getComponent<engine::Image>()->sprite(), "cardFeature");
    EXPECT_EQ(BetweenScenesSave::Instance()->newFeatureToTry, 4);
    // The fireworks come after 8.4 s instead of 3.4 s, and the day card after 10.4 s instead of
    // 5.4 s, because the feature's card takes its turn first.
    after(2.8); // 8.4
    EXPECT_EQ(fireworks(), 0);
    after(0.2);
    EXPECT_EQ(fireworks(), 1);
    after(1.8); // 10.4
    EXPECT_FALSE(cardShown());
    after(0.2);
    EXPECT_TRUE(cardShown());
    after(8.8); // 19.4
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    landIn(sceneNames::Memories);
}

TEST_F(ProgressBarTest, AboveLevelTwentyTheHomeUnlocksAndTheDayCardGoesInsteadOfTheMemories) {
    // One point below level 21: level 20 begins at 33750, so the bar stands at 39249 - 33750 =
    // 5499 of 5500.
    setXp(39249);
    EXPECT_FLOAT_EQ(barRange(), 5500);
    EXPECT_FLOAT_EQ(barValue(), 5499);
    MainButtonsLogic& buttons = *bar().mainButtonsLogicS;
    bar().addToProgress(1);
    EXPECT_EQ(levelShown(), "21");
    // The buttons ignore touches while the sequence runs and respond again once the day card has
    // gone.
    EXPECT_FALSE(hitTested(buttons.talkBubbleDog.get()));
    EXPECT_FALSE(hitTested(buttons.talkBtn.get()));
    ASSERT_NE(world().find(ProgressBar::dayCardClone), nullptr);
    after(14.6);
    EXPECT_EQ(world().find(ProgressBar::dayCardClone), nullptr);
    EXPECT_EQ(cardState(), "out");
    EXPECT_EQ(bar().SomethingNew->child(0).getComponent<engine::Animator>()->currentStateName(), "Out");
    EXPECT_TRUE(hitTested(buttons.talkBtn.get()));
    // Two more seconds pass to show that no change of scene is still on its way.
    after(2);
    EXPECT_TRUE(inScene(sceneNames::MainActivity));
    EXPECT_EQ(game.preferences().getInt("newmem"), 0);
}

TEST_F(ProgressBarTest, DuringARandomEventTheCounterRunsAtOnceAndTheSequenceWithinThreeSecondsOfItsEnd) {
    setXp(240);
    RandomEventsLogic& events = *bar().randomEvents;
    events.randomEventRunning = true;
    bar().addToProgress(20);
    EXPECT_EQ(savedXp(), 260);
    after(3.4);
    EXPECT_EQ(counter(), "20");
    EXPECT_EQ(world().find(ProgressBar::dayCardClone), nullptr);
    // At 7.4 s the event is still running, so the sequence keeps waiting on its retry timer; once
    // the event ends, one of the next retries starts it.
    after(4);
    EXPECT_TRUE(bar().isInvoking(ProgressBar::retryTimer));
    events.randomEventRunning = false;
    after(3);
    EXPECT_FALSE(bar().isInvoking(ProgressBar::retryTimer));
    EXPECT_NE(world().find(ProgressBar::dayCardClone), nullptr);
    EXPECT_TRUE(reached("LevelReached2_Android"));
}

TEST_F(ProgressBarTest, ALevelInTheTutorialSavesItsCheckpoint) {
    setXp(240);
    DogPlayLogic::tutorialRunning = true;
    // 245 stays in level 1 and leaves the checkpoint at 0; the next 20 give 265 and cross 250,
    // which saves it.
    bar().addToProgress(5);
    EXPECT_EQ(game.saveFile().loadInt("tutorialPosition"), 0);
    bar().addToProgress(20);
    EXPECT_EQ(game.saveFile().loadInt("tutorialPosition"), ProgressBar::tutorialCheckpoint);
}

TEST_F(ProgressBarTest, TheDailyRewardShowsTheAmountItSaves) {
    struct Case {
        int xp;
        int reward;
    };
    for (const Case& c : {Case{0, 250}, Case{33750, 1833}}) {
        SCOPED_TRACE(c.xp);
        setXp(c.xp);
        bar().addToProgressRewardDaily();
        EXPECT_EQ(savedXp(), c.xp + c.reward);
        after(3.3);
        EXPECT_EQ(counter(), std::to_string(c.reward));
        // The bar counts from the start of the level now reached: 250 XP is the very start of
        // level 2 and shows 0, while 33750 + 1833 shows 1833.
        EXPECT_FLOAT_EQ(barValue(),
                        static_cast<float>(c.xp + c.reward - info().getlvlset(info().currentLevelGet())));
    }
}

TEST_F(ProgressBarTest, ToyXpComesOncePerDayPerToyAndBreed) {
    struct Case {
        int xp;
        int gain;
    };
    for (const Case& c : {Case{0, 31}, Case{39000, 229}}) {
        SCOPED_TRACE(c.xp);
        // Clears the stamps of both toys, because the first case would otherwise use up the day
        // for the second.
        game.saveFile().saveString("BoneCatDailybordercolliind_1", "");
        game.saveFile().saveString("BoneCatDailybordercolliind_2", "");
        setXp(c.xp);
        bar().addToProgressCatOrBoneFeature(1);
        EXPECT_EQ(savedXp(), c.xp + c.gain);
        bar().addToProgressCatOrBoneFeature(1);
        EXPECT_EQ(savedXp(), c.xp + c.gain);
        // The second toy has its own stamp, so it pays although the first is spent: from 39000 the
        // two give 229 each, 39458 in all.
        bar().addToProgressCatOrBoneFeature(2);
        EXPECT_EQ(savedXp(), c.xp + 2 * c.gain);
    }
    // Another breed has its own stamps and total, so toy 1 pays again on the same day.
    ReturnInfo::getBreed = breeds::shibaInu;
    const int before = info().getCurrentXpInt();
    bar().addToProgressCatOrBoneFeature(1);
    EXPECT_EQ(info().getCurrentXpInt(), before + 31);
}

TEST_F(ProgressBarTest, AGainOfNothingSavesTheSameTotalAndCountsNothing) {
    setXp(100);
    // A gain of 0 still goes through the save but must not start the counting timer, so the
    // counter stays at "0".
    bar().addToProgress(0);
    EXPECT_EQ(savedXp(), 100);
    EXPECT_EQ(counter(), "0");
    EXPECT_FALSE(bar().xplogicGive->isInvoking("countUp"));
    after(3);
    EXPECT_EQ(counter(), "0");
    // The first gain flies the counter out to where it rests, even before the counter's first frame.
    const engine::Vector3 rest = bar().XpObjectActivate->transform().position();
    EXPECT_EQ(bar().xplogicGive->startPos, rest);
    EXPECT_EQ(bar().xplogicGive->transform().position(), rest);
    // 5.5 s have passed in total, beyond the 4.5 + 0.7 = 5.2 s at which the counter is back at the
    // bar.
    after(2.5); // back after 4.5 s, in 0.7 s
    EXPECT_EQ(bar().xplogicGive->transform().position(), bar().levelProgress->transform().position());
    EXPECT_EQ(levelShown(), "1");
}

TEST_F(ProgressBarTest, ThePetsNameShowsAsTypedOnTheLevelLine) {
    bar().setNameForced("<b>Rex</b>");
    const std::string line = bar().levelText->text();
    // A single run means that the typed tags did not change the style; read as markup, they would
    // be missing from the text checked next.
    EXPECT_EQ(platform::RichText::parse(line).size(), 1u);
    EXPECT_TRUE(platform::RichText::parse(line)[0].text.starts_with("<b>Rex</b> "));
}

TEST_F(ProgressBarTest, TheBoughtXpGatePassesOncePerDayAndBreed) {
    // Asking uses up the day: the first call records it and returns true, so the second is
    // refused. Callers should ask only when they are about to give the XP.
    EXPECT_TRUE(boughtXpToGive::shouldGiveXp());
    EXPECT_FALSE(boughtXpToGive::shouldGiveXp());
    ReturnInfo::getBreed = breeds::shibaInu;
    EXPECT_TRUE(boughtXpToGive::shouldGiveXp());
    ReturnInfo::getBreed = breeds::borderCollie;
    // One day later the collie passes again, and its recorded day moves on to 16.
    game.clock().advance(86400);
    EXPECT_TRUE(boughtXpToGive::shouldGiveXp());
    EXPECT_EQ(game.saveFile().loadInt("daybordercolli"), 16);
}

} // namespace paw::test
