#include "tests/platform/window/SdlTestWindow.hpp"

#include "engine/ui/Text.hpp"
#include "engine/ui/VideoFrameSource.hpp"
#include "engine/ui/VideoSurface.hpp"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace paw::platform::test {
namespace {

using engine::Color;

using StillFrameTest = SdlTestWindow;

bool samePixels(const Screenshot& a, const Screenshot& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.rgba(), b.rgba(), 4 * size_t(a.width()) * a.height()) == 0;
}

// A room picture, a box that moves, a see-through glass and a shaded panel drawn after it, and two
// labels: each frame drawn with the still part kept is the frame drawn in full, byte for byte, as the
// box walks onto the glass, the panel changes colour, a label its words, and the box goes under a
// word that runs past its label's box.
TEST_F(StillFrameTest, AFrameFromTheKeptPictureIsTheFrameDrawnInFull) {
    writeSprite(assets.path() / "Sprites" / "Room.png", {200, 180, 150, 255});
    writeSprite(assets.path() / "Sprites" / "Glass.png", {40, 200, 40, 128});
    element("Room", {0, 0, kWidth, kHeight}).addComponent<engine::Image>().setSprite("Room");
    engine::GameObject& walker = element("Walker", {400, 200, 60, 60});
    walker.addComponent<engine::Image>().setColor({0.9f, 0.2f, 0.1f, 0.7f});
    element("Glass", {50, 50, 200, 150}).addComponent<engine::Image>().setSprite("Glass");
    auto& shade = element("Shade", {300, 20, 300, 120}).addComponent<engine::Image>();
    shade.setColor({1, 1, 1, 0.85f});
    auto& label = element("Label", {320, 40, 260, 60}).addComponent<engine::Text>();
    label.setText("Coins: 10");
    label.setFontSize(24);
    // A word too wide for its box runs past it to the right.
    auto& spilling = element("Spilling", {500, 300, 30, 30}).addComponent<engine::Text>();
    spilling.setText("Wonderfully");
    spilling.setFontSize(24);

    SdlRenderer kept(window->renderer(), assets.path());
    SdlRenderer full(window->renderer(), assets.path());
    full.setKeepingStill(false);
    // Frame by frame, what changes before it is painted.
    const std::vector<std::pair<int, std::function<void()>>> changes = {
        {4, [&] { walker.rectTransform()->setAnchoredPosition({200, 120}); }}, // onto the glass, drawn before it
        {7, [&] { shade.setColor({0.6f, 0.8f, 1, 0.85f}); }},
        {10, [&] { label.setText("Coins: 11"); }},
        {13, [&] { walker.rectTransform()->setAnchoredPosition({420, 220}); }}, // off the glass again
        {16, [&] { walker.rectTransform()->setAnchoredPosition({570, 295}); }}, // under the word, not its box
    };
    size_t reused = 0;
    std::optional<Screenshot> before;
    for (int frame = 0; frame < 20; ++frame) {
        bool changed = false;
        for (const auto& [at, change] : changes)
            if (at == frame) change(), changed = true;
        world->tick(1.0f / 60);
        kept.paint(*world);
        const Screenshot fromKept = shot();
        reused += kept.stillDraws();
        full.paint(*world);
        const Screenshot drawn = shot();
        EXPECT_TRUE(samePixels(fromKept, drawn)) << "frame " << frame;
        if (changed) {
            EXPECT_FALSE(samePixels(*before, drawn)) << "the change of frame " << frame << " shows";
        }
        before = drawn;
    }
    EXPECT_GT(reused, 0u) << "the kept picture served some frames";
}

// A box walking over a panel drawn after it, a few pixels a frame as a butterfly flies: the picture
// made once the room stands still serves every frame after, as the box reaches the panel and as it
// leaves it, each frame the same as drawn in full.
TEST_F(StillFrameTest, ABoxWalkingOverAPanelDoesNotMakeThePictureAgainAsItPasses) {
    writeSprite(assets.path() / "Sprites" / "Room.png", {200, 180, 150, 255});
    element("Room", {0, 0, kWidth, kHeight}).addComponent<engine::Image>().setSprite("Room");
    engine::GameObject& walker = element("Walker", {150, 170, 40, 40});
    walker.addComponent<engine::Image>().setColor({0.9f, 0.2f, 0.1f, 0.7f});
    element("Panel", {200, 150, 80, 80}).addComponent<engine::Image>().setColor({0.2f, 0.3f, 0.9f, 0.85f});
    SdlRenderer kept(window->renderer(), assets.path());
    SdlRenderer full(window->renderer(), assets.path());
    full.setKeepingStill(false);
    int firstReused = -1;
    std::vector<int> drawnWhole;
    for (int frame = 0; frame < 40; ++frame) {
        walker.rectTransform()->setAnchoredPosition({150.0f + 4.0f * static_cast<float>(frame), 170});
        world->tick(1.0f / 60);
        kept.paint(*world);
        const Screenshot fromKept = shot();
        if (kept.stillDraws() > 0 && firstReused < 0) firstReused = frame;
        if (kept.stillDraws() == 0 && firstReused >= 0) drawnWhole.push_back(frame);
        full.paint(*world);
        EXPECT_TRUE(samePixels(fromKept, shot())) << "frame " << frame;
    }
    EXPECT_GE(firstReused, 0) << "the room came from the kept picture";
    EXPECT_TRUE(drawnWhole.empty()) << "the picture was made again at frame " << drawnWhole.front();
}

