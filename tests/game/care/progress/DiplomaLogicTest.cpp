#include "tests/game/memories/MemoriesFixture.hpp"

#include "engine/Animator.hpp"
#include "engine/InputField.hpp"
#include "game/care/progress/DiplomaLogic.hpp"
#include "game/care/progress/writeAnswer.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "platform/PreferenceStore.hpp"
#include "platform/RichText.hpp"

namespace paw::test {
namespace {

int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// The certificate as a player reads it: its rich text drawn.
std::string readAs(const std::string& text) {
    std::string read;
    for (const auto& run : platform::RichText::parse(text))
        read += run.text;
    return read;
}

struct DiplomaTest : MemoriesFixture {
    void openDiploma() {
        // As the bedroom's diploma button does (the run test taps it).
        engine::GameObject& canvas = *game.world().findObjectOfType<MainButtonsLogic>()->CanvasDiploma_NOFF;
        canvas.setActive(true);
        canvas.child(0).setActive(true);
        game.frame();
    }
    DiplomaLogic& diploma() { return *game.world().findObjectOfType<DiplomaLogic>(); }
    std::string certificate() { return readAs(game.text("txtMain")); }
};

TEST_F(DiplomaTest, WithoutANameTheCertificateSaysNameTwiceAndAsksForIt) {
    openDiploma();
    ASSERT_TRUE(shown("txtMain"));
    EXPECT_EQ(countOf(certificate(), "-Name-"), 2);
    EXPECT_TRUE(shown("WriteInputField_NOFF"));
    EXPECT_EQ(game.text("disciplineTxt"), "Discipline:");
    // OK with nothing typed keeps the placeholder name.
    game.world().findObjectOfType<writeAnswer>()->onClickOKname();
    EXPECT_EQ(countOf(certificate(), "-Name-"), 2);
}

TEST_F(DiplomaTest, ANameIsSavedShownTwiceAndStamped) {
    openDiploma();
    diploma().setYourNameOnOKclick("Ana");
    EXPECT_EQ(game.preferences().getString("UserName"), "Ana");
    EXPECT_EQ(countOf(certificate(), "Ana"), 2);
    EXPECT_EQ(countOf(certificate(), "-Name-"), 0);
    EXPECT_FALSE(shown("WriteInputField_NOFF"));
    game.frame();
    EXPECT_EQ(game.find("stamp")->getComponent<engine::Animator>()->currentStateName(), "stamp");
}

TEST_F(DiplomaTest, ANameShowsAsTypedAndALongOneIsCut) {
    openDiploma();
    diploma().setYourNameOnOKclick("<b>x</b>");
    EXPECT_EQ(countOf(certificate(), "<b>x</b>"), 2);
    const std::string longName = "Ännchen-Maximiliane-Oberhauser";
    diploma().setYourNameOnOKclick(longName);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Obe"), 2);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Ober"), 2);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Oberh"), 0);
    EXPECT_EQ(DiplomaLogic::shownName("ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ");
}

TEST_F(DiplomaTest, TypingAndOkNamesTheDiploma) {
    openDiploma();
    auto& field = *game.find("nameInput")->getComponent<engine::InputField>();
    field.setText("Ana");
    ASSERT_TRUE(game.tap("OkName"));
    EXPECT_EQ(countOf(certificate(), "Ana"), 2);
    EXPECT_EQ(game.preferences().getString("UserName"), "Ana");
}

} // namespace
} // namespace paw::test
