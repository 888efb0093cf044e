#include "bench/BenchScreen.hpp"
#include "bench/HomeRun.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VideoFrameSource.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "platform/window/SdlRenderer.hpp"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace paw::engine;
using paw::bench::BenchScreen;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSprites = 300;
constexpr int kLabels = 200;
constexpr int kButtons = 60;

// A playing video: a new 640x360 picture every frame, as the pet's clip gives.
class MovingPicture : public VideoFrameSource {
public:
    MovingPicture() : pixels_(640 * 360 * 4, 128) {}
    void advance() { ++frame_; }
    int currentFrame() const override { return frame_; }
    int width() const override { return 640; }
    int height() const override { return 360; }
    const uint8_t* rgba() const override { return pixels_.data(); }

private:
    std::vector<uint8_t> pixels_;
    int frame_ = 0;
};

RectTransform& place(GameObject& o, float x, float y, float w, float h) {
    RectTransform& rt = *o.rectTransform();
    rt.setAnchors({0, 0}, {0, 0});
    rt.setPivot({0, 0});
    rt.setAnchoredPosition({x, y});
    rt.setSizeDelta({w, h});
    return rt;
}

const char* const kPhrases[] = {"Feed",
                                "Play with your pet",
                                "<b>Shop</b>",
                                "Coins: 1250",
                                "Your pet is <color=#ff8800>hungry</color>",
                                "Bath time",
                                "Settings",
                                "A long label that has to wrap over two lines in its box"};

// The home's shape: rooms of sprites under the camera, a few canvases of buttons and labels, the
// pet's video.
void buildHome(World& world, MovingPicture& video, bool labels) {
    auto& cameraObject = world.createObject("Main Camera");
    cameraObject.setTag(std::string(Camera::mainCameraTag));
    cameraObject.addComponent<Camera>().setOrthographicSize(10);
    for (int i = 0; i < kSprites; ++i) {
        auto& room = world.createObject("Room" + std::to_string(i % 7));
        room.transform().setPosition(
            {static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7, static_cast<float>(i % 5)});
        auto& s = room.addComponent<SpriteRenderer>();
        s.setSprite("prop" + std::to_string(i % 40));
        s.setSize({1.5f, 1.5f});
        s.setSortingOrder(i % 3);
    }
    for (int c = 0; c < 4; ++c) {
        auto& canvas = world.createUIObject("Canvas" + std::to_string(c));
        canvas.addComponent<Canvas>().setSortingOrder(c);
        for (int b = 0; b < kButtons / 4; ++b) {
            auto& button = world.createUIObject("Button" + std::to_string(b), &canvas.transform());
            place(button, static_cast<float>(b * 80), static_cast<float>(c * 60), 76, 50);
            button.addComponent<Image>().setSprite("button");
            button.addComponent<Button>();
        }
        for (int l = 0; labels && l < kLabels / 4; ++l) {
            auto& label = world.createUIObject("Label" + std::to_string(l), &canvas.transform());
            place(label, static_cast<float>((l % 10) * 120), static_cast<float>(300 + (l / 10) * 70 + c * 8),
                  110, 60);
            auto& text = label.addComponent<Text>();
            text.setText(kPhrases[(l + c) % std::size(kPhrases)]);
            text.setResizeTextForBestFit((l + c) % 3 == 0);
            text.setFontSize(18);
        }
    }
    auto& petCanvas = world.createUIObject("PetCanvas");
    petCanvas.addComponent<Canvas>().setSortingOrder(-1);
    auto& pet = world.createUIObject("PetVideo", &petCanvas.transform());
    place(pet, 320, 180, 640, 360);
    pet.addComponent<VideoSurface>().setSource(&video);
}

// The bench home's sprite names with the game's own pictures behind them (as the build draws them),
// or none: every sprite then is a labelled panel.
std::filesystem::path benchAssets(bool pictures) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / (pictures ? "pawville-bench-pictures" : "pawville-no-assets");
    if (!pictures) return folder;
    std::vector<fs::path> drawn;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(PAW_SOURCE_ASSETS) / "Sprites", error))
        if (entry.path().extension() == ".png") drawn.push_back(entry.path());
    std::sort(drawn.begin(), drawn.end());
    if (drawn.empty()) return folder;
    fs::create_directories(folder / "Sprites", error);
    for (int i = 0; i <= 40; ++i)
        fs::copy_file(drawn[static_cast<size_t>(i) % drawn.size()],
                      folder / "Sprites" / (i == 40 ? std::string("button.png") : "prop" + std::to_string(i) + ".png"),
                      fs::copy_options::overwrite_existing, error);
    return folder;
}

