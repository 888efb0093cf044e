/*
 * Plays a script against a game frame by frame until the game quits or a time limit is reached,
 * then prints the requested states as JSON. Each frame settles a pending wait, plays the actions
 * that are due and steps the game once. Script time is the elapsed time less the time spent in
 * waits, and both the actions and the limit go by it. Dumps are recorded as their actions play but
 * printed only by finish(), which therefore has to follow the run.
 */
#include "app/HeadlessRunner.hpp"

#include "app/DesktopCloud.hpp"
#include "app/StateDump.hpp"
#include "app/StopSignals.hpp"

#include "engine/objects/Screen.hpp"
#include "engine/objects/World.hpp"
#include "platform/cloud/EmbeddedCloud.hpp"
#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/device/Device.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/device/SystemClock.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace paw::app {

namespace {
// Ten seconds when nothing else says when to stop.
constexpr double kDefaultSeconds = 10;
// Run times are counted in frames; this absorbs the rounding of a script's decimal times.
constexpr double kTimeSlack = 1e-9;
// The longest one frame is held back for the server before a warning is logged and the game moves
// on.
constexpr std::chrono::milliseconds kServerHold{2000};

// Where a headless script ends: one frame after its last action (or the release of its last
// press), so that action shows.
double scriptEnd(const Script& script) {
    // A wait adds nothing, because script time stands still during it. A tap at 3 s and a hold of
    // 2 s at 5 s give 7 s plus one frame.
    double end = 0;
    for (const ScriptAction& action : script.actions)
        end = std::max(end, action.at + (action.kind == ScriptAction::Kind::Wait ? 0 : action.seconds));
    return end + HeadlessGame::kFrameSeconds;
}

// Both runs take the language and the zone as the desktop does, so a scripted run replays a
// player's; the window also opens links for real.
// The cloud start-up check's answer, as the state dump shows it.
std::string cloudStatusText(std::optional<platform::Cloud::Status> status) {
    if (!status) return "waiting";
    return *status == platform::Cloud::Status::Available ? "available" : "unavailable";
}

// A headless run and a scripted window both use fixed frames; only an unscripted window does not.
// Without a clock option the game starts at the present time.
HeadlessGame::Config configFrom(const RunOptions& o) {
    return {.dataDir = o.dataDir,
            .clockUtcMilliseconds =
                o.clockUtcMilliseconds ? *o.clockUtcMilliseconds : platform::SystemClock().utcMilliseconds(),
            .utcOffsetMinutes = std::nullopt,
            .language = platform::DesktopDeviceInfo::languageFromEnvironment(platform::processEnv),
            .desktopDevice = !o.headless,
            .seed = o.seed,
            .offline = o.offline,
            .clockVideos = o.headless,
            .fixedFrames = o.headless || o.script.has_value(),
            .adOutcome = o.adOutcome,
            .consentRequired = o.consentRequired,
            .consentAccept = o.consentAccept,
            .cloudDir = o.cloudDir,
            .player = o.player,
            .holdCloudCheck = false,
            .scriptedRecognizer = false,
            .microphone = o.microphone,
            .developer = o.developer,
            .steps = o.steps};
}
} // namespace

// The limit is the given seconds, else ten seconds without a script, else the script's end when
// headless, else none. Moving the content out of `script` leaves the optional itself engaged, so
// `!script` still tells whether one was given. scriptEnd() reads `script_`, which therefore has to
// be declared before `limit_`.
HeadlessRunner::HeadlessRunner(const RunOptions& options, std::optional<Script> script)
    : dumpState_(options.dumpState), script_(script ? std::move(*script) : Script{}),
      limit_(options.seconds ? options.seconds
             : !script       ? std::optional(kDefaultSeconds)
             : options.headless ? std::optional(scriptEnd(script_))
                                : std::nullopt),
      holdsForServer_(options.headless && options.cloudServer), game_(configFrom(options)) {
    installStopSignals();
    if (!limit_) spdlog::info("HeadlessRunner.HeadlessRunner: running until the script or the game quits");
    // Has to follow the building of `game_`, whose constructor resets the screen, and precede the
    // scene load, so the scene starts at the asked-for size.
    engine::Screen::setSize(options.screenWidth, options.screenHeight);
    // Done before the scene loads, so the scene and the link below meet the final cloud.
    if (options.cloudServer) game_.useCloud(desktopCloud(game_, options));
    game_.world().loadScene(0);
    if (options.link) game_.device().cloud->receiveLink(*options.link);
}

bool HeadlessRunner::finished() const {
    return game_.world().quitRequested() || (limit_ && scriptTime() >= *limit_ - kTimeSlack);
}

// Stands still at the start of a wait while it lasts. If a wait runs from 5 s to 8 s elapsed,
// script time stays at 5 throughout, and at 10 s elapsed it is 7.
double HeadlessRunner::scriptTime() const {
    return (waiting_ ? waitFrom_ : elapsed()) - waited_;
}

