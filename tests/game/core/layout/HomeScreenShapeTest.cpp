#include "tests/game/core/flow/StartupFixture.hpp"

#include "engine/objects/Screen.hpp"
#include "game/core/lifecycle/SingletonClassLifecycle.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <gtest/gtest.h>

#include <string>

namespace paw::test {
namespace {

struct ScreenSize {
    int width, height;
};

struct HomeScreenShape : StartupFixture, ::testing::WithParamInterface<ScreenSize> {
    void TearDown() override { engine::Screen::setSize(1280, 720); }
};

// The home measures the screen on a first start and keeps its shape for the run and the next
// starts: the pet's brushing aid shows on narrow screens only by it.
TEST_P(HomeScreenShape, TheHomeStoresTheScreensShapeOnAFirstStart) {
    const ScreenSize s = GetParam();
    engine::Screen::setSize(s.width, s.height);
    reachHome();
    const float ratio = static_cast<float>(s.width) / static_cast<float>(s.height);
    EXPECT_EQ(SingletonClassLifecycle::getOrientationRatio, ratio);
    EXPECT_EQ(game.preferences().getFloat(keys::ScreenRatio), ratio);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HomeScreenShape,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
} // namespace paw::test