// A video keyed as it is decoded: a square of the pet in a see-through frame, one place per frame.
class KeyedPet : public engine::VideoFrameSource {
public:
    static constexpr int kSide = 64;
    void moveTo(int x, int y) {
        pixels_.assign(size_t(kSide) * kSide * 4, 0);
        for (int py = y; py < y + 8; ++py)
            for (int px = x; px < x + 8; ++px) {
                uint8_t* p = &pixels_[(size_t(py) * kSide + px) * 4];
                p[0] = 240, p[1] = 200, p[2] = 60, p[3] = 255;
            }
        ++frame_;
    }
    int currentFrame() const override { return frame_; }
    int width() const override { return kSide; }
    int height() const override { return kSide; }
    const uint8_t* rgba() const override { return pixels_.data(); }
    float keyedAt() const override { return 0.25f; }

private:
    std::vector<uint8_t> pixels_;
    int frame_ = -1;
};

// A keyed video over the whole screen changes only where its pet is: a shaded panel drawn after it
// comes from the kept picture while the pet is elsewhere, and is drawn again when the pet walks
// under it, each frame the same as drawn in full.
TEST_F(StillFrameTest, AKeyedVideoChangesOnlyWhereItsPetIs) {
    writeSprite(assets.path() / "Sprites" / "Room.png", {200, 180, 150, 255});
    element("Room", {0, 0, kWidth, kHeight}).addComponent<engine::Image>().setSprite("Room");
    KeyedPet pet;
    pet.moveTo(4, 4);
    auto& video = element("Pet", {0, 0, kWidth, kHeight}).addComponent<engine::VideoSurface>();
    video.setSource(&pet);
    video.chromaKey = true;
    // The top right of the screen, which is the video's top right too.
    element("Shade", {400, 200, 240, 160}).addComponent<engine::Image>().setColor({0.2f, 0.3f, 0.9f, 0.85f});
    SdlRenderer kept(window->renderer(), assets.path());
    SdlRenderer full(window->renderer(), assets.path());
    full.setKeepingStill(false);
    size_t reused = 0;
    for (int frame = 0; frame < 10; ++frame) {
        if (frame == 6) pet.moveTo(50, 4); // under the panel
        world->tick(1.0f / 60);
        kept.paint(*world);
        const Screenshot fromKept = shot();
        if (frame < 6) reused += kept.stillDraws();
        full.paint(*world);
        EXPECT_TRUE(samePixels(fromKept, shot())) << "frame " << frame;
    }
    EXPECT_GT(reused, 0u) << "the panel came from the kept picture while the pet was away";
}

// A see-through picture with detail, so a copy scaled smoothly and the picture drawn as it is differ.
void writeChecked(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            const bool dark = (x + y) % 2 == 0;
            SDL_FillRect(picture, &pixel,
                         SDL_MapRGBA(picture->format, dark ? 30 : 230, 120, dark ? 220 : 20, 200));
        }
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);
}

// One picture at two sizes, one kept in the picture and one whose tint changes every frame: the
// changing one is drawn as it is when every frame is drawn in full, frame after frame.
TEST_F(StillFrameTest, APictureAtASizeTheKeptPictureHoldsIsDrawnAtItsOtherSizeAsBefore) {
    writeChecked(assets.path() / "Sprites" / "Bar.png");
    writeSprite(assets.path() / "Sprites" / "Room.png", {200, 180, 150, 255});
    element("Room", {0, 0, kWidth, kHeight}).addComponent<engine::Image>().setSprite("Room");
    element("Still", {20, 20, 300, 40}).addComponent<engine::Image>().setSprite("Bar");
    auto& blinking = element("Blinking", {20, 200, 90, 18}).addComponent<engine::Image>();
    blinking.setSprite("Bar");
    SdlRenderer kept(window->renderer(), assets.path());
    SdlRenderer full(window->renderer(), assets.path());
    full.setKeepingStill(false);
    size_t reused = 0;
    for (int frame = 0; frame < 8; ++frame) {
        blinking.setColor(frame % 2 ? Color{1, 0.5f, 0.5f, 1} : Color::white());
        kept.paint(*world);
        const Screenshot fromKept = shot();
        reused += kept.stillDraws();
        full.paint(*world);
        EXPECT_TRUE(samePixels(fromKept, shot())) << "frame " << frame;
    }
    EXPECT_GT(reused, 0u);
}

} // namespace
} // namespace paw::platform::test