// A wait ends when its object is found or its time is up; both let the script go on, and only the
// second logs an error.
void HeadlessRunner::checkWait() {
    if (!waiting_) return;
    const bool shown = game_.world().find(waiting_->argument);
    const bool over = elapsed() - waitFrom_ >= waiting_->seconds - kTimeSlack;
    if (!shown && !over) return;
    if (!shown)
        spdlog::error("HeadlessRunner.frame: '{}' was not shown within {} s; the script goes on",
                      waiting_->argument, waiting_->seconds);
    // Has to be added before `waiting_` is cleared, or script time would jump ahead by the length
    // of the wait.
    waited_ += elapsed() - waitFrom_;
    waiting_ = nullptr;
}

void HeadlessRunner::run() {
    while (!finished())
        frame();
}

void HeadlessRunner::frame() {
    if (stopSignalled()) {
        // Quitting the world makes finished() true, so run() ends through its normal exit and
        // finish() can still print.
        game_.world().quit();
        return;
    }
    checkWait();
    // Plays all actions due by now in list order, so several may share one frame. A wait that is
    // still open stops the loop, and later actions stay put until checkWait() clears it.
    while (!waiting_ && nextAction_ < script_.actions.size() &&
           script_.actions[nextAction_].at <= scriptTime() + kTimeSlack)
        play(script_.actions[nextAction_++]);
    // A quit from the script takes effect before the game is stepped again.
    if (game_.world().quitRequested()) return;
    // Against a server the answers take real time, which game time would outrun.
    if (holdsForServer_)
        if (auto* server = dynamic_cast<platform::EmbeddedCloud*>(game_.device().cloud.get());
            server && !server->awaitAnswers(kServerHold))
            spdlog::warn("HeadlessRunner.frame: the cloud server has not answered within {} ms; the game goes on",
                         kServerHold.count());
    game_.frame();
    ++frames_;
}

// Taps, keys, text, drags and holds only queue input for coming frames, while the other kinds act
// at once. The results of tap(), drag(), hold() and playSteps() are ignored, so an object that is
// not found does not stop the script.
void HeadlessRunner::play(const ScriptAction& action) {
    engine::World& world = game_.world();
    switch (action.kind) {
    case ScriptAction::Kind::Tap:
        game_.tap(action.argument);
        break;
    case ScriptAction::Kind::Key:
        game_.pressKey(action.argument);
        break;
    case ScriptAction::Kind::Text:
        game_.typeText(action.argument);
        break;
    case ScriptAction::Kind::Pause:
        world.setPaused(true);
        break;
    case ScriptAction::Kind::Resume:
        world.setPaused(false);
        break;
    case ScriptAction::Kind::Quit:
        world.quit();
        break;
    case ScriptAction::Kind::Offline:
    case ScriptAction::Kind::Online:
        game_.setOnline(action.kind == ScriptAction::Kind::Online);
        break;
    case ScriptAction::Kind::Clock:
        // Moves only the device clock: no frames are run and script time does not change.
        game_.clock().advance(static_cast<double>(action.clockSeconds));
        break;
    case ScriptAction::Kind::Link:
        game_.device().cloud->receiveLink(action.argument);
        break;
    case ScriptAction::Kind::Drag: {
        std::vector<engine::Vector2> offsets;
        for (const ScriptOffset& o : action.offsets)
            offsets.push_back({o.x, o.y});
        game_.drag(action.argument, action.seconds, offsets);
        break;
    }
    case ScriptAction::Kind::Hold:
        game_.hold(action.argument, action.seconds);
        break;
    case ScriptAction::Kind::Dump:
        // Taken before this frame's step, so input queued by actions just played does not show in
        // it yet.
        scriptDumps_.push_back(state());
        break;
    case ScriptAction::Kind::Wait:
        // Points into `script_.actions`, which must not be changed while the wait is open.
        waiting_ = &action;
        waitFrom_ = elapsed();
        // Checked at once, so an object already on show costs no frame and the next due action
        // plays in this same frame.
        checkWait();
        break;
    case ScriptAction::Kind::HoldKey:
        game_.holdKey(action.argument, action.seconds);
        break;
    case ScriptAction::Kind::Steps:
        game_.playSteps(action.argument);
        break;
    }
}

nlohmann::ordered_json HeadlessRunner::state() {
    nlohmann::ordered_json state = dumpState(game_.world());
    state["cloud"] = cloudStatusText(game_.device().cloud->status());
    state["cloudHub"] = cloudHubState();
    addDeviceRecords(state, game_.device(), game_.adScreen());
    state["linksReceived"] = game_.device().cloud->linksReceived();
    // Called last, so the window's records can add to or overwrite what is already there.
    if (windowRecords_) windowRecords_(state);
    return state;
}

int HeadlessRunner::finish(std::ostream& out) {
    // Comes before the final dump, so that dump shows the world after it was told to quit.
    game_.world().quit();
    // Whatever slipped past the edges, the dumps stay JSON.
    constexpr auto replace = nlohmann::ordered_json::error_handler_t::replace;
    for (const auto& dump : scriptDumps_)
        out << dump.dump(2, ' ', false, replace) << '\n';
    if (dumpState_) out << state().dump(2, ' ', false, replace) << '\n';
    return 0;
}

} // namespace paw::app
