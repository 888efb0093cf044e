/*
 * Checks the buttons and signs around the home scene: scene transitions, web links, the offline
 * notices and the cover over the pet video. SetUp goes through startup to the home and adds a
 * SceneTransitions there. The tests then call the click handlers directly and look at the overlay,
 * the scene loads, the links the device was asked to open, or the texts. Those texts are compared
 * with what LanguageChangeClass returns for the language in force.
 */
#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/flow/WebLinks.hpp"
#include "game/core/flow/moreInfoUrlOpen.hpp"
#include "game/top/flow/noInterntSign.hpp"
#include "game/core/flow/onClickButtonFree.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "scenes/common/UiParts.hpp"

namespace paw::test {
namespace {

struct SceneButtons : StartupFixture {
    SceneTransitions* transitions = nullptr;
    // Stays at -1 until the Memories scene is built, so a load that never happened cannot pass for
    // intent 0.
    int intentSeenByMemories = -1;

    void SetUp() override {
        StartupFixture::SetUp();
        world().registerScene(std::string(sceneNames::Memories), [this](engine::World&) {
            intentSeenByMemories = BetweenScenesSave::Instance()->sceneIntentInt;
        });
        // The home has to be reached first: an object created in an earlier scene would go away
        // with that scene.
        reachHome();
        transitions = &world().createObject("SceneTransitions").addComponent<SceneTransitions>();
    }
    // The flag is static and outlives the test, so it is cleared here, even when an assertion
    // ended the test early.
    void TearDown() override { DogPlayLogic::tutorialRunning = false; }

