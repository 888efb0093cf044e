/*
 * Checks the caption and the entrance animation of translateButtonLogic on real engine objects.
 * Each test makes buttons through the fixture's helper, which sets the flags, plays the first
 * frame and hands the button back. The language is global state, so a test sets it before it makes
 * a button or calls for a new caption. Captions are read from the text object itself, so the
 * checks cover what is shown and not only what was chosen.
 */
#include "tests/game/texts/WidgetFixture.hpp"

#include "game/texts/widgets/home/translateButtonLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {
namespace {

using Flag = bool translateButtonLogic::*;

struct ButtonCaptions : WidgetFixture {
    // A button made with the caption "Made" and the given flags set, after its first frame.
    translateButtonLogic& button(const std::vector<Flag>& flags, bool comeIn = false) {
        // Filled in by the callback below, which has to run before this is dereferenced.
        translateButtonLogic* made = nullptr;
        build([&] {
            engine::Text& caption = textObject("Caption");
            caption.setText("Made");
            engine::Animator& animator = triggerWatch(caption.gameObject(), {"in"});
            made = &caption.gameObject().addComponent<translateButtonLogic>();
            made->buttonText = &caption;
            made->buttonAnimator = &animator;
            made->comeInOnAwake = comeIn;
            // The flags are members chosen at run time. They are written before the first frame is
            // played, so the caption can follow them from the start.
            for (Flag f : flags)
                made->*f = true;
        });
        game.frame();
        return *made;
    }

    static std::string caption(const translateButtonLogic& b) { return textOf(b.buttonText); }
};

TEST_F(ButtonCaptions, EachFlagGivesItsCaption) {
    struct Case {
        Flag flag;
        std::string english;
        std::string german;
    };
    using B = translateButtonLogic;
    // A new caption flag needs a row here. Rows may share a text in both languages, as "OK" and
    // "*2x!*" do.
    const Case cases[] = {
        {&B::Play_Text, "Play", "Spielen"},
        {&B::Download_Text, "Download", "Herunterladen"},
        {&B::Ok_Text, "OK", "OK"},
        {&B::Confirm_Text, "Confirm", "Bestätigen"},
        {&B::Yes_Text, "Yes", "Ja"},
        {&B::No_Text, "No", "Nein"},
        {&B::Buy_Text, "Buy", "Kaufen"},
        {&B::SkipTut_Text, "Skip Tutorial", "Tutorial überspringen"},
        {&B::watchAd_text, "Yes :)", "Ja :)"},
        {&B::Restart_Text, "Restart", "Neustart"},
        {&B::backToLevelSelect_text, "Select level", "Level wählen"},
        {&B::SkipOnly_text, "Skip", "Überspringen"},
        {&B::startNextLevel_text, "Continue\n--->", "Weiter\n--->"},
        {&B::walkRewardCoins_text, "*2x!*", "*2x!*"},
        {&B::walkRewardLife_text, "*+1 Try*", "*+1 Versuch*"},
        {&B::BackToHouse_Text, "To house", "Nach Hause"},
        {&B::unlockNow_text, "Unlock now :)", "Jetzt freischalten :)"},
        {&B::claim_text, "Claim :)", "Abholen :)"},
    };
    for (const Case& c : cases) {
        setLanguage("USA");
        EXPECT_EQ(caption(button({c.flag})), c.english);
        setLanguage("GERMAN");
        // A second button is made for German, because this test is about the caption a button gets
        // at its start and not about changing one already shown.
        const translateButtonLogic& german = button({c.flag});
        EXPECT_EQ(caption(german), c.german);
        EXPECT_EQ(german.language, "GERMAN");
        EXPECT_EQ(german.setTextButton, c.german);
    }
}

TEST_F(ButtonCaptions, TheLastSetFlagWinsAndNoFlagKeepsTheButtonsOwnCaption) {
    using B = translateButtonLogic;
    EXPECT_EQ(caption(button({&B::Ok_Text, &B::claim_text})), "Claim :)");
    // The same two kinds of flag in the other order still give "Claim :)". The winner depends on
    // the flags themselves and not on which was set last by the caller.
    EXPECT_EQ(caption(button({&B::claim_text, &B::Play_Text})), "Claim :)");
    EXPECT_EQ(caption(button({&B::Play_Text, &B::Buy_Text})), "Buy");

    const translateButtonLogic& plain = button({});
    EXPECT_EQ(caption(plain), "Made");
    // With no flag the field holds the noCaption marker, and the text object keeps "Made" because
    // the marker is not written to it.
    EXPECT_EQ(plain.setTextButton, translateButtonLogic::noCaption);
}

TEST_F(ButtonCaptions, ACallSetsTheCaptionInTheLanguageOfTheMoment) {
    translateButtonLogic& play = button({&translateButtonLogic::Play_Text});
    // The button was made with the Play flag, yet each number replaces its caption. 8 gives a text
    // that none of the flags in the table above has.
    const std::vector<std::pair<int, std::string>> calls{
        {1, "Jouer"}, {2, "Télécharger"}, {3, "OK"},      {4, "Confirmer"},
        {5, "Oui"},   {6, "Non"},         {7, "Acheter"}, {8, "Bientôt disponible"},
    };
    // Changed after the button was made, so the French captions prove that the language is read
    // again at the call.
    setLanguage("FRANCE");
    for (const auto& [number, expected] : calls) {
        play.setTextOfButtonOnCall(number);
        EXPECT_EQ(caption(play), expected) << number;
        EXPECT_EQ(play.language, "FRANCE");
    }
    // 9 has no caption: the text from the call with 8 stays and is not cleared.
    play.setTextOfButtonOnCall(9);
    EXPECT_EQ(caption(play), "Bientôt disponible");
}

TEST_F(ButtonCaptions, ComesInAtEveryEnablingWhenAskedTo) {
    translateButtonLogic& in = button({}, true);
    // button() has already played one frame; this one gives the animator time to act on the
    // trigger.
    game.frame();
    EXPECT_EQ(in.buttonAnimator->currentStateName(), "in");

    // Goes back to "idle" first, as the state would otherwise still be "in" and the check below
    // would pass without a second entrance.
    in.buttonAnimator->play("idle");
    in.gameObject().setActive(false);
    in.gameObject().setActive(true);
    game.frame();
    EXPECT_EQ(in.buttonAnimator->currentStateName(), "in");

    // The counterpart without the wish to come in must stay in "idle" after the same number of
    // frames.
    translateButtonLogic& still = button({}, false);
    game.frame();
    EXPECT_EQ(still.buttonAnimator->currentStateName(), "idle");
}

} // namespace
} // namespace paw::test
