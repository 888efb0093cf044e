/*
 * Opens a memory's photo, diary and facts windows from the map's choice box and checks their
 * content, their closing and their effect on the tutorial. The static nodeLogic::nodeclicked says
 * which memory a window shows, and ReturnInfo::getBreed whose texts and photos it takes. A test
 * either taps a level or writes the node itself and opens the box directly, then taps a choice.
 * The tutorial tests set the step by hand, since both opening and closing depend on it.
 */
#include "tests/game/memories/MemoriesFixture.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TempFolder.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/behaviours/input/closeChoice.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/memories/DiaryLogic.hpp"
#include "game/memories/PhotoLogic.hpp"
#include "game/memories/closeMemoryPhoto.hpp"
#include "game/minigames/boxChoiceMatchy.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "platform/device/Device.hpp"

#include <filesystem>

namespace paw::test {
namespace {

// A memory's photo and diary windows, opened from the map of a returning player at level 20.
struct MemoryWindowsTest : MemoriesFixture {
    // The base brings up the home first, because setLevel needs the hub. The level is saved for
    // the breed played at this moment, not for one a test switches to later.
    void SetUp() override {
        MemoriesFixture::SetUp();
        setLevel(20);
    }
    // Null until openMap has run, and not owned here: the object belongs to the map's scene.
    PhotoLogic* photoLogic = nullptr;
    // A failed ASSERT in a helper leaves only the helper; the test that called it runs on.
    void openMap() {
        open();
        photoLogic = game.world().findObjectOfType<PhotoLogic>();
        ASSERT_NE(photoLogic, nullptr);
    }
    void closePhoto() {
        ASSERT_TRUE(game.tap("closePhoto"));
        game.advance(0.5);
    }
    // Reached through node 1, but used for other memories too: the number in nodeclicked, not the
    // box, decides what is shown.
    BoxChoiceOutLogic& box() { return *node(1).choicePopOut->getComponent<BoxChoiceOutLogic>(); }
    // The node's choice box with its choices out.
    void openBox() {
        box().activateOverTime();
        game.advance(BoxChoiceOutLogic::choicesDelay + 0.1);
    }
    // The player's way in: the tap itself selects the node, so nodeclicked need not be written
    // first.
    void tapLevel(int number) {
        ASSERT_TRUE(game.tap("level" + std::to_string(number)));
        game.advance(BoxChoiceOutLogic::choicesDelay + 0.1);
    }
    // The node's choice box, then its photo.
    void openPhoto(int number) {
        // Must be set before the choice is tapped, as no level tap selects the node here.
        nodeLogic::nodeclicked = number;
        openBox();
        ASSERT_TRUE(game.tap("ChoicePhoto"));
    }
    engine::Image& memoryImage() { return *photoLogic->memoryImage; }
    bool imageShown() { return memoryImage().gameObject().activeInHierarchy(); }
    // Null in two cases: the image is hidden, or no picture is stored under its sprite name. A
    // test that expects a picture thus checks both.
    const platform::Screenshot* shownPicture() {
        return imageShown() ? game.device().pictures.find(memoryImage().sprite()) : nullptr;
    }
    // The second breed unpacked into `folder`, as its download leaves it.
    void secondBreedIn(const std::filesystem::path& folder) {
        // The saved path names the video inside the folder; the photos are looked for beside it,
        // so the video itself need not exist. The breed is static and is set back by the base's
        // TearDown.
        ReturnInfo::getBreed = breeds::shibaInu;
        game.saveFile().saveString(DownloadLogic::videoPathKey, (folder / "shibainumain").string());
    }
    static std::filesystem::path servedPhoto(int node) {
        char name[16];
        // Two digits with a leading zero: node 5 gives mem05.jpg.
        std::snprintf(name, sizeof name, "mem%02d.jpg", node);
        return std::filesystem::path(PAW_SOURCE_ASSETS) / "Served" / name;
    }
};

TEST_F(MemoryWindowsTest, TheFirstBreedsPhotoIsAPackagedAssetThatArrivesOnALaterFrame) {
    EXPECT_EQ(PhotoLogic::packagedPhotoName(12), "border12.jpg");
    openMap();
    openPhoto(12);
    EXPECT_TRUE(shown("backMemPhoto"));
    EXPECT_EQ(caption("textSetTitleMem"), "Autumn playtime");
    // No frame has run since the tap, so the photo can't have arrived yet. The two frames below
    // give the read time to finish.
    EXPECT_FALSE(imageShown()) << "not read yet";
    game.frame();
    game.frame();
    const platform::Screenshot* picture = shownPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width(), 1920);
    EXPECT_EQ(picture->height(), 1080);
}

TEST_F(MemoryWindowsTest, ARequestOutlivingItsSceneIsDropped) {
    openMap();
    openPhoto(3);
    // The scene going before the photo came.
    photoLogic->gameObject().setActive(false);
    // The same two frames that bring the photo in the test above; here nothing may be stored under
    // the sprite.
    game.frame();
    game.frame();
    EXPECT_EQ(game.device().pictures.find(PhotoLogic::photoSprite), nullptr);
}

TEST_F(MemoryWindowsTest, TheSecondBreedReadsItsPhotoBesideItsVideoAtOnce) {
    TempFolder folder;
    std::filesystem::copy_file(servedPhoto(5), folder.path() / "mem05.jpg");
    // Breed and path must be in place before the photo opens, because this breed's photo is read
    // during the tap, with no frame in between.
    secondBreedIn(folder.path());
    openMap();
    openPhoto(5);
    const platform::Screenshot* picture = shownPicture();
    ASSERT_NE(picture, nullptr) << "shown in the same frame";
    EXPECT_EQ(picture->width(), 1920);
    EXPECT_EQ(photoLogic->LoadThis, PhotoLogic::photoSprite);
}

TEST_F(MemoryWindowsTest, AMissingPhotoOrAShortPathLeavesThePhotoAreaEmptyAndIsLogged) {
    TempFolder folder;
    ReturnInfo::getBreed = breeds::shibaInu;
    openMap();
    // The first path leads to a folder that lacks the photo, the last has no folder in front of
    // the name. In each case the window still opens with its title.
    const std::string paths[] = {(folder.path() / "shibainumain").string(), "", "shibainumain"};
    for (const std::string& path : paths) {
        game.saveFile().saveString(DownloadLogic::videoPathKey, path);
        // A new log for each path, opened just before the photo, so that each failure has to
        // report itself.
        CapturedLog log;
        openPhoto(7);
        EXPECT_TRUE(shown("backMemPhoto")) << path;
        EXPECT_FALSE(caption("textSetTitleMem").empty()) << path;
        EXPECT_FALSE(imageShown()) << path;
        EXPECT_TRUE(log.contains("PhotoLogic.")) << path;
        closePhoto();
    }
    // A packaged photo that is not there.
    CapturedLog log;
    EXPECT_FALSE(PhotoLogic::imageSetRuvo(folder.path() / "border1.jpg"));
    EXPECT_TRUE(log.contains("PhotoLogic.imageSetRuvo: cannot read the photo"));
}

TEST_F(MemoryWindowsTest, NodeTwentyShowsItsTitleAndNoPhoto) {
    openMap();
    openPhoto(20);
    // Well beyond the two frames a packaged photo takes, so a late arrival would be seen.
    game.advance(0.5);
    EXPECT_TRUE(shown("backMemPhoto"));
    EXPECT_FALSE(caption("textSetTitleMem").empty());
    EXPECT_FALSE(imageShown());
    closePhoto();
    // The second breed shows the image with whatever it held.
    ReturnInfo::getBreed = breeds::shibaInu;
    openPhoto(20);
    EXPECT_TRUE(imageShown());
    // The image object is on, but an empty LoadThis shows that no photo was read for node 20.
    EXPECT_TRUE(photoLogic->LoadThis.empty()) << "nothing read on the first opening";
}

TEST_F(MemoryWindowsTest, DuringTheTutorialThePhotoMovesItOnAndClosesOnlyAtItsStep) {
    openMap();
    StartTutorial& tutorial = *StartTutorial::current();
    DogPlayLogic::tutorialRunning = true;
    // The steps run 76 to 77 on opening and 78 to 79 on closing. At 77 the close button is tapped
    // but the window stays and the step doesn't move, so the player can't get ahead of the guide.
    tutorial.position = 76;
    openPhoto(1);
    EXPECT_EQ(tutorial.position, 77);
    ASSERT_TRUE(game.tap("closePhoto"));
    game.advance(0.5);
    EXPECT_TRUE(shown("backMemPhoto")) << "not at step 77";
    tutorial.position = 78;
    ASSERT_TRUE(game.tap("closePhoto"));
    EXPECT_EQ(tutorial.position, 79);
    game.advance(0.5);
    EXPECT_FALSE(shown("backMemPhoto"));
}

TEST_F(MemoryWindowsTest, TheDiaryPageShowsTheDayTheEntryTheTipAndWhoseDiaryItIs) {
    openMap();
    nodeLogic::nodeclicked = 5;
    openBox();
    ASSERT_TRUE(game.tap("ChoiceDiary"));
    EXPECT_TRUE(shown("Diary"));
    EXPECT_EQ(caption("DayText"), "Day#5");
    // Entry, blank line, the tip's label and the tip share one text. Node 20 has neither entry nor
    // tip, so both halves below become the fallback word "Day".
    EXPECT_EQ(caption("DiaryText"),
              "The new plan: light on my feet, start at 11 pm, no barking.\n\nTipy Tip: "
              "I was thinking a lot about how to get rich lately... Hmm...");
    EXPECT_EQ(caption("DiaryNameTxt"), "Diary of:\nZevi");
    ASSERT_TRUE(game.tap("closeDiary"));
    game.advance(0.5);
    EXPECT_FALSE(shown("Diary"));

    nodeLogic::nodeclicked = 20;
    openBox();
    ASSERT_TRUE(game.tap("ChoiceDiary"));
    EXPECT_EQ(caption("DayText"), "Day#20");
    EXPECT_EQ(caption("DiaryText"), "Day\n\nTipy Tip: Day");
}

TEST_F(MemoryWindowsTest, TheDiaryTakesTheLanguageOncePerVisit) {
    openMap();
    auto& diary = *game.world().findObjectOfType<DiaryLogic>();
    EXPECT_EQ(diary.getLanguage, "USA");
    // getLanguage is a field, not a call. An unknown language written after the map opened still
    // counts at the click, which shows that the click doesn't fetch the player's language again.
    diary.getLanguage = "KLINGON";
    nodeLogic::nodeclicked = 3;
    diary.diaryOnClick();
    EXPECT_EQ(caption("DayText"), "Day#3");
    EXPECT_EQ(caption("DiaryText"), "Day\n\nTipy Tip: Day");
}

TEST_F(MemoryWindowsTest, DuringTheTutorialTheDiaryMovesItOnAndClosesOnlyAtItsStep) {
    openMap();
    StartTutorial& tutorial = *StartTutorial::current();
    DogPlayLogic::tutorialRunning = true;
    tutorial.position = 79;
    nodeLogic::nodeclicked = 1;
    openBox();
    ASSERT_TRUE(game.tap("ChoiceDiary"));
    EXPECT_EQ(tutorial.position, 80);
    ASSERT_TRUE(game.tap("closeDiary"));
    game.advance(0.5);
    EXPECT_TRUE(shown("Diary"));
    // Step 80 kept the page open; 81 is the step at which closing works, and it moves on to 82.
    tutorial.position = 81;
    ASSERT_TRUE(game.tap("closeDiary"));
    EXPECT_EQ(tutorial.position, 82);
    game.advance(0.5);
    EXPECT_FALSE(shown("Diary"));
}

TEST_F(MemoryWindowsTest, TheChoiceBoxStaysBehindItsWindowsAndClosesByItsOwnButton) {
    openMap();
    tapLevel(4);
    ASSERT_TRUE(shown("choicePopOut"));
    ASSERT_TRUE(game.tap("ChoicePhoto"));
    closePhoto();
    EXPECT_TRUE(shown("choicePopOut")) << "back to the memory's other choices";
    // A tap on the box itself, not on one of its buttons.
    ASSERT_TRUE(game.tap("choicePopOut"));
    EXPECT_TRUE(shown("choicePopOut")) << "a tap beside the choices leaves it";
    ASSERT_TRUE(game.tap("closechoice"));
    game.advance(0.5);
    EXPECT_FALSE(shown("choicePopOut"));
}

TEST_F(MemoryWindowsTest, TheFactsWindowTellsTheBreedsFactOfTheNode) {
    openMap();
    tapLevel(5);
    ASSERT_TRUE(game.tap("ChoiceFact"));
    EXPECT_TRUE(shown("Facts"));
    EXPECT_EQ(caption("factsTitle"), "Fact about your pet #5\n Border Collie");
    EXPECT_EQ(caption("factsText"),
              "Border Collies are used for police work, narcotics and bomb detection and "
              "for search and rescue missions. They also make good guide dogs for the blind.");
    ASSERT_TRUE(game.tap("closeFacts"));
    game.advance(0.5);
    EXPECT_FALSE(shown("Facts"));
    // Each opening reads the node and the breed again.
    ReturnInfo::getBreed = breeds::shibaInu;
    // No new visit to the map is needed: the title follows the changed breed and node at the next
    // opening.
    tapLevel(2);
    ASSERT_TRUE(game.tap("ChoiceFact"));
    EXPECT_EQ(caption("factsTitle"), "Fact about your pet #2\n Shiba Inu");
}

// Opened at each step from 81 to 84, then closed: only 82 goes on when it opens, only 84 when it closes.
TEST_F(MemoryWindowsTest, DuringTheTutorialTheFactsMoveItOnOnceAndCloseOnlyAtTheirStep) {
    struct Case {
        int at, afterOpening, afterClosing;
    };
    openMap();
    StartTutorial& tutorial = *StartTutorial::current();
    DogPlayLogic::tutorialRunning = true;
    nodeLogic::nodeclicked = 1;
    openBox();
    // Step 82, for example, becomes 83 on opening; the close tap then does nothing, so the window
    // is still up and the step stays 83. The choice box is opened once and serves all four passes.
    for (Case c : {Case{81, 81, 81}, Case{82, 83, 83}, Case{83, 83, 83}, Case{84, 84, 85}}) {
        tutorial.position = c.at;
        ASSERT_TRUE(game.tap("ChoiceFact"));
        EXPECT_EQ(tutorial.position, c.afterOpening) << c.at;
        EXPECT_EQ(caption("factsTitle"), "Fact about your pet #1\n Border Collie") << c.at;
        ASSERT_TRUE(game.tap("closeFacts"));
        game.advance(0.5);
        EXPECT_EQ(tutorial.position, c.afterClosing) << c.at;
        EXPECT_EQ(shown("Facts"), c.at != 84) << c.at;
        // At 81, 82 and 83 the window refuses to close. It is switched off by hand so that the
        // next pass opens it afresh.
        if (engine::GameObject* facts = game.find("Facts")) facts->setActive(false);
    }
}

TEST_F(MemoryWindowsTest, TheMapsTitleIsInThePlayersLanguage) {
    openMap();
    EXPECT_EQ(caption("memoriesTitle"), "Memories");
}

TEST_F(MemoryWindowsTest, TheBoxOpensItsChoicesHalfASecondLaterAndASecondTapOnlyReplaysTheOpening) {
    openMap();
    ASSERT_TRUE(game.tap("level4"));
    ASSERT_TRUE(shown("choicePopOut"));
    game.advance(BoxChoiceOutLogic::choicesDelay - 0.1);
    // Two objects differ only in the case of a letter: choicePopOut is the whole box, ChoicePopOut
    // the choices inside it that come out later.
    EXPECT_FALSE(shown("ChoicePopOut"));
    game.advance(0.2);
    EXPECT_TRUE(shown("ChoicePopOut"));
    engine::Animator& opening = *box().choiceAnimy;
    EXPECT_EQ(opening.currentStateName(), "open");
    // Lets the first opening run on, so that a low normalized time after the second tap can only
    // come from a restart.
    game.advance(0.5);
    ASSERT_TRUE(game.tap("level4"));
    game.advance(0.05);
    EXPECT_EQ(opening.currentStateName(), "open");
    EXPECT_LT(opening.normalizedTime(), 0.5f) << "the opening plays again";
    EXPECT_TRUE(shown("choicePopOut"));
    EXPECT_TRUE(shown("ChoicePopOut")) << "the choices stay out";
    ASSERT_TRUE(game.tap("closechoice"));
    game.advance(0.5);
    EXPECT_FALSE(shown("choicePopOut"));
    tapLevel(4);
    EXPECT_TRUE(shown("ChoicePopOut")) << "a closed box opens afresh";
}

// A match map's node box on its own: an opening, a replay and the choices.
TEST_F(MemoryWindowsTest, TheMatchBoxKeepsTheLevelTapsBlockedUntilItsCloseAllowsThem) {
    openMap();
    engine::AnimatorController::Builder b;
    b.state("closed", 1, true).state("open", 0.25f).boolParameter("open");
    // The open state leads back to itself on the restart trigger; without that transition a second
    // tap could not replay the opening.
    b.transition("closed", "open").when("open", true).transition("open", "open").onTrigger("restart");
    engine::GameObject& object = game.world().createObject("matchBox");
    // Kept inactive while the components are added and wired, so that the box first opens at
    // setActive(true), with its animator and choices already set.
    object.setActive(false);
    auto& animator = object.addComponent<engine::Animator>(b.build());
    engine::GameObject& choices = game.world().createObject("matchChoices", &object.transform());
    choices.setActive(false);
    auto& match = object.addComponent<boxChoiceMatchy>();
    match.choiceAnimy = &animator;
    match.choicePopOut = &choices;
    auto& close = object.addComponent<closeChoice>();
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();

    object.setActive(true);
    EXPECT_FALSE(carried.setMatchClickable);
    EXPECT_TRUE(animator.getBool("open"));
    game.advance(BoxChoiceOutLogic::choicesDelay + 0.1);
    EXPECT_TRUE(choices.activeSelf());
    // Set by hand to stand for levels that can be tapped, so that the next call has something to
    // block again.
    carried.setMatchClickable = true;
    match.activateOverTime();
    EXPECT_FALSE(carried.setMatchClickable) << "a tap while open keeps the levels blocked";
    game.advance(0.05);
    EXPECT_EQ(animator.currentStateName(), "open");
    // 0.05 s into a 0.25 s opening is about 0.2; without a replay the state would be long past its
    // end.
    EXPECT_LT(animator.normalizedTime(), 0.5f);
    close.CloseChoicesOnClick();
    EXPECT_TRUE(carried.setMatchClickable);
}

} // namespace
} // namespace paw::test
