/*
 * Opens the diploma and checks its text, the belt colour, naming and the shared picture. A name
 * goes through setYourNameOnOKclick into the "UserName" preference and onto the certificate, which
 * is compared after its rich text has been parsed. Sharing switches the canvas to another camera,
 * writes what that camera sees to a PNG, passes the file on and restores the earlier setup. The
 * dialog has to be opened before its contents are read, and the routine count has to be saved
 * before it opens.
 */
#include "tests/game/memories/MemoriesFixture.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "game/care/progress/DiplomaLogic.hpp"
#include "game/care/progress/writeAnswer.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/window/RichText.hpp"

#include <fstream>
#include <iterator>

namespace paw::test {
namespace {

// Matches do not overlap, because the search resumes behind the one just found: "aa" occurs twice
// in "aaaa". The part must not be empty, or the position would never move on.
int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Width and height from a PNG file's header; none when it is not a PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are; a text stream may translate the "\r\n" inside the
    // signature on some platforms.
    std::ifstream in(file, std::ios::binary);
    std::vector<unsigned char> head(24);
    // 24 bytes cover the 8-byte signature, the length and type of the first chunk, and the two
    // 4-byte dimensions. A missing or shorter file fails here and yields none.
    if (!in.read(reinterpret_cast<char*>(head.data()), 24)) return std::nullopt;
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(signature), std::end(signature), head.begin())) return std::nullopt;
    auto number = [&](int at) {
        // PNG stores numbers with the highest byte first: 0, 0, 4, 0 reads as 4 << 8 = 1024. The
        // bytes are unsigned, so values above 127 do not turn negative.
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return std::pair{number(16), number(20)};
}

// The certificate as a player reads it: its rich text drawn.
std::string readAs(const std::string& text) {
    // Joins the text of all runs, so a change of style in the middle of a phrase cannot hide it
    // from a search.
    std::string read;
    for (const auto& run : platform::RichText::parse(text))
        read += run.text;
    return read;
}

struct DiplomaTest : MemoriesFixture {
    void openDiploma() {
        // As the bedroom's diploma button does (the run test taps it).
        engine::GameObject& canvas = *game.world().findObjectOfType<MainButtonsLogic>()->CanvasDiploma_NOFF;
        // The canvas and its first child are both switched on, and a frame passes so that the
        // dialog has run once before a test reads it.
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

struct Belt {
    int routines;
    engine::Color colour;
};

struct DiplomaBelt : DiplomaTest, ::testing::WithParamInterface<Belt> {};

// The belt earned by the routines done: its own colour at the exact counts, white between them.
TEST_P(DiplomaBelt, TheDiplomaShowsTheBeltOfTheRoutinesDone) {
    // Saved before the dialog opens, since no call after it tells the diploma about a new count.
    game.saveFile().saveInt("RoutineDoneCount", GetParam().routines);
    openDiploma();
    const engine::Color shown = diploma().beltImage->color();
    const engine::Color expected = GetParam().colour;
    // The channels are fractions of 255 in float, so they are compared with a tolerance; alpha is
    // exactly 1.
    EXPECT_NEAR(shown.r, expected.r, 1e-6);
    EXPECT_NEAR(shown.g, expected.g, 1e-6);
    EXPECT_NEAR(shown.b, expected.b, 1e-6);
    EXPECT_EQ(shown.a, 1);
    EXPECT_EQ(diploma().beltImage->sprite(), "belt");
}

// The cast comes before the division; in integers, 58 / 255 would be 0 instead of about 0.227.
constexpr engine::Color bytes(int r, int g, int b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255, 1};
}

// Counts right beside a belt, such as 5 and 101, expect white, so a belt is matched by equality
// and does not last until the next one, not even after 100.
INSTANTIATE_TEST_SUITE_P(Routines, DiplomaBelt,
                         ::testing::Values(Belt{0, bytes(255, 255, 255)}, Belt{1, bytes(255, 255, 255)},
                                           Belt{4, bytes(255, 243, 79)}, Belt{5, bytes(255, 255, 255)},
                                           Belt{10, bytes(58, 250, 55)}, Belt{20, bytes(82, 154, 255)},
                                           Belt{40, bytes(135, 85, 47)}, Belt{60, bytes(0, 0, 0)},
                                           Belt{100, bytes(225, 31, 31)}, Belt{101, bytes(255, 255, 255)}));

TEST_F(DiplomaTest, ANameIsSavedShownTwiceAndStamped) {
    openDiploma();
    diploma().setYourNameOnOKclick("Ana");
    EXPECT_EQ(game.preferences().getString("UserName"), "Ana");
    EXPECT_EQ(countOf(certificate(), "Ana"), 2);
    EXPECT_EQ(countOf(certificate(), "-Name-"), 0);
    EXPECT_FALSE(shown("WriteInputField_NOFF"));
    // The animator needs a frame to enter the state that naming triggered.
    game.frame();
    EXPECT_EQ(game.find("stamp")->getComponent<engine::Animator>()->currentStateName(), "stamp");
}

TEST_F(DiplomaTest, ANameShowsAsTypedAndALongOneIsCut) {
    openDiploma();
    // Typed tags must come out as letters. Were they read as markup, parsing would remove them and
    // the count would be 0.
    diploma().setYourNameOnOKclick("<b>x</b>");
    EXPECT_EQ(countOf(certificate(), "<b>x</b>"), 2);
    // The cut falls after 24 characters: the text up to "Ober" is found, one letter more is not.
    // Counting is by character and not by byte, as the umlauts take two bytes each in UTF-8: the
    // shortened umlaut name below has 24 letters in 48 bytes.
    const std::string longName = "Ännchen-Maximiliane-Oberhauser";
    diploma().setYourNameOnOKclick(longName);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Obe"), 2);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Ober"), 2);
    EXPECT_EQ(countOf(certificate(), "Ännchen-Maximiliane-Oberh"), 0);
    EXPECT_EQ(DiplomaLogic::shownName("ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜäöü"), "ÄÖÜäöüßÄÖÜäöüßÄÖÜäöüßÄÖÜ");
}

