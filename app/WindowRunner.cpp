#include "app/WindowRunner.hpp"

#include "app/DesktopCloud.hpp"
#include "app/StateDump.hpp"
#include "app/StopSignals.hpp"

#include "engine/objects/World.hpp"
#include "platform/audio/AudioFactory.hpp"
#include "platform/cloud/FileAnalytics.hpp"
#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/device/SystemClock.hpp"
#include "platform/speech/EspeakTextToSpeech.hpp"
#include "platform/window/FramePixels.hpp"
#include "platform/window/Screenshot.hpp"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <spdlog/spdlog.h>

namespace paw::app {

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr int kNoDisplay = 1;
constexpr int kNoScreenshot = 1;
// A stall (a breakpoint, a dragged window) moves the game on by this much at most.
constexpr double kMaxFrameSeconds = 0.1;
// The frame rate cap, for drivers whose vsync does not wait.
constexpr auto kFrameInterval = std::chrono::duration_cast<SteadyClock::duration>(
    std::chrono::duration<double>(1.0 / HeadlessGame::kFramesPerSecond));

// A scripted or screenshot run: fixed frames, as the headless run plays them.
bool playsFixedFrames(const RunOptions& options) { return options.screenshot || options.script; }
} // namespace

WindowRunner::WindowRunner(std::unique_ptr<platform::SdlWindow> window, const RunOptions& options,
                           std::optional<Script> script)
    : window_(std::move(window)), runner_(options, std::move(script)), input_(world()),
      painter_(window_->renderer(), runner_.game().device().folder.assets()), adScreen_(window_->renderer()),
      surveyScreen_(window_->renderer(), runner_.game().survey()),
      shareScreen_(window_->renderer(), *runner_.game().desktopInfo()), screenshot_(options.screenshot),
      seconds_(options.seconds), drawFrom_(options.drawFrom), fixedFrames_(playsFixedFrames(options)) {
    // The window is heard: the real output where a device opens (the boot put in the silent one).
    platform::Device& device = runner_.game().device();
    device.audio = platform::openAudio(device.folder.assets());
    // And the pet speaks with espeak-ng through that output.
    device.speech = std::make_unique<platform::EspeakTextToSpeech>(*device.audio);
    // The cloud runs on its own thread: in the game, beside every other game on this desktop, or
    // as the client of a server.
    runner_.game().useCloud(desktopCloud(runner_.game(), options));
    // Analytics stay on this computer, as the privacy text says.
    runner_.game().useAnalytics(std::make_unique<platform::FileAnalytics>(
        device.folder.data() / platform::FileAnalytics::kFileName));
    // The double the runner started with is gone, and the link it was given with it.
    if (options.link) runner_.game().device().cloud->receiveLink(*options.link);
    // The boot put the Screen back to its default size; the window knows the real one.
    window_->syncScreen();
    runner_.game().device().screenCapture.setHeadless(false);
    runner_.game().device().screenCapture.setCameraPainter(
        [this](const engine::Camera& camera) { return painter_.paintCamera(world(), camera); });
    input_.setViewport(window_->viewport());
    // The walk turns the window to a phone standing up, and back.
    runner_.game().setScreenResizer([this](int width, int height) {
        window_->resize(width, height);
        input_.setViewport(window_->viewport());
    });
    // A screenshot shows the given seconds of game time, even if the window loses focus meanwhile.
    input_.setFollowsFocus(!screenshot_);
    // Ads and the consent form show in the window, over the game. A scripted run answers them as
    // the headless run does, at once and as scripted, so one script drives both alike.
    if (!fixedFrames_) runner_.game().setAdScreen(adScreen_);
    // The sprites that had no picture, at each dump (empty in a sound install), and the share sheet.
    runner_.setWindowRecords([this](nlohmann::ordered_json& state) {
        state["labelledPanels"] = painter_.labelledPanels();
        addShareWindow(state, shareScreen_);
    });
    world().setRenderer([this](engine::World&) {
        if (drawing()) paint();
    });
    world().setAssetUnloader([this] { painter_.dropUnusedTextures(); });
}

bool WindowRunner::drawing() const { return !drawFrom_ || runner_.elapsed() >= *drawFrom_; }

