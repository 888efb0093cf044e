/*
 * Tries the guide's small pieces one by one on the fixture's running game: the help panel, the
 * typewriter, the match talk, the daily button, the vehicle skip and the feature prompt. Most
 * tests put the component on an object of their own, fill its public fields by hand, then step
 * frames or seconds and read the result back. ReturnInfo and BetweenScenesSave are shared by test
 * and component, so a value has to be written there before the call or activation that reads it.
 */
#include "tests/game/guide/GuideFixture.hpp"

#include "engine/ui/Image.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/guide/help/HelpSystem.hpp"
#include "game/guide/help/featureTryLogic.hpp"
#include "game/guide/help/skipBtnLogicMorT.hpp"
#include "game/guide/talkers/ZaruTalksMatchy.hpp"
#include "game/guide/talkers/zaruDailyLogic.hpp"
#include "game/guide/zaru/typeWriter.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <set>

namespace paw::test {

namespace {
// Expected texts come from the game's own table, so the tests hold which entry is chosen, not its
// wording. The pointers are followed unchecked, so call it only once the fixture is set up.
const LanguageClassExtra& extraTexts() {
    return *ReturnInfo::Instance()->languageClassExtra;
}
} // namespace

TEST_F(GuideFixture, HelpWithTheLightOffAsksForTheLight) {
    auto& help = *world().findObjectOfType<SwitchHousesLogic>()->helpSystem->getComponent<HelpSystem>();
    const std::string lang = ReturnInfo::Instance()->returnLanguage();
    // The same request, showHelp(1), has to give entry 7 with the light off and entry 1 with it
    // on.
    info().setLight(0);
    help.showHelp(1);
    EXPECT_EQ(help.textHelp->text(), extraTexts().petHelpSystem(lang, 7));
    info().setLight(1);
    // The panel is still up from the first call, so this also holds that a second call replaces
    // the text.
    help.showHelp(1);
    EXPECT_EQ(help.textHelp->text(), extraTexts().petHelpSystem(lang, 1));
    EXPECT_TRUE(help.gameObject().activeSelf());
}

TEST_F(GuideFixture, TheTypewriterAddsOneCharacterAFrameTheRestInvisible) {
    engine::GameObject& field = world().createUIObject("typed");
    field.addComponent<engine::Text>();
    auto& writer = field.addComponent<typeWriter>();
    engine::GameObject& next = world().createUIObject("next");
    // Hidden first, so finding it active at the end shows that the writer turned it on.
    next.setActive(false);
    writer.nextBtn = &next;
    game.frame();
    // At 0.001 s a character the delay is over before the next frame, so the frame sets the pace:
    // one character each.
    writer.startWriting("Hello", 0.001f, true, true);
    game.frame();
    // The whole word is in the field from the first frame; the part not yet typed sits in a colour
    // tag whose alpha is 00.
    EXPECT_EQ(writer.uiText->text(), "H<color=#00000000>ello</color>")
        << "frames are longer than a character";
    game.frame();
    EXPECT_EQ(writer.uiText->text(), "He<color=#00000000>llo</color>");
    // Two of the five characters are out, so three more frames finish the word, and the colour tag
    // goes with the last one.
    for (int i = 0; i < 3; ++i)
        game.frame();
    EXPECT_EQ(writer.uiText->text(), "Hello");
    EXPECT_TRUE(writer.finished);
    EXPECT_TRUE(next.activeSelf()) << "the next button follows the last character";
    // An empty text has no character to wait for: the same writer must finish within a frame and
    // clear the "Hello" left in the field.
    writer.startWriting("", 0.001f, false, false);
    game.frame();
    EXPECT_TRUE(writer.finished);
    EXPECT_EQ(writer.uiText->text(), "");
}

TEST_F(GuideFixture, MatchTalkGoesRoundFromARandomStart) {
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before the talk exists, since its starting line is drawn by the end of its first
        // frame. Fixed seeds give the same draws on every run.
        engine::Random::seed(seed);
        auto& talk = world().createObject("matchZaru").addComponent<ZaruTalksMatchy>();
        talk.setZaruSaying = &talk.gameObject().addComponent<engine::Text>();
        game.frame();
        firsts.insert(talk.countIt);
        ASSERT_GE(talk.countIt, 1);
        ASSERT_LE(talk.countIt, 3);
        const int first = talk.countIt;
        // Eight seconds hold exactly one turn of the round. The next line wraps within 1 to 3: 1
        // gives 2, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
        game.advance(8);
        EXPECT_EQ(talk.countIt, first % 3 + 1);
        EXPECT_EQ(talk.setZaruSaying->text(),
                  extraTexts().zaruMatchyTalk(ReturnInfo::getLanguageInfo, talk.countIt));
        talk.zaruTutorialSay(4);
        game.advance(16);
        EXPECT_EQ(talk.setZaruSaying->text(), extraTexts().zaruMatchyTalk(ReturnInfo::getLanguageInfo, 4))
            << "the intro stops the round";
        world().destroy(talk.gameObject());
    }
    // Starts are held to 1 to 3 above, so three different ones mean that each came up among the
    // twelve seeds.
    EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(GuideFixture, TheDailyButtonPressedTwiceOpensTheWindowOnce) {
    auto& daily = world().createObject("zaruDaily").addComponent<zaruDailyLogic>();
    engine::GameObject& window = world().createObject("dailyWindow");
    window.setActive(false);
    daily.dailyActivites = &window;
    int opened = 0;
    // Counts how often the window becomes active, which its final state alone can't tell. It
    // writes through a pointer to the test's local, so it has to be set before the window opens.
    struct Counter : engine::Component {
        int* opened = nullptr;
        void onEnable() override { ++*opened; }
    };
    window.addComponent<Counter>().opened = &opened;
    daily.callOnCLick();
    // The second press comes 0.1 s after the first; the full second that follows gives both time
    // to act.
    game.advance(0.1);
    daily.callOnCLick();
    game.advance(1);
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(opened, 1);
    daily.callOnCLick();
    game.advance(1);
    EXPECT_EQ(opened, 1) << "already shown";
}

TEST_F(GuideFixture, TheVehicleSkipLeadsToTheTutorialThenEndsIt) {
    auto& skip = world().createObject("skipMorT").addComponent<skipBtnLogicMorT>();
    BetweenScenesSave& carried = *BetweenScenesSave::Instance();
    // Both 0 and 1 lead to 2, then 3, where it stays. The state is in BetweenScenesSave, not in
    // the button, so one button serves both rounds.
    for (int start : {0, 1}) {
        carried.startMorT = start;
        skip.onClickButtonSkip();
        EXPECT_EQ(carried.startMorT, 2) << start;
        skip.onClickButtonSkip();
        EXPECT_EQ(carried.startMorT, 3);
        skip.onClickButtonSkip();
        EXPECT_EQ(carried.startMorT, 3) << "a third press does nothing";
    }
}

TEST_F(GuideFixture, AFeatureWithoutItsOwnPictureShowsTheBone) {
    struct Case {
        int feature;
        const char* picture;
    };
    // Features 14 and 9 both show the bone; the other four have a picture of their own.
    for (Case c : {Case{4, "TranslatorBtn"}, Case{7, "parrotIcon"}, Case{10, "fortuneicon"},
                   Case{14, "bonedog"}, Case{18, "cattoyicon"}, Case{9, "bonedog"}}) {
        // The number and the image field have to be in place before the prompt is activated,
        // because the picture is expected as soon as setActive(true) returns. That is why the
        // prompt is built inactive.
        BetweenScenesSave::Instance()->newFeatureToTry = c.feature;
        engine::GameObject& prompt = world().createUIObject("tryFeature");
        prompt.setActive(false);
        auto& logic = prompt.addComponent<featureTryLogic>();
        logic.featureImage =
            &world().createUIObject("picture", &prompt.transform()).addComponent<engine::Image>();
        prompt.setActive(true);
        EXPECT_EQ(logic.featureImage->sprite(), c.picture) << c.feature;
        logic.onClickTryFeature();
        // Trying the feature uses up the pending number, so 0 stands for none waiting.
        EXPECT_EQ(BetweenScenesSave::Instance()->newFeatureToTry, 0);
        world().destroy(prompt);
        game.frame();
    }
}

} // namespace paw::test
