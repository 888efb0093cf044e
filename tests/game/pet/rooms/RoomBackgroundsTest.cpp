#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/ui/Canvas.hpp"
#include "game/pet/YourRoomLogic.hpp"
#include "platform/window/Screenshot.hpp"
#include "platform/window/SdlRenderer.hpp"

#include <SDL.h>

#include <array>
#include <cmath>
#include <optional>

namespace paw::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;
const std::filesystem::path kAssets = PAW_SOURCE_ASSETS;

// The rooms painted by the window's painter into a picture in memory, with only the rooms' canvas
// shown, so what is under the buttons and the pet can be seen.
struct RoomBackgrounds : RoomsFixture {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<platform::SdlRenderer> painter;

    void SetUp() override {
        RoomsFixture::SetUp();
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        painter.emplace(renderer, kAssets);
    }
    void TearDown() override {
        painter.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        RoomsFixture::TearDown();
    }
    platform::Screenshot roomsAlone() {
        std::vector<engine::GameObject*> hidden;
        game.world().forEachObject([&](engine::GameObject& o) {
            if (!o.transform().parent() && o.activeSelf() && o.getComponent<engine::Canvas>() &&
                o.name() != "RoomCanvas")
                hidden.push_back(&o);
        });
        for (auto* o : hidden)
            o->setActive(false);
        painter->paint(game.world());
        auto shot = platform::Screenshot::capture(renderer);
        for (auto* o : hidden)
            o->setActive(true);
        EXPECT_TRUE(shot);
        return shot ? std::move(*shot) : platform::Screenshot::filled(1, 1, {0, 0, 0, 0});
    }
};

std::array<int, 3> rgb(const platform::Screenshot& s, int x, int y) {
    const auto p = s.pixel(x, y);
    return {p[0], p[1], p[2]};
}

bool near(std::array<int, 3> a, std::array<int, 3> b, int by = 6) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > by) return false;
    return true;
}

// A pixel of a near-white picture tinted by the colour: the colour, darkened alike in every channel
// by the picture's faint pattern.
bool tintedBy(std::array<int, 3> pixel, engine::Color c) {
    const float shade = pixel[0] / (255 * c.r);
    if (shade < 0.75f || shade > 1.02f) return false;
    return near(pixel, {int(std::lround(255 * c.r * shade)), int(std::lround(255 * c.g * shade)),
                        int(std::lround(255 * c.b * shade))},
                8);
}

constexpr int kFloorTop = 490;
// Spots clear of the rooms' fixture buttons (right of the pet, at the floor's edge).
constexpr std::array<std::array<int, 2>, 9> kSpots{
    {{100, 60}, {640, 60}, {1200, 60}, {100, 300}, {640, 300}, {900, 250}, {100, 620}, {640, 620}, {1200, 640}}};

TEST_F(RoomBackgrounds, EachRoomShowsItsOwnPictureBehindThePet) {
    struct Case {
        int room;
        const char* picture;
        // The garden's beds hold its flowers.
        bool floorBare = true;
    };
    const Case cases[] = {{1, "livingRoom"}, {2, "kitchen"},  {3, "bedroom"},
                          {4, "bathroom"},   {6, "outdoors"}, {7, "garden", false}};
    std::vector<std::vector<std::array<int, 3>>> seen;
    for (const Case& c : cases) {
        switchTo(c.room);
        ASSERT_EQ(rooms().getHousePosition(), c.room);
        std::string error;
        const auto picture = platform::Screenshot::load(kAssets / "Sprites" / "Rooms" / (std::string(c.picture) + ".png"), error);
        ASSERT_TRUE(picture) << error;
        ASSERT_EQ(picture->width(), kWidth);
        const platform::Screenshot shot = roomsAlone();
        std::vector<std::array<int, 3>> spots;
        for (auto [x, y] : kSpots) {
            if (!c.floorBare && y > kFloorTop) continue;
            spots.push_back(rgb(shot, x, y));
            EXPECT_TRUE(near(rgb(shot, x, y), rgb(*picture, x, y))) << c.picture << " at " << x << ',' << y;
        }
        seen.push_back(spots);
        EXPECT_TRUE(painter->labelledPanels().empty()) << painter->labelledPanels().front();
    }
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b)
            EXPECT_NE(seen[a], seen[b]) << "rooms " << cases[a].room << " and " << cases[b].room << " look alike";
}

// The player's walls, linings and carpet take the colours the room design saved, each its own.
TEST_F(RoomBackgrounds, YourRoomsWallsLiningsAndCarpetShowTheSavedColours) {
    const engine::Color colours[] = {
        {0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.25f, 0.35f, 0.9f, 1}, {0.95f, 0.8f, 0.2f, 1}, {0.6f, 0.3f, 0.7f, 1}};
    for (int surface = 1; surface <= 5; ++surface)
        ReturnInfo::Instance()->saveItemColorYourRoom(YourRoomLogic::colorToFloat(colours[surface - 1]), surface);
    switchTo(5);
    const platform::Screenshot shot = roomsAlone();
    struct Spot {
        const char* what;
        int x, y;
        int colour;
    };
    // The layout's walls stand in thirds above the linings (y 462) and the carpet (y 540 down).
    const Spot spots[] = {{"left wall", 213, 240, 0},   {"middle wall", 640, 150, 1}, {"right wall", 1067, 240, 2},
                          {"carpet", 640, 700, 3},      {"left lining", 150, 458, 4}, {"right lining", 1130, 458, 4}};
    for (const Spot& s : spots) {
        const auto pixel = rgb(shot, s.x, s.y);
        EXPECT_TRUE(tintedBy(pixel, colours[s.colour]))
            << s.what << " shows " << pixel[0] << ',' << pixel[1] << ',' << pixel[2];
    }
    // The walls are the tinted picture with its stripes, not a flat colour.
    const auto stripe = rgb(shot, 33, 240), between = rgb(shot, 60, 240);
    EXPECT_TRUE(tintedBy(stripe, colours[0]) && tintedBy(between, colours[0]));
    EXPECT_GT(between[0] - stripe[0], 15) << "the wall's stripe";
    EXPECT_TRUE(painter->labelledPanels().empty()) << painter->labelledPanels().front();
}

} // namespace
} // namespace paw::test
