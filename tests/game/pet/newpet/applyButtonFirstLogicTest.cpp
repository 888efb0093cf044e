/*
 * Checks the naming of a new pet, first the length limit alone and then the name box with its
 * window open. Setting the input's text runs the limit at once, which can rewrite the input and
 * show a notice. onClickOk then saves the name under the breed's key, passes it on in
 * BetweenScenesSave, marks the breed's first run as done and moves the tutorial on from its naming
 * steps.
 */
#include "tests/game/pet/video/PetFixture.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/effects/textInfoShow.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/pet/newpet/applyButtonFirstLogic.hpp"

namespace paw::test {
namespace {

using Naming = applyButtonFirstLogic;

TEST(NameGuard, KeepsTwelveUtf16UnitsAndNeverCutsInsideACharacter) {
    struct Case {
        std::string typed, kept;
        bool cut;
    };
    const std::string grin = "\xF0\x9F\x98\x80"; // two UTF-16 units
    // The limit counts UTF-16 units: ten letters and the two-unit emoji make exactly 12 and stay.
    // Replacing bad bytes does not count as a cut. In the row with two bad bytes the first
    // replacement is unit 12 and stays, and the second would be unit 13 and goes.
    const Case cases[] = {
        {"abcdefghijkl", "abcdefghijkl", false},
        {"abcdefghijklm", "abcdefghijkl", true},
        {"abcdefghij" + grin, "abcdefghij" + grin, false},
        // The emoji would take units 12 and 13: it goes whole.
        {"abcdefghijk" + grin, "abcdefghijk", true},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9", false},
        // Bytes that are no UTF-8 reach the saved name as U+FFFD, one unit each.
        {"Re\xFFx\xC3", "Re\xEF\xBF\xBDx\xEF\xBF\xBD", false},
        {"abcdefghijk\xFF\xFF", "abcdefghijk\xEF\xBF\xBD", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Fresh for each row, so a cut reported for an earlier name cannot carry over.
        bool cut = false;
        EXPECT_EQ(Naming::cutToUtf16Units(c.typed, 12, cut), c.kept);
        EXPECT_EQ(cut, c.cut);
    }
}

struct NameBox : PetFixture {
    // The tutorial opens the window at its naming step; the opened box's prompt shows the name area.
    Naming& naming() {
        // Goes down from the canvas by transforms because world().find passes over hidden objects,
        // and the window may still be hidden here. Calling this again only activates what is
        // already active.
        engine::Transform* window = world().find("Canvas")->transform().find("NameYourPet_NOFF");
        window->gameObject().setActive(true);
        engine::Transform* area = window->find("nameArea");
        area->gameObject().setActive(true);
        return *area->find("FeatherTextInput")->gameObject().getComponent<Naming>();
    }
    StartTutorial& guide() { return lerpingGlobal::Instance()->zaruScriptGet().startTutorialGet(); }
    std::string floatingText() {
        engine::GameObject* popup = lerpingGlobal::Instance()->textShowFabOnceObject.get();
        // No popup reads as an empty string, so a test can compare with "" to say that no notice
        // was shown.
        return popup ? popup->getComponent<textInfoShow>()->textHolder->text() : std::string();
    }
    void type(const std::string& text) { naming().inputText->setText(text); }
};

TEST_F(NameBox, ATwelveLetterNameStaysAndAThirteenthIsCutWithTheNotice) {
    becomeReady();
    // Called for its effect of opening the window; the frame after it lets the box offer the name.
    naming();
    game.frame();
    EXPECT_EQ(naming().inputText->text(), "Zevi") << "the breed's name is offered";
    EXPECT_EQ(naming().textSet->text(), "Zevi");
    // Eleven letters and a digit, exactly 12 units. The next text adds one more, and the cut goes
    // back into the input field as well.
    type("Maximiliano1");
    EXPECT_EQ(naming().getText->text(), "Maximiliano1");
    EXPECT_EQ(floatingText(), "");
    type("Maximiliano12");
    EXPECT_EQ(naming().getText->text(), "Maximiliano1");
    EXPECT_EQ(naming().inputText->text(), "Maximiliano1");
    EXPECT_EQ(floatingText(), Naming::tooLongNotice);
}

TEST_F(NameBox, AnEmptyNameConfirmsTheBreedsDefaultAndOnlyTheNamingStepsMoveOn) {
    struct Case {
        std::string breed, name;
        int step, after;
    };
    // Steps 3 and 4 both lead to 5. At step 6 the tutorial stays where it is, yet the name is
    // saved all the same.
    const Case cases[] = {
        {"bordercolli", "Zevi", 3, 5},
        {"shibainu", "Bramzo", 4, 5},
        {"bordercolli", "Zevi", 6, 6},
    };
    becomeReady();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breed + " step " + std::to_string(c.step));
        // Set before confirming, since the breed picks both the default name and the key it is
        // saved under.
        ReturnInfo::getBreed = c.breed;
        guide().position = c.step;
        type("");
        naming().onClickOk();
        EXPECT_EQ(game.preferences().getString(c.breed), c.name);
        EXPECT_EQ(BetweenScenesSave::Instance()->stringHolder, c.name);
        EXPECT_EQ(game.preferences().getInt(std::string(keys::firstRunDone) + c.breed), 1);
        EXPECT_EQ(guide().position, c.after);
    }
}

TEST_F(NameBox, TheTypedNameIsSavedAsValidText) {
    becomeReady();
    // Three letters and a two-unit emoji make 5 units, well within the limit, so the bytes have to
    // come back unchanged.
    type("Rex\xF0\x9F\x90\xB6");
    naming().onClickOk();
    EXPECT_EQ(game.preferences().getString("bordercolli"), "Rex\xF0\x9F\x90\xB6");
}

} // namespace
} // namespace paw::test