void paintHome(benchmark::State& state, bool labels, bool pictures = false) {
    BenchScreen screen(state, kWidth, kHeight);
    if (!screen.renderer()) return;
    Screen::reset();
    Screen::setSize(kWidth, kHeight);
    World world;
    MovingPicture video;
    paw::platform::SdlRenderer painter(screen.renderer(), benchAssets(pictures));
    world.setRenderer([&](World& w) { painter.paint(w); });
    world.registerScene("Home", [&](World& w) { buildHome(w, video, labels); });
    world.loadScene("Home");
    world.tick(1.0f / 60); // the first frame renders every label once
    for (auto _ : state) {
        video.advance();
        world.tick(1.0f / 60);
    }
}

// A frame of the home with its 200 labels (a third with best fit), and its twin without them.
void BM_PaintHomeFrame(benchmark::State& state) {
    paintHome(state, true);
}
BENCHMARK(BM_PaintHomeFrame)->Unit(benchmark::kMillisecond);

void BM_PaintHomeFrameWithoutLabels(benchmark::State& state) {
    paintHome(state, false);
}
BENCHMARK(BM_PaintHomeFrameWithoutLabels)->Unit(benchmark::kMillisecond);

// The same frame with every sprite a picture instead of a labelled panel: within 1.2 times the above.
void BM_PaintHomeFrameWithPictures(benchmark::State& state) {
    paintHome(state, true, true);
}
BENCHMARK(BM_PaintHomeFrameWithPictures)->Unit(benchmark::kMillisecond);

// Long enough for a room's switch to play out and its set-up to show.
constexpr double kRoomSettles = 2;

// The home as a returning player sees it, in the room the first argument names (1 to 7), painted and
// presented each frame with the game's own pictures; the game plays its frames in between, unmeasured.
// The second argument is 1 when what stayed the same comes from its kept picture, 0 when every frame
// is drawn in full. Beside it, the floor: the home's picture presented whole, one full-screen copy a frame.
void BM_PaintRealHome(benchmark::State& state) {
    BenchScreen screen(state, kWidth, kHeight);
    if (!screen.renderer()) return;
    paw::bench::HomeRun home; // on a screen of the runner's 1280 x 720
    if (!home.inHome) {
        state.SkipWithError("the home never loaded");
        return;
    }
    auto* rooms = home.world().find(paw::SwitchHousesLogic::objectName)->getComponent<paw::SwitchHousesLogic>();
    rooms->changeHouseLogic(static_cast<int>(state.range(0)), false);
    home.playFor(kRoomSettles);
    paw::platform::SdlRenderer painter(screen.renderer(), PAW_SOURCE_ASSETS);
    painter.setKeepingStill(state.range(1) != 0);
    painter.paint(home.world()); // pictures load and keep their sizes on the first frames
    painter.paint(home.world());
    size_t still = 0;
    for (auto _ : state) {
        state.PauseTiming();
        home.runner.frame();
        state.ResumeTiming();
        painter.paint(home.world());
        SDL_RenderPresent(screen.renderer());
        still += painter.stillDraws();
    }
    state.counters["kept_draws"] = benchmark::Counter(static_cast<double>(still), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintRealHome)
    ->ArgsProduct({benchmark::CreateDenseRange(1, paw::SwitchHousesLogic::roomCount, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_PresentOnePicture(benchmark::State& state) {
    BenchScreen screen(state, kWidth, kHeight);
    if (!screen.renderer()) return;
    std::vector<std::uint8_t> pixels(4 * size_t(kWidth) * kHeight, 0);
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24); // no flat colour to take a shortcut on
    SDL_Texture* picture =
        SDL_CreateTexture(screen.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    if (!picture || SDL_UpdateTexture(picture, nullptr, pixels.data(), 4 * kWidth) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    for (auto _ : state) {
        SDL_RenderCopy(screen.renderer(), picture, nullptr, nullptr);
        SDL_RenderPresent(screen.renderer());
    }
    SDL_DestroyTexture(picture);
}
BENCHMARK(BM_PresentOnePicture)->Unit(benchmark::kMillisecond);

} // namespace