TEST_F(DiplomaTest, TypingAndOkNamesTheDiploma) {
    openDiploma();
    // Takes the player's way through field and button, whereas the tests above call the logic
    // directly. The text has to be in the field before the tap reads it.
    auto& field = *game.find("nameInput")->getComponent<engine::InputField>();
    field.setText("Ana");
    ASSERT_TRUE(game.tap("OkName"));
    EXPECT_EQ(countOf(certificate(), "Ana"), 2);
    EXPECT_EQ(game.preferences().getString("UserName"), "Ana");
}

TEST_F(DiplomaTest, SharingWritesThePictureOfTheTargetsSizePutsTheCamerasBackAndShares) {
    openDiploma();
    diploma().setYourNameOnOKclick("Ana");
    DiplomaLogic& logic = diploma();
    ASSERT_TRUE(logic.Cam);
    ASSERT_TRUE(logic.OverlayCam);
    ASSERT_TRUE(logic.videoCam);
    ASSERT_TRUE(logic.canvas);
    // A copy taken before sharing, so the painter and the size check below use the same
    // dimensions.
    const engine::Camera::RenderTarget target = *logic.Cam->targetTexture();
    // What the picture sees, as the window would draw it.
    std::vector<std::string> seen;
    // The painter runs while the picture is being taken, so the expectations inside it see the
    // state between the switch of cameras and its reversal. What it finds visible is collected and
    // judged after the tap.
    game.device().screenCapture.setCameraPainter([&](const engine::Camera& camera) {
        for (const char* name :
             {"ShareBtn", "BtnSetYourName", "closeBtn", "title", "stamp", "approve", "txtMain"})
            if (shown(name)) seen.push_back(name);
        EXPECT_EQ(&camera, logic.Cam.get());
        EXPECT_TRUE(camera.enabled());
        EXPECT_EQ(logic.canvas->worldCamera(), &camera);
        EXPECT_EQ(logic.canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
        EXPECT_FALSE(logic.videoCam->enabled());
        EXPECT_EQ(logic.videoCam->clearFlags(), engine::Camera::ClearFlags::Depth);
        return platform::Screenshot::filled(target.width, target.height, {255, 255, 255, 255});
    });
    ASSERT_TRUE(game.tap("ShareBtn"));
    // The painter refers to local variables and would add to the list of seen names again during
    // the second share, so it is removed right after the first.
    game.device().screenCapture.setCameraPainter({});
    EXPECT_EQ(seen, (std::vector<std::string>{"approve", "txtMain"}))
        << "only the certificate is in the picture";

    const std::filesystem::path file = game.dataDir() / "temp" / "PawvilleDipl.png";
    EXPECT_EQ(pngSize(file), (std::pair{target.width, target.height}));
    EXPECT_EQ(game.deviceInfo().sharedFiles(), std::vector<std::filesystem::path>{file});
    // The switch must be undone completely: the canvas is back on its overlay camera, and the
    // video camera is on again and clears to a solid colour instead of depth only.
    EXPECT_FALSE(logic.Cam->enabled());
    EXPECT_EQ(logic.canvas->worldCamera(), logic.OverlayCam.get());
    EXPECT_EQ(logic.canvas->renderMode(), engine::Canvas::RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(logic.videoCam->enabled());
    EXPECT_EQ(logic.videoCam->clearFlags(), engine::Camera::ClearFlags::SolidColor);
    for (const char* name : {"ShareBtn", "BtnSetYourName", "closeBtn", "stamp", "approve"})
        EXPECT_TRUE(shown(name)) << name << " is back";

    // Shared again, the picture is written over.
    ASSERT_TRUE(game.tap("ShareBtn"));
    // The list of shared files grows by one per share, even though both pictures use the same
    // path.
    EXPECT_EQ(game.deviceInfo().sharedFiles().size(), 2u);
}

} // namespace
} // namespace paw::test
