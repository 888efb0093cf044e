/*
 * Takes the talk button through whole turns in the home, with a scripted recogniser in place of a
 * microphone. press() begins or ends a turn, hear() feeds in a recogniser event, and each runs one
 * frame so that the game reacts before the checks. The tests follow the master volume, the pet's
 * cloud and the saved values through replies, errors, a busy pet, a missing permission and the
 * fortune ball. NoRecognizer takes the recogniser away to reach the typed box.
 */
#include "tests/game/core/flow/StartupFixture.hpp"
#include "tests/game/talk/TalkFixture.hpp"

#include "engine/objects/Transform.hpp"
#include "game/ads/device/AndroidPermissions.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/FortuneLogic.hpp"
#include "game/talk/SpeakLogic.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/talk/WriteTextLogic.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioMixer.hpp"

#include <algorithm>

namespace paw::test {
namespace {

using Kind = platform::SpeechEvent::Kind;

// A returning English player in the home, talking through the scripted recogniser.
struct TalkTurn : StartupFixture {
    void SetUp() override {
        StartupFixture::SetUp();
        // A static count that would otherwise carry over from an earlier test; the typed box test
        // expects it to go from 0 to 1 and 2.
        SpeechRecognizerVexa::countyHint = 0;
    }
    void home() {
        reachHome(17);
        game.advance(1);
        DogPlayLogic::isMain = true;
        // A press is refused while the pet is busy, so each test first makes sure that it is not.
        ASSERT_TRUE(pet().isInMainLoop());
    }
    DogPlayLogic& pet() { return *hub().dogPlayLogicS; }
    MainButtonsLogic& hub() { return *world().findObjectOfType<MainButtonsLogic>(); }
    SpeechRecognizerVexa& vexa() { return *world().findObjectOfType<SpeechRecognizerVexa>(); }
    SpeakLogic& speak() { return *world().findObjectOfType<SpeakLogic>(); }
    platform::ScriptedSpeechRecognizer& mic() { return game.recognizer(); }
    // A missing parameter reads as 1, so the checks for a restored volume of 0 fail on it.
    float volume() {
        return game.device().audio->mixer().parameter(platform::AudioMixer::kMasterVolume).value_or(1);
    }
    std::string cloud() { return game.text("DogSayText"); }
    void press() {
        speak().onClickListen();
        game.frame();
    }
    void hear(Kind kind, std::string text = {}) {
        mic().hear(kind, std::move(text));
        game.frame();
    }
    // One event per frame, so typed characters arrive singly and in order.
    void input(engine::InputEvent::Kind kind, std::string key) {
        engine::InputEvent e;
        e.kind = kind;
        e.key = std::move(key);
        game.world().input().push(std::move(e));
        game.frame();
    }
    // An object that is not found counts as not shown.
    bool shown(std::string_view name) {
        engine::GameObject* o = world().find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(TalkTurn, EveryLanguageCodeHasItsLocale) {
    // The last pair is a code the game does not know; it falls back to en-US.
    for (auto [code, locale] : {std::pair{"USA", "en-US"},
                                {"GERMAN", "de-DE"},
                                {"FRANCE", "fr-FR"},
                                {"MEXICO", "es_ES"},
                                {"XX", "en-US"}})
        EXPECT_EQ(SpeechRecognizerVexa::detectionLanguage(code), locale) << code;
}

TEST_F(TalkTurn, APressSilencesTheGameAndAKeywordInAPartialRepliesAndEndsTheTurn) {
    home();
    EXPECT_EQ(mic().detectionLanguage(), "en-US");
    press();
    EXPECT_EQ(mic().starts, 1);
    EXPECT_TRUE(mic().isRecording());
    EXPECT_EQ(volume(), SpeechRecognizerVexa::listeningDb);
    // The first press also shows how to talk.
    EXPECT_TRUE(shown("howToTalk_NOFF"));
    // The keyword in a partial result is enough: the microphone is off before any final result
    // arrives.
    hear(Kind::partialResult, "hello");
    EXPECT_FALSE(mic().isRecording());
    EXPECT_EQ(volume(), 0);
    // This result comes after the turn has ended and must not replace the greeting in the cloud.
    hear(Kind::finalResult, "hello there my friend");
    game.advance(0.5);
    EXPECT_TRUE(isLineOf("hellohi", cloud())) << cloud();
}

TEST_F(TalkTurn, EveryWayOutOfATurnGivesTheVolumeBack) {
    home();
    const auto listenThen = [&](auto end) {
        // A press during a recording ends it, so a turn left open is closed first and the next
        // press surely starts a new one.
        if (mic().isRecording()) press();
        press();
        // The volume must be down first, or finding 0 at the end would not show that it was given
        // back.
        ASSERT_EQ(volume(), SpeechRecognizerVexa::listeningDb);
        end();
        game.frame();
        EXPECT_EQ(volume(), 0);
    };
    listenThen([&] { hear(Kind::finalResult, "purple elephants"); });
    listenThen([&] { press(); });
    listenThen([&] { hear(Kind::errorDuringRecording, "no speech"); });
    // The component is told of the pause directly, and the volume is read once the game has
    // resumed.
    listenThen([&] {
        game.pause();
        vexa().onApplicationPause(true);
        game.resume();
    });
    listenThen([&] { vexa().stopListeningOnSwitchHouses(); });
}

TEST_F(TalkTurn, OnlyTheSecondErrorOfTheSceneCompletesTheTalkActivity) {
    home();
    const std::string key = keys::forBreed("talkwithyourpetch", ReturnInfo::getBreed);
    for (int error = 1; error <= 3; ++error) {
        press();
        // Cleared after the press, so only the error that follows can set it. Errors one to three
        // leave 0, 1 and 0: the count runs on across turns, and the third does not complete the
        // activity again.
        game.preferences().setInt(key, 0);
        hear(Kind::errorDuringRecording, "timeout");
        EXPECT_EQ(game.preferences().getInt(key, 0), error == 2 ? 1 : 0) << error;
    }
}

TEST_F(TalkTurn, TheBusyPetListensNot) {
    home();
    // One frame past the limit puts the pet outside its main loop, which is what makes it busy.
    pet().currentFrame = pet().mainLoopLimitFrame + 1;
    press();
    EXPECT_EQ(mic().starts, 0);
    EXPECT_TRUE(shown("busyYah"));
}

TEST_F(TalkTurn, WithoutTheMicrophoneTheFirstPressOnlyAsksAndTheNextShowsHowToAllowIt) {
    home();
    game.permissions().set(AndroidPermissions::microphone, false);
    press();
    EXPECT_EQ(game.permissions().requestsOf(AndroidPermissions::microphone), 1);
    EXPECT_FALSE(shown("infoPermissionHow"));
    EXPECT_EQ(mic().starts, 0);
    press();
    // The second press still asks; the explanation comes in addition to the request, not instead
    // of it.
    EXPECT_EQ(game.permissions().requestsOf(AndroidPermissions::microphone), 2);
    EXPECT_TRUE(shown("infoPermissionHow"));
}

TEST_F(TalkTurn, WithTheBallOpenThePressAsksTheFortuneTeller) {
    home();
    hub().fortuneBall_NOFF->setActive(true);
    press();
    // The press itself decides where the sentence goes, before anything has been heard.
    EXPECT_EQ(DogReactsToTalk::TalkOrFortune, 1);
    hear(Kind::finalResult, "will i be rich, tell me");
    // The question is saved without the part that begins at the comma.
    EXPECT_EQ(game.saveFile().loadString("fortuneQ1"), "will i be rich");
    EXPECT_EQ(game.saveFile().loadInt("fortuneQreset"), 1);
}

// No recogniser: the typed box, and the report of the machine once per installation.
struct NoRecognizer : TalkTurn {
    void SetUp() override {
        TalkTurn::SetUp();
        // Removed after the base set-up but before home(), so the home's components start without
        // a recogniser.
        game.device().recognizer.reset();
    }
    int reports() {
        const auto sent = game.analytics().events();
        return static_cast<int>(std::count_if(sent.begin(), sent.end(), [](const auto& e) {
            // Matches the start of the name, so an event with more text after it counts too.
            return e.event.name.starts_with(SpeechRecognizerVexa::analyticsNoSpeech);
        }));
    }
};

TEST_F(NoRecognizer, ThePressOpensTheTypedBoxAndEnterAndOkReplyAlike) {
    home();
    // The report is made as the home comes up, before any press.
    EXPECT_EQ(reports(), 1);
    press();
    ASSERT_TRUE(shown("writeStuff"));
    game.frame();
    for (char c : std::string("purple elephants"))
        input(engine::InputEvent::Kind::Text, std::string(1, c));
    game.advance(0.5);
    input(engine::InputEvent::Kind::KeyDown, "return");
    game.advance(0.5);
    EXPECT_TRUE(isLineOf("gvoiceunderstand", cloud())) << cloud();
    // The count rises with each sentence the pet did not understand. It shows that the OK button
    // really gave a second reply, since the cloud could still hold the first.
    EXPECT_EQ(SpeechRecognizerVexa::countyHint, 1);
    // The OK button hands the same sentence on: the same reply.
    world().findObjectOfType<WriteTextLogic>()->onClickOk();
    game.advance(0.5);
    EXPECT_TRUE(isLineOf("gvoiceunderstand", cloud())) << cloud();
    EXPECT_EQ(SpeechRecognizerVexa::countyHint, 2);
    // A later home reports nothing new.
    goAndLand(3, sceneNames::MainActivity);
    // The scene is loaded again within the same installation, so the count stays at 1.
    EXPECT_EQ(reports(), 1);
}

} // namespace
} // namespace paw::test