void WindowRunner::pump() {
    window_->pumpEvents(input_, [this](const SDL_Event& e) {
        return adScreen_.handle(e) || surveyScreen_.handle(e) || shareScreen_.handle(e);
    });
    if (stopSignalled()) world().quit();
}

void WindowRunner::paint() {
    painter_.paint(world());
    // The share sheet, surveys and ads, over the game.
    shareScreen_.paint();
    surveyScreen_.paint();
    adScreen_.paint();
}

void WindowRunner::run() {
    if (fixedFrames_)
        fixedFrames();
    else
        realTimeFrames();
    spdlog::info("WindowRunner.run: {} frames shown, the longest {:.1f} ms", framesShown_,
                 longestFrameSeconds_ * 1000);
}

void WindowRunner::fixedFrames() {
    while (!runner_.finished()) {
        pump();
        adScreen_.tick(HeadlessGame::kFrameSeconds);
        runner_.frame();
        // A scripted run plays its frames as fast as they are drawn: its times are game time.
        show();
    }
}

void WindowRunner::realTimeFrames() {
    HeadlessGame& game = runner_.game();
    const std::int64_t clockAtStart = game.clock().utcMilliseconds();
    const auto wallAtStart = std::chrono::system_clock::now();
    auto wallMillisecondsSinceStart = [wallAtStart] {
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now() - wallAtStart).count();
    };
    double played = 0;
    auto last = SteadyClock::now();
    for (;;) {
        const auto start = SteadyClock::now();
        pump();
        if (world().quitRequested() || (seconds_ && played >= *seconds_)) return;
        // The device's time is the wall clock's, through pauses, stalls and suspends alike; the
        // game's moves with the frames. A frame does what the headless one does, at its own length.
        game.clock().setUtcMilliseconds(clockAtStart + wallMillisecondsSinceStart());
        const auto dt = static_cast<float>(
            std::min(std::chrono::duration<double>(start - last).count(), kMaxFrameSeconds));
        last = start;
        if (!world().paused()) {
            adScreen_.tick(dt);
            game.device().audio->tick(dt);
            game.device().speech->tick(dt);
            if (game.device().recognizer) game.device().recognizer->tick(dt);
            game.feedMotion(dt);
            world().tick(dt);
            game.applyOrientation();
            played += dt;
        }
        show();
        std::this_thread::sleep_until(start + kFrameInterval);
    }
}

void WindowRunner::show() {
    platform::ScreenCapture& capture = runner_.game().device().screenCapture;
    const bool drawn = drawing();
    // A paused world skips its frames, drawing included, but the window still needs a picture; a
    // capture asked for while the run plays undrawn needs one too.
    if ((world().paused() && drawn) || (capture.wanted() && !drawn)) paint();
    // Only the copy of the frame is made here: its picture is made and written on the writer's thread.
    if (capture.wanted()) capture.deliver(platform::FramePixels::read(window_->renderer()));
    input_.endFrame();
    if (!drawn) return;
    window_->present();
    const auto now = SteadyClock::now();
    if (framesShown_++ > 0)
        longestFrameSeconds_ = std::max(longestFrameSeconds_, std::chrono::duration<double>(now - lastShown_).count());
    lastShown_ = now;
}

int WindowRunner::finish(std::ostream& out, std::ostream& err) {
    int code = 0;
    if (screenshot_) {
        // Presenting left the back buffer undefined: the last frame is drawn again to be read.
        paint();
        std::optional<platform::Screenshot> shot = platform::Screenshot::capture(window_->renderer());
        if (!shot || !shot->savePng(*screenshot_)) {
            err << "pawville: cannot write the screenshot " << screenshot_->string() << '\n';
            code = kNoScreenshot;
        }
    }
    const int finished = runner_.finish(out);
    return code != 0 ? code : finished;
}

int runWindow(const RunOptions& options, std::optional<Script> script, std::ostream& out, std::ostream& err) {
    std::string whyNot;
    std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::open(
        {.width = options.screenWidth, .height = options.screenHeight, .vsync = !playsFixedFrames(options)},
        whyNot);
    if (!window) {
        err << "pawville: no display found (" << whyNot << "); run headless with: pawville --headless\n";
        return kNoDisplay;
    }
    WindowRunner runner(std::move(window), options, std::move(script));
    runner.run();
    return runner.finish(out, err);
}

} // namespace paw::app
