#include "platform/device/Device.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/window/PictureSprites.hpp"
#include "platform/window/SpriteLibrary.hpp"

#include "tests/support/TempFolder.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace paw::platform {
namespace {

constexpr int kShown = 8;

// The top row of a 2 x 2 picture, black on the left and white on the right, drawn at 8 x 8 on
// a software renderer: no display is needed.
std::vector<int> shownRow(PictureSprites::Filter filter) {
    test::TempFolder temp;
    Device device(DataFolder(temp.path(), temp.path() / "assets"), std::make_unique<ManualClock>(),
                  std::make_unique<HeadlessDeviceInfo>());
    Screenshot picture = Screenshot::filled(2, 2, {0, 0, 0, 255});
    picture.setPixel(1, 0, {255, 255, 255, 255});
    picture.setPixel(1, 1, {255, 255, 255, 255});
    device.pictures.put("picture:small", picture, filter);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kShown, kShown, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    std::vector<int> row;
    {
        SpriteLibrary sprites(renderer, temp.path() / "assets");
        SDL_Texture* texture = sprites.texture("picture:small");
        EXPECT_NE(texture, nullptr);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        const auto* pixels = static_cast<const Uint8*>(target->pixels);
        for (int x = 0; x < kShown; ++x)
            row.push_back(pixels[4 * x]);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return row;
}

TEST(PictureFilter, PointKeepsTheTwoColoursAndBilinearBlendsBetweenThem) {
    const std::vector<int> point = shownRow(PictureSprites::Filter::Point);
    const std::vector<int> bilinear = shownRow(PictureSprites::Filter::Bilinear);
    EXPECT_EQ(point, (std::vector<int>{0, 0, 0, 0, 255, 255, 255, 255}));
    ASSERT_EQ(bilinear.size(), point.size());
    EXPECT_NE(bilinear, point);
    // Beside the middle the two colours mix.
    EXPECT_GT(bilinear[3], 0);
    EXPECT_LT(bilinear[4], 255);
}

TEST(PictureFilter, APictureIsPointSampledUnlessAskedOtherwise) {
    PictureSprites pictures;
    pictures.put("picture:photo", Screenshot::filled(2, 2, {1, 2, 3, 255}));
    EXPECT_EQ(pictures.filter("picture:photo"), PictureSprites::Filter::Point);
    pictures.put("picture:photo", Screenshot::filled(2, 2, {1, 2, 3, 255}), PictureSprites::Filter::Bilinear);
    EXPECT_EQ(pictures.filter("picture:photo"), PictureSprites::Filter::Bilinear);
}

} // namespace
} // namespace paw::platform