    const std::vector<std::string>& openedLinks() { return game.deviceInfo().openedLinks(); }
};

TEST_F(SceneButtons, TheMemoriesFromTheDailyListPlayTheirEntranceButNotDuringTheTutorial) {
    // While the tutorial runs the call does nothing at all: no overlay comes up and the intent
    // stays 0. The same call without the tutorial reaches Memories with intent 1.
    DogPlayLogic::tutorialRunning = true;
    transitions->goToMemoriesFromDailyActivities();
    EXPECT_FALSE(overlay().activeSelf());
    EXPECT_EQ(BetweenScenesSave::Instance()->sceneIntentInt, 0);

    DogPlayLogic::tutorialRunning = false;
    transitions->goToMemoriesFromDailyActivities();
    landIn(sceneNames::Memories);
    EXPECT_EQ(intentSeenByMemories, 1);
}

TEST_F(SceneButtons, BackFromTheArenaTheScreenTurnsToLandscapeAndTheHomeFollows) {
    // Switched on first, so that finding it off later shows that the transition did it.
    engine::Screen::setAutorotateToPortrait(true);
    const double asked = now();
    transitions->niceOrientationTransition();
    runUntil([this] { return overlay().activeSelf(); }, 2);
    EXPECT_NEAR(now() - asked, 0.8, kSlack);
    EXPECT_FALSE(engine::Screen::autorotateToPortrait());
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The second load, because reaching the home in SetUp was the first. It comes one load delay
    // after the overlay, which itself came 0.8 s after the call.
    runUntil([this] { return loadsOf(sceneNames::MainActivity) == 2; }, 2);
    EXPECT_NEAR(now() - asked, 0.8 + GameManager::loadDelay, kSlack);
}

TEST_F(SceneButtons, TheWebSiteButtonOpensOnlyAWebLinkFromTheSaveFile) {
    auto& button = world().createObject("SiteButton").addComponent<onClickButtonFree>();
    const struct {
        const char* saved;
        std::string_view opened;
    } cases[] = {
        {"", webLinks::makerSite},
        {"https://friends.example/pawville", "https://friends.example/pawville"},
        {"http://friends.example", "http://friends.example"},
        {"javascript:alert(1)", webLinks::makerSite},
        {"file:///etc/passwd", webLinks::makerSite},
        {"intent://settings", webLinks::makerSite},
        {"https://", webLinks::makerSite},
    };
    for (const auto& c : cases) {
        // The button is made once and the address changes before each click, so the handler has to
        // read it at the time of the click.
        ReturnInfo::Instance()->saveServerUrl(c.saved);
        button.onClickOpenUrl();
        // Ends the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(openedLinks().empty()) << c.saved;
        EXPECT_EQ(openedLinks().back(), c.opened) << c.saved;
    }
    EXPECT_EQ(openedLinks().size(), std::size(cases)) << "one link a click";
}

TEST_F(SceneButtons, OfflineTheWebSiteButtonShowsItsNoticeAndTheVideoLinkOpensAllTheSame) {
    auto& button = world().createObject("SiteButton").addComponent<onClickButtonFree>();
    engine::GameObject& notice = world().createObject("Offline");
    // Hidden first, so that seeing it active later is the work of the click.
    notice.setActive(false);
    button.noInternet = &notice;
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    button.onClickOpenUrl();
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_TRUE(openedLinks().empty());

    // This handler does not look at the connection. Its link is the only one in the list, since
    // the offline click above opened none.
    world().createObject("InfoButton").addComponent<moreInfoUrlOpen>().onClickOpenUrlInfo();
    EXPECT_EQ(openedLinks(), std::vector<std::string>{std::string(webLinks::infoVideo)});
}

TEST_F(SceneButtons, TheHomesNoInternetSignSpeaksTheLanguageInForce) {
    // The language is saved and then read back before the sign opens, so the sign finds French in
    // force.
    ReturnInfo::Instance()->saveDefaultLanguage("FRANCE");
    ReturnInfo::Instance()->returnLanguage();
    engine::GameObject& sign = world().find("noInternetFind")->child(0);
    sign.setActive(true);
    // The texts are compared after a frame, which gives the newly shown sign a step to fill them
    // in.
    game.frame();
    const LanguageChangeClass& texts = *ReturnInfo::Instance()->languagechangeclass;
    EXPECT_EQ(sign.child(0).getComponent<engine::Text>()->text(), texts.nointernetConnection("FRANCE"));
    EXPECT_EQ(sign.child(1).getComponent<engine::Text>()->text(),
              texts.nointernetConnectionMainText("FRANCE"));
}

TEST_F(SceneButtons, APetVideoCoverRevealsTheVideoOrShowsTheErrorInTheLanguageInForce) {
    onStartVideoShow* show = nullptr;
    engine::Image* image = nullptr;
    engine::Animator* reveal = nullptr;
    {
        // The cover and everything it refers to are built in one scope. The check right after it
        // runs without a frame in between, so the cover must be drawn by the time the scope
        // closes.
        engine::World::BuildScope build(world());
        engine::GameObject& cover = world().createUIObject("Cover");
        image = &cover.addComponent<engine::Image>();
        // The image and the fade start disabled, and the video and the window below start
        // inactive, so each later check sees a real change.
        image->setEnabled(false);
        reveal = &scenes::ui::withFade(cover, 0.5f, false);
        reveal->setEnabled(false);
        show = &cover.addComponent<onStartVideoShow>();
        engine::GameObject& video = world().createObject("Video");
        engine::GameObject& popUp = world().createObject("PopUp");
        video.setActive(false);
        popUp.setActive(false);
        show->backgroundMeshVideo = &video;
        show->popUpWindow = &popUp;
        show->setText = &world().createUIObject("ErrorText", &popUp.transform()).addComponent<engine::Text>();
    }
    EXPECT_TRUE(image->enabled()) << "covered from the start";

    show->transitionOnVideoPrepared();
    EXPECT_TRUE(show->backgroundMeshVideo->activeSelf());
    EXPECT_TRUE(reveal->enabled());

    // Set straight on the static field without saving, so the error text has to follow the
    // language in force and not the saved one.
    ReturnInfo::getLanguageInfo = "GERMAN";
    show->onVideoErrorShowMessage();
    EXPECT_TRUE(show->popUpWindow->activeSelf());
    EXPECT_EQ(show->setText->text(), ReturnInfo::Instance()->languagechangeclass->doggoError("GERMAN"));
}

} // namespace
} // namespace paw::test
