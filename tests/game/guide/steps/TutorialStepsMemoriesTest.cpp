#include "tests/game/memories/MemoriesTutorialFixture.hpp"

#include "engine/ui/Image.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {
namespace {

// The memories' part of the first-run tutorial for a first-level player, from the first node on.
struct TutorialStepsMemories : MemoriesTutorialFixture {
    void SetUp() override {
        MemoriesTutorialFixture::SetUp();
        setLevel(1);
    }
    // The map's show played to its end and the first node tapped; the choices wait.
    void untilTheChoices() {
        openInTheTutorial();
        ASSERT_GT(secondsUntilStep(74, 25), 0);
        ASSERT_TRUE(game.tap("level1"));
        ASSERT_EQ(step(), 75);
        ASSERT_GE(secondsUntilStep(76, 1.5), 0);
    }
    // Without the show: the map as the menu opens it, the tutorial set to stand just before `number`.
    void justBefore(int number) {
        open();
        settle();
        DogPlayLogic::tutorialRunning = true;
        machine().position = number - 1;
    }
    std::string zaruText() { return lerpingGlobal::Instance()->zaruScriptGet().textZaruSay->text(); }
    std::string line(int number) {
        ReturnInfo& info = *ReturnInfo::Instance();
        return std::string(info.languageClassExtra->newTutorialSayZaru(info.returnLanguage(), number));
    }
    int litStars() { return lerpingGlobal::Instance()->starsControllerS()->activatedStars; }
    bool handShown() {
        engine::GameObject* hand = lerpingGlobal::Instance()->handHelper.get();
        return hand && hand->activeInHierarchy();
    }
    // The hand, arrived, points at the object with the offset of the step (in the world's units).
    void handAt(std::string_view name, float dx, float dy) {
        constexpr float pixelsPerUnit = 72, near = 2;
        ASSERT_TRUE(handShown()) << name;
        const engine::Vector3 from = lerpingGlobal::Instance()->handHelper->transform().position() -
                                     game.find(name)->transform().position();
        EXPECT_NEAR(from.x, dx * pixelsPerUnit, near) << name;
        EXPECT_NEAR(from.y, dy * pixelsPerUnit, near) << name;
    }
    bool takesTouches(std::string_view name) {
        return game.find(name)->getComponent<engine::Image>()->raycastTarget();
    }
    // A tap the tutorial refuses: the step stays.
    void refused(std::string_view name) {
        const int before = step();
        ASSERT_TRUE(game.tap(name));
        game.advance(0.5);
        EXPECT_EQ(step(), before) << name;
    }
    // A tap that moves the tutorial on.
    void taken(std::string_view name, int to) {
        ASSERT_TRUE(game.tap(name));
        ASSERT_EQ(step(), to) << name;
    }
};

TEST_F(TutorialStepsMemories, AtTheFirstNodeOnlyItsTapGoesOnAndTheHandStaysOnIt) {
    openInTheTutorial();
    ASSERT_GT(secondsUntilStep(74, 25), 0);
    game.advance(1);
    handAt("node1", 0.45f, -0.45f);
    EXPECT_EQ(zaruText(), line(13));
    for (const char* other : {"level2", "level5", "level19", "finalPrize"}) {
        refused(other);
        EXPECT_FALSE(shown("choicePopOut")) << other;
        handAt("node1", 0.45f, -0.45f);
    }
    taken("level1", 75);
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_EQ(zaruText(), line(28));
}

// The photo, the diary and the facts in turn, each window's close refused until Zaru points at it;
// a star for each window; then the way home.
TEST_F(TutorialStepsMemories, ThePhotoTheDiaryAndTheFactsOneAfterTheOtherThenTheWayHome) {
    untilTheChoices();
    for (const char* choice : {"closechoice", "ChoiceDiary", "ChoiceFact"})
        EXPECT_FALSE(takesTouches(choice)) << choice;
    game.advance(1);
    handAt("ChoicePhoto", 0.45f, -0.45f);
    refused("ChoiceDiary");
    EXPECT_FALSE(shown("Diary"));

    taken("ChoicePhoto", 77);
    EXPECT_TRUE(shown("backMemPhoto"));
    EXPECT_EQ(litStars(), 1);
    refused("closePhoto");
    EXPECT_TRUE(shown("backMemPhoto"));
    EXPECT_FALSE(handShown());
    ASSERT_GE(secondsUntilStep(78, 2.5), 0);
    EXPECT_EQ(zaruText(), line(13));
    game.advance(1);
    handAt("closePhoto", 0.45f, -0.45f);
    taken("closePhoto", 79);
    EXPECT_EQ(zaruText(), line(29));
    game.advance(1);
    handAt("ChoiceDiary", 0.45f, -1.2f);
    refused("ChoicePhoto");
    EXPECT_FALSE(shown("backMemPhoto"));

    taken("ChoiceDiary", 80);
    EXPECT_TRUE(shown("Diary"));
    EXPECT_EQ(litStars(), 2);
    refused("closeDiary");
    ASSERT_GE(secondsUntilStep(81, 2.5), 0);
    game.advance(1);
    handAt("closeDiary", 0.45f, -0.45f);
    taken("closeDiary", 82);
    EXPECT_EQ(zaruText(), line(30));
    game.advance(1);
    handAt("ChoiceFact", 0.45f, -0.45f);
    EXPECT_FALSE(takesTouches("ChoiceDiary"));

    taken("ChoiceFact", 83);
    EXPECT_TRUE(shown("Facts"));
    EXPECT_EQ(litStars(), 3);
    refused("closeFacts");
    ASSERT_GE(secondsUntilStep(84, 2.5), 0);
    EXPECT_FALSE(takesTouches("ChoiceFact"));
    game.advance(1);
    handAt("closeFacts", 0.45f, -0.45f);
    taken("closeFacts", 85);
    EXPECT_EQ(zaruText(), line(31));
    game.advance(1);
    handAt("ChangeSceneButton", -0.75f, -0.45f);
    ASSERT_TRUE(game.tap("ChangeSceneButton"));
    landIn(sceneNames::MainActivity);
    EXPECT_TRUE(DogPlayLogic::tutorialRunning);
}

// Each step's window or choice missing takes the error path; the tutorial is over and the home opens.
TEST_F(TutorialStepsMemories, AStepWhoseObjectIsMissingEndsTheTutorial) {
    struct Case {
        int number;
        const char* missing;
    };
    for (Case c :
         {Case{76, "closechoice"}, Case{78, "closePhoto"}, Case{82, "ChoiceFact"}, Case{84, "closeFacts"}}) {
        justBefore(c.number);
        node(1).choicePopOut->setActive(true);
        if (engine::GameObject* object = game.find(c.missing)) object->setActive(false);
        machine().tutorialPositions(0);
        EXPECT_EQ(game.analytics().count("TutorialError" + std::to_string(c.number) + "_Android"), 1u)
            << c.number;
        EXPECT_FALSE(DogPlayLogic::tutorialRunning) << c.number;
        landIn(sceneNames::MainActivity);
        settle();
    }
}

TEST_F(TutorialStepsMemories, WithoutTheWayHomeTheLastStepOnlyWaits) {
    justBefore(85);
    game.find("ChangeSceneButton")->setActive(false);
    machine().tutorialPositions(0);
    game.advance(3);
    EXPECT_EQ(step(), 85);
    EXPECT_EQ(game.analytics().count("TutorialError85_Android"), 0u);
    EXPECT_TRUE(DogPlayLogic::tutorialRunning);
    EXPECT_EQ(game.world().activeSceneName(), sceneNames::Memories);
}

TEST_F(TutorialStepsMemories, ASkipOverTheOpenPhotoEndsTheTutorialAndOpensTheHome) {
    untilTheChoices();
    taken("ChoicePhoto", 77);
    ASSERT_GE(secondsUntilStep(78, 2.5), 0);
    ASSERT_TRUE(game.tap("skipTutorialBtn(Clone)"));
    ASSERT_TRUE(game.tap("SkipBtn"));
    EXPECT_FALSE(DogPlayLogic::tutorialRunning);
    EXPECT_EQ(game.preferences().getInt(StartTutorial::doneKey), 1);
    landIn(sceneNames::MainActivity);
}

} // namespace
} // namespace paw::test
