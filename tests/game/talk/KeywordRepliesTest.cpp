/*
 * Sends typed and heard sentences through the pet's keyword rules and checks the reply in the
 * cloud, the secret marked as found, and side effects such as the heart and the hint. Typed text
 * enters by textFromWriteReact and heard text by dogReactsToTalk, with onResultIs telling whether
 * the result is final. After a sentence, hashit says whether a rule matched, and final misses add
 * up in countyHint. These three are static and shared by all tests, so the helpers and the fixture
 * set the ones that a test depends on.
 */
#include "tests/game/talk/TalkFixture.hpp"
#include "tests/platform/speech/SpokenSet.hpp"

#include "engine/math/Utf8.hpp"
#include "game/care/progress/loveYouClickLogic.hpp"
#include "game/rewards/SecretsLogic.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/talk/sayThisTxt.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"

namespace paw::test {
namespace {

// The keyword replies on an English pet: the heart, the secrets banner and the hint as the home has them.
struct KeywordReplies : TalkFixture {
    loveYouClickLogic* heart = nullptr;

    void SetUp() override {
        player(17);
        build();
        engine::GameObject& root = talk->gameObject();
        engine::GameObject& heartObject = game.world().createUIObject("HeartXp_NOFF", &root.transform());
        heart = &heartObject.addComponent<loveYouClickLogic>();
        // The heart, the hint and the statistics all start hidden, so that an active one was shown
        // by a reply.
        heartObject.setActive(false);
        talk->loveYouCall = heart;
        talk->secretsLogic =
            &game.world().createObject("secrets", &root.transform()).addComponent<SecretsLogic>();
        talk->hintShow = &game.world().createUIObject("hint", &root.transform());
        talk->hintShow->setActive(false);
        talk->statisticsInfo = &game.world().createUIObject("statInfo_NOFF", &root.transform());
        talk->statisticsInfo->setActive(false);
        // Static, so misses from an earlier test would otherwise bring the third-miss reply too
        // soon.
        SpeechRecognizerVexa::countyHint = 0;
        ready();
    }
    void typed(const std::string& sentence) {
        // A typed sentence is complete, so it is marked as a final result.
        DogReactsToTalk::onResultIs = true;
        talk->textFromWriteReact(sentence);
        game.advance(0.5);
    }
    void heard(const std::string& sentence, bool final) {
        DogReactsToTalk::onResultIs = final;
        talk->dogReactsToTalk(sentence);
        game.advance(0.5);
    }
    // A secret that was never written reads as 0, not found.
    bool secret(int n) { return game.preferences().getInt("secretA" + std::to_string(n), 0) == 1; }
};

TEST_F(KeywordReplies, ILoveYouGivesTheSecretAndTheHeartOnceThenTheSnackLine) {
    typed("I love you");
    EXPECT_TRUE(isLineOf("loveyoutoo", cloud())) << cloud();
    EXPECT_TRUE(secret(1));
    EXPECT_TRUE(heart->gameObject().activeSelf());
    EXPECT_EQ(heart->setGive, loveYouClickLogic::loveGive);
    EXPECT_EQ(game.saveFile().loadInt("secretCount"), 1);

    // Hidden by hand, so that a second gift would be noticed.
    heart->gameObject().setActive(false);
    typed("I love you");
    EXPECT_TRUE(isLineOf("lovesnackneed", cloud())) << cloud();
    EXPECT_FALSE(heart->gameObject().activeSelf());
    EXPECT_FALSE(talk->isInvoking("WhineSystem"));
    // Found once, counted once.
    EXPECT_EQ(game.saveFile().loadInt("secretCount"), 1);
}

TEST_F(KeywordReplies, EachSentenceFindsItsRuleAndSecret) {
    struct Case {
        const char* sentence;
        const char* reply; // the getter of the reply line, or the line itself
        int secret;
    } cases[] = {
        {"do you love me", "dogloveu", 9},
        {"sit", "OK :)", 5},
        // A word ending with the keyword matches it.
        {"visit the vet", "OK :)", 5},
        {"shake hands", "OK :)", 2},
        {"is the earth flat", "flatearth", 22},
        {"what is love", "whatislove", 18},
        {"what is the meaning of life", "meaningoflifedog", 6},
        {"hello", "hellohi", 41},
        {"how are you", "howareyou", 7},
    };
    for (const Case& c : cases) {
        typed(c.sentence);
        // Some rows name a getter that can give several lines, others the exact text, so either
        // match is accepted.
        EXPECT_TRUE(cloud() == c.reply || isLineOf(c.reply, cloud())) << c.sentence << ": " << cloud();
        EXPECT_TRUE(secret(c.secret)) << c.sentence;
        EXPECT_TRUE(DogReactsToTalk::hashit) << c.sentence;
    }
    EXPECT_TRUE(talk->statisticsInfo->activeSelf());
}

TEST_F(KeywordReplies, WhoCanSitIsNoCommand) {
    // Ends in the same keyword as the command "sit", yet the question must neither be obeyed nor
    // unlock secret 5.
    typed("who can sit");
    EXPECT_NE(cloud(), "OK :)");
    EXPECT_FALSE(secret(5));
}

TEST_F(KeywordReplies, AFinalSpellSpellsTheWord) {
    heard("spell dog", true);
    // Three spaces, then each letter followed by a space, then three more spaces and the whole
    // word. That makes four spaces between the last letter and the word.
    EXPECT_EQ(cloud(), "   d o g    dog");
    EXPECT_TRUE(talk->isInvoking("resetWhineSystem"));
    EXPECT_FALSE(talk->isInvoking("WhineSystem"));
    // A partial result never spells.
    heard("spell cat", false);
    // The cloud still holds the earlier word, so the partial result put nothing in its place.
    EXPECT_EQ(cloud(), "   d o g    dog");
}

TEST_F(KeywordReplies, SpellingGoesByCharacter) {
    const struct {
        std::string said, line;
    } cases[] = {
        {"spell Bär", "   b ä r    bär"},
        {"spell café", "   c a f é    café"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        heard(c.said, true);
        EXPECT_EQ(cloud(), c.line);
        // Both accented letters take two bytes in UTF-8; a space put between them would leave
        // broken text.
        EXPECT_EQ(engine::validUtf8(cloud()), cloud());
    }
}

TEST_F(KeywordReplies, ThePlayersWordsComingBackNeverStyleTheCloud) {
    heard("repeat <b>bold</b>", true);
    EXPECT_EQ(cloud().find("<b>"), std::string::npos);
    // Only the tag may go; the player's word itself has to stay.
    EXPECT_NE(cloud().find("bold"), std::string::npos);
}

// The spoken set's ordinary sentences must be misses typed too, or a heard keyword would be right.
TEST_F(KeywordReplies, TheOrdinarySentencesHoldNoKeyword) {
    for (const std::string& sentence : ordinarySentences()) {
        typed(sentence);
        // Both lines count as a miss, since every third miss gets the second one instead of the
        // first.
        EXPECT_TRUE(isLineOf("gvoiceunderstand", cloud()) || isLineOf("iLikeYourVoiceMaster", cloud()))
            << sentence << ": " << cloud();
    }
}

TEST_F(KeywordReplies, TheThirdMissLikesTheVoiceAndShowsTheHint) {
    // The key belongs to the current breed, so it is built from getBreed and not from a fixed
    // name.
    const std::string key = keys::forBreed("talkwithyourpetch", ReturnInfo::getBreed);
    for (int miss = 1; miss <= 2; ++miss) {
        heard("purple elephants", true);
        EXPECT_TRUE(isLineOf("gvoiceunderstand", cloud())) << miss;
        EXPECT_FALSE(talk->hintShow->activeSelf()) << miss;
    }
    EXPECT_EQ(game.preferences().getInt(key, 0), 0);
    heard("purple elephants", true);
    EXPECT_TRUE(isLineOf("iLikeYourVoiceMaster", cloud())) << cloud();
    EXPECT_TRUE(talk->hintShow->activeSelf());
    // The count starts over once the hint is shown, so the next hint takes three more misses.
    EXPECT_EQ(SpeechRecognizerVexa::countyHint, 0);
    EXPECT_EQ(game.preferences().getInt(key, 0), 1);
}

TEST_F(KeywordReplies, AnUnmatchedPartialSaysNothingButCountsForTheTalkTask) {
    hub().dailyActivitesNew.clear();
    hub().dailyBonusHolderOneDay = {3, 4};
    heard("purple elephants", false);
    EXPECT_FALSE(DogReactsToTalk::hashit);
    EXPECT_FALSE(isLineOf("gvoiceunderstand", cloud())) << cloud();
    EXPECT_EQ(SpeechRecognizerVexa::countyHint, 0);
    // Number 3 is taken off the day's list although no rule matched; 4 stays.
    EXPECT_EQ(hub().dailyBonusHolderOneDay, (ReturnInfo::IntList{4}));
}

TEST_F(KeywordReplies, TheAccessCodeIsOffWhenEmpty) {
    // Not zero, so that the reset to 0 at the end can be seen.
    game.saveFile().saveInt("fortuneQreset", 5);
    const std::string saved = DogReactsToTalk::debugAccessCode;
    // An empty text is found in any sentence, so without a special case every sentence would
    // match.
    DogReactsToTalk::debugAccessCode.clear();
    heard("purple elephants", false);
    EXPECT_FALSE(DogReactsToTalk::hashit);
    DogReactsToTalk::debugAccessCode = "47quartz52";
    heard("code 47quartz52 please", false);
    // The code is static, so it is put back before other tests run.
    DogReactsToTalk::debugAccessCode = saved;
    EXPECT_TRUE(DogReactsToTalk::hashit);
    EXPECT_EQ(game.saveFile().loadInt("fortuneQreset"), 0);
}

TEST_F(KeywordReplies, ReplayingASecretAnswersWithoutUnlockingTwice) {
    talk->callSecretsShow(22);
    game.advance(0.5);
    // The replay has its own answer: typed as "is the earth flat", secret 22 replies with the
    // flatearth line instead.
    EXPECT_TRUE(isLineOf("favoritesong", cloud())) << cloud();
    EXPECT_TRUE(secret(22));
    // A command replay obeys silently.
    const std::string before = cloud();
    talk->callSecretsShow(2);
    game.advance(0.5);
    EXPECT_EQ(cloud(), before);
    EXPECT_TRUE(secret(2));
    talk->callSecretsShow(25);
    // A replay does not mark every number: 22 and 2 are now found, 25 is not.
    EXPECT_FALSE(secret(25));
}

TEST_F(KeywordReplies, TheHintOffersItsThreeSentencesInTurn) {
    engine::GameObject& panel = game.world().createUIObject("hintPanel", &talk->gameObject().transform());
    // Hidden before the component is added, so that its two text fields are set by the time it is
    // first shown.
    panel.setActive(false);
    auto& hint = panel.addComponent<sayThisTxt>();
    const auto text = [&](const char* name) {
        return &game.world().createUIObject(name, &panel.transform()).addComponent<engine::Text>();
    };
    hint.trySayingTxt = text("trySayingTxt");
    hint.wordTxt = text("wordTxt");
    const LanguageClassExtra& extra = *hub().languageClassExtra;
    // Each showing moves one sentence on, and the fourth wraps round to the first. The panel has
    // to be hidden in between, because the change comes with being shown.
    for (int showing : {1, 2, 3, 1}) {
        panel.setActive(true);
        EXPECT_EQ(hint.trySayingTxt->text(), std::string(extra.trySayingHint("USA")));
        EXPECT_EQ(hint.wordTxt->text(), std::string(extra.trySayingHintWORD("USA", showing))) << showing;
        panel.setActive(false);
    }
}

} // namespace
} // namespace paw::test
