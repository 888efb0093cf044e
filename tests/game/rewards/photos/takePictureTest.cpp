/*
 * Takes photos from the home scene and follows each one into the files, the "picture" preference
 * and the state of the scene. A capture runs over simulated time: after 0.5 s the files exist and
 * the interface is still hidden, after about 1.1 s the interface is back and the photo window is
 * up. Closing the window starts another wait of about 1 s before the camera button works, so tests
 * that take several photos close and advance 1.1 s in between. One test moves the encoding to the
 * writer's thread and holds it there, to show that frames do not wait for it.
 */
#include "tests/game/care/HomePanelFixture.hpp"
#include "tests/platform/window/PaintedFrame.hpp"

#include "engine/objects/Camera.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/rewards/photos/takePicture.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/save/PreferenceStore.hpp"
#include "platform/window/PictureWriter.hpp"
#include "platform/window/Screenshot.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace paw::test {
namespace {

// The camera button of a returning player's home.
struct TakePictureTest : HomePanelFixture {
    // Borrowed from the world, which owns it; looked up anew for each test once the base SetUp has
    // built the home.
    takePicture* photo = nullptr;
    void SetUp() override {
        HomePanelFixture::SetUp();
        photo = game.world().findObjectOfType<takePicture>();
        ASSERT_NE(photo, nullptr);
    }
    void TearDown() override {
        // The tutorial flag and the screen size are static and would carry over into the next
        // test, so both are put back whatever this one changed.
        DogPlayLogic::tutorialRunning = false;
        engine::Screen::setSize(1280, 720);
        HomePanelFixture::TearDown();
    }
    std::filesystem::path pictures() { return game.device().folder.pictures(); }
    // Counts the entries of the folder. The iterator throws when the folder does not exist, so a
    // caller that is not sure has to test for it first.
    int picturesKept() {
        const auto files = std::filesystem::directory_iterator(pictures());
        return static_cast<int>(std::distance(begin(files), end(files)));
    }
    engine::Vector2 frame() { return photo->scaleRect->sizeDelta(); }
    // The line the pet says, before its cloud shows it.
    std::string said() { return game.world().findObjectOfType<DogReactsToTalk>()->say; }
};

TEST_F(TakePictureTest, OnePressKeepsOneNumberedPictureCompletesTheTaskAndThePetSaysItsLine) {
    // With 14 as the sole task of the day, an empty list afterwards shows that the photo completed
    // that very task.
    hub().dailyActivitesNew.clear();
    hub().dailyBonusHolderOneDay = {14};
    ASSERT_TRUE(game.tap("cameraBtn"));
    EXPECT_TRUE(photo->flashImage->activeSelf());
    EXPECT_FALSE(photo->cameraButton->interactable());
    game.advance(0.5);
    EXPECT_TRUE(std::filesystem::exists(pictures() / "Pawville_1.png"));
    // One file here although two were written: the copy for sharing goes to the temp folder and
    // does not count among the pictures.
    EXPECT_EQ(picturesKept(), 1);
    EXPECT_EQ(game.preferences().getInt("picture"), 1);
    EXPECT_TRUE(hub().dailyBonusHolderOneDay.empty()) << "task 14 done";
    EXPECT_EQ(photo->passPath, (game.device().folder.temporary() / "Pawville.png").string());
    EXPECT_TRUE(std::filesystem::exists(photo->passPath));
    EXPECT_EQ(said().find("superstar"), std::string::npos) << "not before 0.5 s";
    game.advance(0.6);
    EXPECT_NE(said().find("superstar"), std::string::npos) << said();
    EXPECT_TRUE(game.find("photoWindow")->activeInHierarchy());
    EXPECT_FALSE(photo->flashImage->activeSelf());

    ASSERT_TRUE(game.tap("sharePhotoBtn"));
    ASSERT_EQ(game.deviceInfo().sharedFiles().size(), 1u);
    EXPECT_EQ(game.deviceInfo().sharedFiles().front(), photo->passPath);

    // Set to false by hand so that the close can be seen to turn it on again.
    ReturnInfo::canReact = false;
    ASSERT_TRUE(game.tap("closePhotoBtn"));
    EXPECT_TRUE(ReturnInfo::canReact);
    // The button comes back 1 s after the close: 0.9 s is still too early, 1.1 s is enough.
    game.advance(0.9);
    EXPECT_FALSE(photo->cameraButton->interactable()) << "1 s after the close";
    game.advance(0.2);
    EXPECT_TRUE(photo->cameraButton->interactable());
    EXPECT_FALSE(photo->captured);

    ASSERT_TRUE(game.tap("cameraBtn"));
    game.advance(1.2);
    EXPECT_TRUE(std::filesystem::exists(pictures() / "Pawville_2.png"));
    EXPECT_EQ(picturesKept(), 2);
    EXPECT_EQ(game.preferences().getInt("picture"), 2);
}

// While capturing, the frame is the screen divided by a factor: 1920 x 1080 by 2.6 gives 738.46 x
// 415.38, 1280 x 720 by 1.3 gives 984.62 x 553.85, and 1000 x 600 stays as it is. Afterwards the
// width is 1100 and the height keeps the screen's shape: 1100 x 1080 / 1920 is 618.75, shown as
// 619, and 1100 x 1080 / 2220 gives 535.
TEST_F(TakePictureTest, TheFrameFollowsTheScreensShape) {
    struct Case {
        int w, h;
        engine::Vector2 capturing;
        int after;
    };
    const Case cases[] = {{1920, 1080, {738.46f, 415.38f}, 619},
                          {1280, 720, {984.62f, 553.85f}, 619},
                          {1000, 600, {1000, 600}, 660},
                          {2220, 1080, {853.85f, 415.38f}, 535}};
    for (const Case& c : cases) {
        engine::Screen::setSize(c.w, c.h);
        // Each case starts from the same place, since a capture can move the frame. The depth of 3
        // is there to show that a move leaves z alone.
        photo->scaleRect->setLocalPosition({0, 0, 3});
        // Called directly and not by a tap, with the size read before any frame passes: the
        // capturing size has to apply at once.
        photo->callThisToStartScreensShot();
        EXPECT_NEAR(frame().x, c.capturing.x, 0.01) << c.w;
        EXPECT_NEAR(frame().y, c.capturing.y, 0.01) << c.w;
        game.advance(1.2);
        EXPECT_EQ(frame(), (engine::Vector2{1100, static_cast<float>(c.after)})) << c.w;
        const engine::Vector3 at = photo->scaleRect->localPosition();
        // Of the four shapes, just the widest, 2220 x 1080, has its frame moved aside.
        EXPECT_EQ(at, (c.after == 535 ? engine::Vector3{550, 235, 3} : engine::Vector3{0, 0, 3})) << c.w;
        photo->closeButtonCallThis();
        game.advance(1.1);
    }
}

TEST_F(TakePictureTest, TheSleepClockLightSwitchAndBucketAreHiddenForTheShotAndBackAfter) {
    SleepLogic& sleep = *game.world().findObjectOfType<MainButtonsLogic>()->sleepLogicS;
    engine::GameObject* shownAtNight[] = {sleep.showTimeWind.get(), photo->switchLights.get(),
                                          sleep.sheepGame_NOFF.get()};
    // Switched on first, because objects that were off from the start would pass the hidden check
    // without the shot doing anything.
    for (engine::GameObject* o : shownAtNight)
        o->setActive(true);
    ASSERT_TRUE(game.tap("cameraBtn"));
    game.advance(0.5);
    for (engine::GameObject* o : shownAtNight)
        EXPECT_FALSE(o->activeSelf()) << o->name();
    EXPECT_FALSE(photo->CanvasMain->enabled()) << "the interface is not in the picture";
    // For the shot the room canvas is drawn by the picture camera; the checks after 1.1 s make
    // sure it goes back to the usual one and that the picture camera is switched off.
    EXPECT_EQ(photo->roomCanvas->worldCamera(), photo->takePictureCamera.get());
    game.advance(0.6);
    for (engine::GameObject* o : shownAtNight)
        EXPECT_TRUE(o->activeSelf()) << o->name();
    EXPECT_TRUE(photo->CanvasMain->enabled());
    EXPECT_EQ(photo->roomCanvas->worldCamera(), photo->myCamera.get());
    EXPECT_FALSE(photo->takePictureCamera->gameObject().activeSelf());
}

TEST_F(TakePictureTest, DuringTheTutorialThePressDoesNothing) {
    DogPlayLogic::tutorialRunning = true;
    ASSERT_TRUE(game.tap("cameraBtn"));
    // Longer than a whole capture takes, so a late effect of the press would show up too.
    game.advance(1.5);
    EXPECT_FALSE(photo->flashImage->activeSelf());
    // The folder may not exist when nothing was ever captured, and picturesKept() would throw
    // then; the first condition keeps it from being called.
    EXPECT_FALSE(std::filesystem::exists(pictures()) && picturesKept() > 0);
    EXPECT_EQ(game.preferences().getInt("picture"), 0);
}

TEST_F(TakePictureTest, ShareWithoutAPictureDoesNothingAndASecondCaptureIsIgnored) {
    photo->onShareBtnClickDo();
    EXPECT_TRUE(game.deviceInfo().sharedFiles().empty());
    ASSERT_TRUE(game.tap("cameraBtn"));
    game.advance(0.5);
    const std::string kept = photo->passPath;
    // With the shared copy deleted, a second frame capture would give itself away by writing the
    // file again.
    std::filesystem::remove(kept);
    // The repeat call does not capture the frame again, yet it still saves a numbered picture,
    // hence Pawville_2.png.
    photo->saveScreenToLocal();
    game.advance(0.1);
    EXPECT_FALSE(std::filesystem::exists(kept)) << "the frame capture ran once";
    EXPECT_TRUE(std::filesystem::exists(pictures() / "Pawville_2.png"))
        << "the numbered picture still counts";
}

// Encoding a photo takes several frames: in a played game they go on meanwhile, and the share
// button waits for the file.
TEST_F(TakePictureTest, APhotoBeingWrittenHoldsUpNoFrame) {
    platform::PictureWriter& writer = game.device().pictureWriter;
    // Hands the encoding to the writer's own thread; done inline, the held encoder below would
    // block the very frames that should go on.
    writer.setInline(false);
    // The gate the encoder waits at. It opens when a value is set, which a promise allows once.
    std::promise<void> release;
    // Whatever the test's end, the writer is let go before the game's teardown waits for it.
    struct Opener {
        std::promise<void>& gate;
        bool opened = false;
        void open() {
            // The exchange lets the first call through and turns later ones into nothing. The
            // destructor runs open() again after the test has called it, and a second set_value
            // would throw.
            if (!std::exchange(opened, true)) gate.set_value();
        }
        ~Opener() { open(); }
    } opener{release};
    // Atomic because the writer's thread raises it while the test's thread reads it.
    std::atomic<int> held = 0;
    // A shared future can be waited on by more than one encoding and keeps the lambda copyable.
    // The count goes up before the wait, so a held photo can be seen from outside.
    writer.setEncoder([&held, gate = release.get_future().share()](const platform::Screenshot& picture,
                                                                   const std::filesystem::path& file) {
        ++held;
        gate.wait();
        return platform::PictureWriter::png(picture, file);
    });
    ASSERT_TRUE(game.tap("cameraBtn"));
    const int64_t before = engine::Time::frameCount();
    // 1.2 s are about 72 frames at 60 a second, which leaves room above the 60 asked for below.
    game.advance(1.2);
    // The played frames take no real time: on a busy machine the writer's thread may not have
    // reached the encoder yet.
    for (int i = 0; i < 500 && held.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(held.load(), 1);
    EXPECT_GE(engine::Time::frameCount() - before, 60) << "the frames went on while the photo was held";
    EXPECT_TRUE(game.find("photoWindow")->activeInHierarchy());
    EXPECT_TRUE(photo->passPath.empty()) << "nothing to share before the file is there";
    EXPECT_FALSE(std::filesystem::exists(pictures() / "Pawville_1.png"));

    // The gate opens before finish(), which waits for the writer; the other way round, the two
    // would wait for each other forever. The advance afterwards lets the game take up the finished
    // file and set passPath.
    opener.open();
    writer.finish();
    game.advance(0.1);
    EXPECT_TRUE(std::filesystem::exists(pictures() / "Pawville_1.png"));
    EXPECT_EQ(photo->passPath, (game.device().folder.temporary() / "Pawville.png").string());
}

// Reads in binary so the bytes compare exactly. A file that cannot be opened gives an empty
// string, so a deleted photo fails the comparison as well.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// After a data reset the count starts at 1 again, while the pictures folder still holds the
// player's photos: each photo takes the next name not taken and leaves the others as they were.
TEST_F(TakePictureTest, PhotosAfterADataResetTakeTheNextFreeNameAndKeepTheEarlierFiles) {
    std::filesystem::create_directories(pictures());
    const std::string earlier = "an earlier photo", other = "someone's third";
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the game looks for a free name.
    std::ofstream(pictures() / "Pawville_1.png", std::ios::binary) << earlier;
    std::ofstream(pictures() / "Pawville_3.png", std::ios::binary) << other;
    ASSERT_EQ(game.preferences().getInt("picture"), 0);

    // 1 is taken, so the first photo becomes 2; 3 is taken, so the second becomes 4.
    for (const char* expected : {"Pawville_2.png", "Pawville_4.png"}) {
        ASSERT_TRUE(game.tap("cameraBtn"));
        game.advance(0.5);
        EXPECT_TRUE(std::filesystem::exists(pictures() / expected)) << expected;
        photo->closeButtonCallThis();
        game.advance(1.1);
    }
    EXPECT_EQ(contentsOf(pictures() / "Pawville_1.png"), earlier);
    EXPECT_EQ(contentsOf(pictures() / "Pawville_3.png"), other);
    EXPECT_EQ(picturesKept(), 4);
    // The preference holds the last number used, not the number of photos taken, which is two
    // here.
    EXPECT_EQ(game.preferences().getInt("picture"), 4);
}

// What the shot paints where the coin counter, the settings button and the energy offer stand
// is the room without its interface, not the controls.
TEST_F(TakePictureTest, ThePhotoShowsTheRoomWhereTheInterfaceControlsStand) {
    engine::World& world = game.world();
    engine::GameObject* offer = nullptr;
    for (engine::Transform* root : world.rootTransforms())
        if (root->gameObject().name() == "CanvasCoins")
            if (engine::Transform* bar = root->find("EnergyBar")) offer = &bar->gameObject();
    ASSERT_NE(offer, nullptr);
    // Switched on by hand so that the offer stands on the screen and the shot has something to
    // leave out there.
    offer->setActive(true);
    game.frame();
    std::vector<engine::Vector2> spots;
    for (const char* control : {"CoinsAnimate", "SettingsBtnT"}) {
        engine::GameObject* o = world.find(control);
        ASSERT_NE(o, nullptr) << control;
        // Beside its label, inside its edge.
        spots.push_back(engine::UiQuery::screenCenterOf(*o) -
                        engine::Vector2{o->rectTransform()->rect().width / 2 - 8, 0});
    }
    spots.push_back(engine::UiQuery::screenCenterOf(*offer));
    auto pixels = [&](const platform::Screenshot& frame) {
        std::vector<std::array<std::uint8_t, 4>> out;
        // Interface positions count upwards from the bottom, picture rows downwards from the top:
        // in a picture 720 high, y = 700 is row 19.
        for (engine::Vector2 at : spots)
            out.push_back(frame.pixel(static_cast<int>(at.x), frame.height() - 1 - static_cast<int>(at.y)));
        return out;
    };
    const std::optional<platform::Screenshot> withControls = windowPaintOf(world);
    if (!withControls) GTEST_SKIP() << "no display: run under xvfb-run to paint";

    // The room alone: every interface canvas off by hand.
    std::vector<engine::Canvas*> interface { photo->CanvasMain.get() };
    for (const auto& canvas : photo->interfaceCanvases)
        interface.push_back(canvas.get());
    // Two canvases besides the main one. If another is added, this stops the test, whose spots
    // were chosen for these three.
    ASSERT_EQ(interface.size(), 3u);
    for (engine::Canvas* canvas : interface)
        canvas->setEnabled(false);
    const std::optional<platform::Screenshot> roomAlone = windowPaintOf(world);
    // Back on before the tap, so that the shot has to hide them itself; the comparison would
    // otherwise hold without it.
    for (engine::Canvas* canvas : interface)
        canvas->setEnabled(true);

    ASSERT_TRUE(game.tap("cameraBtn"));
    // 0.5 s into the capture the interface is still hidden, so painting the window now shows what
    // the photo shows.
    game.advance(0.5);
    const std::optional<platform::Screenshot> shot = windowPaintOf(world);
    ASSERT_TRUE(roomAlone && shot);
    EXPECT_EQ(pixels(*shot), pixels(*roomAlone));
    const auto room = pixels(*roomAlone), controls = pixels(*withControls);
    // Guards the comparison above: if a spot looked the same with and without its control, a match
    // with the bare room would prove nothing there.
    for (size_t i = 0; i < spots.size(); ++i)
        EXPECT_NE(room[i], controls[i]) << "control " << i << " shows on the screen before the shot";
    game.advance(0.6);
    for (engine::Canvas* canvas : interface)
        EXPECT_TRUE(canvas->enabled()) << "back after the shot";
}

} // namespace
} // namespace paw::test
