/*
 * Asks the pet for its fortune by direct call, by typing, by voice and through the ball, and
 * checks what is said and saved. A question is compared with the stored ones: a close match
 * repeats the old answer, anything else is stored under the next number. The save holds the count
 * in fortuneInt, the texts in numbered fortuneQ and fortuneA entries, and the spoken questions
 * used up in fortuneQreset. The fixture connects recognizer, ball and talk by hand before it calls
 * ready.
 */
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/talk/FortuneLogic.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw::test {
namespace {

struct FortuneTeller : TalkFixture {
    SpeechRecognizerVexa* vexa = nullptr;
    FortuneLogic* ball = nullptr;
    engine::GameObject* offlineNotice = nullptr;

    void SetUp() override {
        player(17);
        build();
        engine::GameObject& root = talk->gameObject();
        vexa = &root.addComponent<SpeechRecognizerVexa>();
        vexa->dogReactsScript = talk;
        vexa->speakerCrossPlatformS = speaker;
        ball = &game.world().createObject("ball", &root.transform()).addComponent<FortuneLogic>();
        ball->dogReactsToTalk = talk;
        ball->jumpAnimator = &ball->gameObject().addComponent<engine::Animator>(
            engine::AnimatorController::Builder().state("idle", 1, true).build());
        engine::GameObject& holder =
            game.world().createObject(std::string(sceneObjects::noInternetFind), &root.transform());
        offlineNotice = &game.world().createObject("noInternet_NOFF", &holder.transform());
        // Hidden at the start, so that finding it active proves the ball showed it.
        offlineNotice->setActive(false);
        ready();
    }
    std::string said() {
        // Moves the clock by half a second on each call; to look at the same line again, read
        // cloud() instead.
        game.advance(0.5);
        return cloud();
    }
    const LanguageChangeClass& texts() { return *hub().languagechangeclass; }
    // The already-told line with the stored answer right behind it.
    bool repeats(const std::string& line, const std::string& answer) {
        // Testing the ending first keeps the subtraction from going below zero. What is left after
        // cutting the answer off has to be one of the already-told lines.
        return line.ends_with(answer) &&
               isLineOf("odgovornaVprasanjeAlreadyToldYou", line.substr(0, line.size() - answer.size()));
    }
    void store(const std::string& question, const std::string& answer) {
        // Numbers start at 1: with nothing saved the count reads 0 and the pair goes to fortuneQ1
        // and fortuneA1.
        const int n = game.saveFile().loadInt("fortuneInt") + 1;
        game.saveFile().saveInt("fortuneInt", n);
        ReturnInfo::saveQuestionAndAnswer(n, question, answer);
    }
};

TEST_F(FortuneTeller, TheFirstQuestionIsStoredInLowerCaseAndAnsweredPlainly) {
    talk->fortuneTellAnswer("Will I Be Rich");
    const std::string answer = said();
    EXPECT_EQ(game.saveFile().loadInt("fortuneInt"), 1);
    EXPECT_EQ(game.saveFile().loadString("fortuneQ1"), "will i be rich");
    EXPECT_EQ(game.saveFile().loadString("fortuneA1"), answer);
    EXPECT_FALSE(ReturnInfo::hit);
}

TEST_F(FortuneTeller, ACloseQuestionRepeatsTheLatestSimilarAnswer) {
    store("will i be rich?", "first answer");
    // One missing character out of 15 gives 14/15, about 0.93, which is close enough to repeat.
    talk->fortuneTellAnswer("will i be rich");
    EXPECT_TRUE(repeats(said(), "first answer")) << cloud();
    // The most recent similar one wins.
    store("will i be rich!", "second answer");
    // Both stored questions are equally close, one character away, so only their order can decide.
    // The capitals have to be lowered first, or nearly every letter would count as different.
    talk->fortuneTellAnswer("WILL I BE RICH");
    EXPECT_TRUE(repeats(said(), "second answer")) << cloud();
    EXPECT_EQ(game.saveFile().loadInt("fortuneInt"), 2);
}

TEST_F(FortuneTeller, TheQuestionsReadOnceFollowWhatIsSavedAndCleaned) {
    store("will i be rich", "rich");
    talk->fortuneTellAnswer("will i be rich");
    EXPECT_TRUE(repeats(said(), "rich")) << cloud();
    // Rewritten under its number, the old text no longer matches and the new one does.
    ReturnInfo::saveQuestionAndAnswer(1, "will it rain", "rain");
    talk->fortuneTellAnswer("will it rain");
    EXPECT_TRUE(repeats(said(), "rain")) << cloud();
    // Cleaned away, the same question is a new one.
    game.saveFile().saveInt("firstFortune", 0);
    // Runs only while firstFortune is 0, hence the reset above.
    ReturnInfo::deleteOnFirstRunFortune();
    talk->fortuneTellAnswer("will it rain");
    said();
    EXPECT_FALSE(ReturnInfo::hit);
    // The cleaning leaves the count at 1, so the question asked anew gets number 2.
    EXPECT_EQ(game.saveFile().loadString("fortuneQ2"), "will it rain");
}

TEST_F(FortuneTeller, SimilarityIsOneMinusTheEditDistanceOverTheLongerLength) {
    EXPECT_NEAR(ReturnInfo::getActualValue("will i be rich?", "will i be rich"), 14.0f / 15, 1e-6);
    // Two changed letters out of ten: 1 - 2/10 = 0.8.
    EXPECT_FLOAT_EQ(ReturnInfo::getActualValue("abcdefghij", "abcdefghxy"), 0.8f);
    EXPECT_EQ(ReturnInfo::getActualValue("", "abc"), 0);
    EXPECT_EQ(ReturnInfo::getActualValue("same", "same"), 1);
    // Counted in 16-bit units: an umlaut is one.
    EXPECT_EQ(ReturnInfo::ComputeLevenshteinDistance("grün", "grun"), 1);
    // One change over four units gives 1 - 1/4. Counted in UTF-8 bytes the umlaut would take two,
    // and the result would be 0.6.
    EXPECT_FLOAT_EQ(ReturnInfo::getActualValue("grün", "grun"), 0.75f);
}

TEST_F(FortuneTeller, ExactlyPointEightIsANewQuestion) {
    // These two texts are exactly 0.8 alike, and a repeat needs more than that.
    store("abcdefghij", "old");
    talk->fortuneTellAnswer("abcdefghxy");
    said();
    EXPECT_FALSE(ReturnInfo::hit);
    EXPECT_EQ(game.saveFile().loadInt("fortuneInt"), 2);
}

TEST_F(FortuneTeller, TheSeventhSpokenQuestionIsTooManyButATypedOneIsAnswered) {
    const std::string tired(texts().fortuneneedSnacks("USA"));
    for (int q = 1; q <= 6; ++q) {
        vexa->onClickLogicFortune("question " + std::to_string(q));
        // The questions differ in one digit and may count as repeats of each other; what matters
        // is that the pet is not tired yet.
        EXPECT_NE(said(), tired) << q;
    }
    vexa->onClickLogicFortune("question seven");
    EXPECT_EQ(said(), tired);
    EXPECT_EQ(game.saveFile().loadInt("fortuneQreset"), 7);
    talk->textFromWriteFortune("a typed question");
    EXPECT_NE(said(), tired);
    // Typing does not add to the count, so it stays at 7.
    EXPECT_EQ(game.saveFile().loadInt("fortuneQreset"), 7);
    // The ball itself is tired now, without listening.
    ball->onClickLogic();
    EXPECT_EQ(said(), tired);
}

TEST_F(FortuneTeller, OfflineTheBallOnlyShowsTheNotice) {
    game.deviceInfo().setInternetReachability(platform::InternetReachability::NotReachable);
    ball->onClickLogic();
    EXPECT_TRUE(offlineNotice->activeSelf());
    // A tap without a connection uses up no question.
    EXPECT_EQ(game.saveFile().loadInt("fortuneQreset"), 0);
}

TEST_F(FortuneTeller, TheFirstRunCleansTheOldFixedSlotsOnce) {
    game.saveFile().saveInt("firstFortune", 0);
    game.saveFile().saveString("fortuneQ1", "old");
    // No question has been counted here, so the cleaning has to go through fixed numbers and not
    // up to fortuneInt.
    game.saveFile().saveString("fortuneA64", "old");
    ReturnInfo::deleteOnFirstRunFortune();
    EXPECT_FALSE(game.saveFile().exists("fortuneQ1"));
    EXPECT_FALSE(game.saveFile().exists("fortuneA64"));
    game.saveFile().saveString("fortuneQ1", "new");
    ReturnInfo::deleteOnFirstRunFortune();
    EXPECT_TRUE(game.saveFile().exists("fortuneQ1"));
}

} // namespace
} // namespace paw::test
