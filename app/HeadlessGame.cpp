/*
 * Assembles a device from simulated or desktop services and a world that runs on it, then drives
 * both one fixed step at a time. The constructor fills the device first and creates the world
 * after it; the caller then loads a scene and calls frame(). Taps, drags, keys and text become
 * events on one queue, from which an unpaused frame takes at most one before the world ticks. The
 * device owns its services and the typed pointers kept here only look at them, so replacing a
 * service has to clear its pointer.
 */
#include "app/HeadlessGame.hpp"

#include "app/ParseNumber.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/Screen.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/objects/World.hpp"
#include "game/cloud/GiftItems.hpp"
#include "game/talk/TalkKeyphrases.hpp"
#include "platform/device/DesktopDeviceInfo.hpp"
#include "platform/device/DesktopMotion.hpp"
#include "platform/device/HeadlessMotion.hpp"
#include "platform/notifications/DesktopNotifications.hpp"
#include "platform/notifications/DesktopPermissions.hpp"
#include "platform/device/Device.hpp"
#include "platform/ads/HeadlessAdScreen.hpp"
#include "platform/cloud/HeadlessAnalytics.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/device/HeadlessDeviceInfo.hpp"
#include "platform/notifications/HeadlessNotifications.hpp"
#include "platform/speech/HeadlessTextToSpeech.hpp"
#include "platform/device/ManualClock.hpp"
#include "platform/speech/PocketSphinxRecognizer.hpp"
#include "platform/notifications/ScriptedPermissions.hpp"
#include "platform/speech/ScriptedSpeechRecognizer.hpp"
#include "platform/audio/SdlMicrophone.hpp"
#include "platform/ads/SimulatedAdNetworkOne.hpp"
#include "platform/ads/SimulatedAdNetworkTwo.hpp"
#include "platform/ads/SimulatedConsent.hpp"
#include "platform/notifications/SimulatedReview.hpp"
#include "platform/ads/SimulatedSurvey.hpp"
#include "platform/save/StoreFlusher.hpp"
#include "platform/audio/WavMicrophone.hpp"
#include "platform/cloud/CloudFolder.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/CloudPump.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "scenes/Scenes.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace paw::app {

using engine::InputEvent;

namespace {
// "x,y": a pixel as a screenshot shows it, from its top-left corner; the input counts from the
// bottom-left.
std::optional<engine::Vector2> screenPixel(std::string_view s) {
    const size_t comma = s.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = parseNumber<float>(s.substr(0, comma));
    auto y = parseNumber<float>(s.substr(comma + 1));
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // Written as negated ranges so that a NaN, which fails every comparison, is refused too.
    if (!x || !y || !(*x >= 0 && *x < width) || !(*y >= 0 && *y < height)) return std::nullopt;
    // On a screen 720 high, "10,20" becomes (10, 700).
    return engine::Vector2{*x, height - *y};
}

// The recorded walk the desktop device walks while its walk key is held.
constexpr std::string_view kWalkRecording = "steps/walk.steps";
// The intro test card's length, for its clock-driven stand-in.
constexpr double kIntroSeconds = 15;
// Where the consent form's answer is kept, beside the save.
constexpr std::string_view kConsentFile = "consent-answer";

// Hands the double to the device and keeps a typed pointer to it.
template <class Service, class Double>
Double& setService(std::unique_ptr<Service>& slot, std::unique_ptr<Double> d) {
    // Taken before the move, which empties `d`; the object itself stays where it is, so the
    // reference holds until the slot is given another service.
    Double& kept = *d;
    slot = std::move(d);
    return kept;
}

InputEvent event(InputEvent::Kind kind, engine::Vector2 position, std::string key = {}) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    e.key = std::move(key);
    return e;
}
// The one model there is, English: other languages, and machines without a microphone, type.
std::unique_ptr<platform::SpeechRecognizer> englishRecognizer(const HeadlessGame::Config& config,
                                                              std::string_view language) {
    // Null means the device has no recogniser, and frame() checks for that before ticking it.
    if (language != "en") return nullptr;
    std::unique_ptr<platform::MicrophoneStream> microphone;
    if (config.microphone)
        microphone = platform::WavMicrophone::load(*config.microphone);
    else if (config.desktopDevice)
        microphone = platform::SdlMicrophone::open();
    if (!microphone) return nullptr;
    return platform::PocketSphinxRecognizer::create(spokenKeyphrases(), std::move(microphone));
}
} // namespace

// The order of the steps matters: services need the device's folders and database, setAds() and
// setMotion() need the device, and the world comes after them all. Callbacks made here that use
// the world test `world_` first, because they exist before it does.
HeadlessGame::HeadlessGame(const Config& config) {
    engine::Screen::reset();
    // Seeded before the device and the world are built, so that numbers drawn while building them
    // repeat too.
    if (config.seed) engine::Random::seed(*config.seed);

    auto clock =
        std::make_unique<platform::ManualClock>(config.clockUtcMilliseconds, config.utcOffsetMinutes);
    // The device takes ownership of the clock below; this pointer stays valid as long as the
    // device does.
    clock_ = clock.get();
    std::unique_ptr<platform::DeviceInfo> info;
    if (config.desktopDevice) {
        auto desktop = std::make_unique<platform::DesktopDeviceInfo>(config.offline);
        desktopInfo_ = desktop.get();
        // `info_` has no default initialiser, so this branch has to clear it: setOnline() and
        // headlessInfo() rely on null here.
        info_ = nullptr;
        info = std::move(desktop);
    } else {
        auto headless = std::make_unique<platform::HeadlessDeviceInfo>();
        headless->setLanguage(config.language);
        if (config.offline) headless->setInternetReachability(platform::InternetReachability::NotReachable);
        info_ = headless.get();
        info = std::move(headless);
    }
    device_ = std::make_unique<platform::Device>(platform::DataFolder::resolve(config.dataDir),
                                                 std::move(clock), std::move(info));
    device_->developer = config.developer;
    auto audio = std::make_unique<platform::HeadlessAudio>(device_->folder.assets());
    // What the recogniser hears is what a recording hears too.
    if (config.microphone) audio->setMicrophoneInput(*config.microphone);
    device_->audio = std::move(audio);
    analytics_ = &setService(device_->analytics, std::make_unique<platform::HeadlessAnalytics>());
    speech_ = &setService(device_->speech, std::make_unique<platform::HeadlessTextToSpeech>());
    if (config.scriptedRecognizer)
        recognizer_ =
            &setService(device_->recognizer, std::make_unique<platform::ScriptedSpeechRecognizer>());
    else
        device_->recognizer = englishRecognizer(config, device_->info->language());
    if (config.desktopDevice)
        device_->permissions = std::make_unique<platform::DesktopPermissions>();
    else
        permissions_ = &setService(device_->permissions, std::make_unique<platform::ScriptedPermissions>());
    review_ = &setService(device_->review, std::make_unique<platform::SimulatedReview>());
    survey_ = &setService(device_->survey, std::make_unique<platform::SimulatedSurvey>());
    if (config.desktopDevice)
        device_->notifications =
            std::make_unique<platform::DesktopNotifications>(*device_->database, device_->folder.assets());
    else
        notifications_ = &setService(device_->notifications,
                                     std::make_unique<platform::HeadlessNotifications>(*device_->database));
    // Needs the device's data folder, where the consent answer is kept.
    setAds(config);
    setMotion(config);
    // An action posted before the world exists is dropped; later ones wait in the world's
    // main-thread queue.
    postToMain_ = [this](std::function<void()> action) {
        if (world_) world_->mainThread().enqueue(std::move(action));
    };
    // The simulated cloud reads the manual clock, so its time follows the frames and any jump made
    // through clock().
    platform::ManualClock* deviceClock = clock_;
    cloud_ = &setService(device_->cloud,
                         std::make_unique<platform::HeadlessCloud>(platform::CoreCloud::Settings{
                             .storeFolder = platform::cloudFolder(config.cloudDir),
                             .dataFolder = device_->folder.data(),
                             .playerName = config.player,
                             .post = postToMain_,
                             .online =
                                 [device = device_.get()] {
                                     return device->info->internetReachability() !=
                                            platform::InternetReachability::NotReachable;
                                 },
                             .deviceMilliseconds = [deviceClock] { return deviceClock->utcMilliseconds(); },
                             .giftItems = giftItemIds(),
                         }));
    // Has to come before the first frame, in which the cloud pump starts to run.
    if (config.holdCloudCheck) cloud_->holdStartup();
    device_->pictureWriter.setInline(config.fixedFrames);
    device_->videosWaitForFrames = config.fixedFrames;
    if (config.clockVideos) {
        platform::ClockVideoSettings standIn;
        standIn.length = kIntroSeconds;
        device_->clockVideos = standIn;
    }

    // Created once the device is complete, because the components below are given parts of it.
    world_ = std::make_unique<engine::World>();
    scenes::registerScenes(*world_);
    engine::GameObject& services = world_->createObject(std::string(device::servicesTag));
    services.setTag(std::string(device::servicesTag));
    services.addComponent<platform::StoreFlusher>(*device_->preferences);
    // Looks the cloud up through the device each time, so the pump follows useCloud() to the new
    // backend instead of keeping a pointer to the old one.
    services.addComponent<platform::CloudPump>([this] { return device_->cloud.get(); });
    // Keeps the object through scene loads; otherwise the first loadScene() would take the flusher
    // and the pump with it.
    world_->dontDestroyOnLoad(services);
}

// Defined here because the header only declares the owned types, and unique_ptr needs them
// complete to delete them. Members go in reverse order of declaration: the world, then the device
// with its ad services, then the ad screen those services refer to.
HeadlessGame::~HeadlessGame() = default;

// Both ad networks and the consent form share one screen and the same rules for outcome and
// connection. The screen has to be made first, since each of them is built with a reference to it.
void HeadlessGame::setAds(const Config& config) {
    adScreen_ = std::make_unique<platform::HeadlessAdScreen>();
    adsOne_ = &setService(device_->adsOne, std::make_unique<platform::SimulatedAdNetworkOne>(*adScreen_));
    adsTwo_ = &setService(device_->adsTwo, std::make_unique<platform::SimulatedAdNetworkTwo>(*adScreen_));
    consent_ = &setService(device_->consent, std::make_unique<platform::SimulatedConsent>(
                                                 *adScreen_, device_->folder.data() / kConsentFile));
    // The window's device has no headless double: ask whichever device values are in force.
    const auto online = [device = device_.get()] {
        return device->info->internetReachability() != platform::InternetReachability::NotReachable;
    };
    // The consent form is in the list as well, so being offline or having another default outcome
    // affects it like the ads.
    for (platform::AdScript* script : {&adsOne_->script(), &adsTwo_->script(), &consent_->script()}) {
        script->setDefault(config.adOutcome);
        script->setOnline(online);
    }
    consent_->setRequired(config.consentRequired);
    consent_->setScriptedAccept(config.consentAccept);
}

// Runs inside the constructor before the world exists, which is why the key callbacks accept a
// null world and then report no key held.
void HeadlessGame::setMotion(const Config& config) {
    if (config.desktopDevice) {
        std::string error;
        std::optional<platform::StepRecording> walk =
            platform::StepRecording::load(device_->folder.assets() / kWalkRecording, error);
        // A missing recording is not fatal: the motion is still created, with an empty walk.
        if (!walk) spdlog::warn("HeadlessGame.setMotion: no walk for the walk key: {}", error);
        device_->motion = std::make_unique<platform::DesktopMotion>(
            std::move(walk), [this] { return world_ && world_->input().getKey(platform::DesktopMotion::walkKey); },
            [this] {
                if (!world_) return 0;
                const engine::Input& input = world_->input();
                // Right alone gives 1, left alone -1, and both or neither 0.
                return int{input.getKey(platform::DesktopMotion::tiltRightKey)} -
                       int{input.getKey(platform::DesktopMotion::tiltLeftKey)};
            });
    } else {
        device_->motion = std::make_unique<platform::HeadlessMotion>();
    }
    // Comes after either motion is in place, since playSteps() hands the recording to it. A file
    // that cannot be read is logged and the game is built all the same.
    if (config.steps) playSteps(*config.steps);
}

bool HeadlessGame::playSteps(const std::filesystem::path& file) {
    std::string error;
    std::optional<platform::StepRecording> steps = platform::StepRecording::load(file, error);
    // On failure the motion is left as it was, so a recording already playing goes on.
    if (!steps) {
        spdlog::error("HeadlessGame.playSteps: {}", error);
        return false;
    }
    device_->motion->play(std::move(steps));
    return true;
}

// Called by frame() just before the world ticks, so components see the reading of the same frame.
// It uses the world without a check and so cannot run before the constructor is done.
void HeadlessGame::feedMotion(double seconds) {
    engine::Input& input = world_->input();
    input.setAcceleration(device_->motion->advance(seconds));
    input.setHasAccelerometer(device_->motion->hasAccelerometer());
}

// adScreen() still returns the headless screen afterwards; only the place where the services show
// things changes. The new screen has to outlive their use of it.
void HeadlessGame::setAdScreen(platform::AdScreen& screen) {
    adsOne_->setScreen(screen);
    adsTwo_->setScreen(screen);
    consent_->setScreen(screen);
}

// One of the two info pointers is set, depending on the config, so one assignment takes effect.
// The ad scripts and the cloud ask the device again at each check and need no notice.
void HeadlessGame::setOnline(bool online) {
    const auto reach =
        online ? platform::InternetReachability::ViaLocalArea : platform::InternetReachability::NotReachable;
    if (info_) info_->setInternetReachability(reach);
    if (desktopInfo_) desktopInfo_->setInternetReachability(reach);
}

void HeadlessGame::useAnalytics(std::unique_ptr<platform::Analytics> analytics) {
    // The assignment below destroys the double, so its pointer is cleared first. analytics()
    // dereferences that pointer and must not be called from here on.
    analytics_ = nullptr;
    device_->analytics = std::move(analytics);
}

void HeadlessGame::useCloud(std::unique_ptr<platform::Cloud> cloud) {
    // Same rule as for analytics: cloud() is unusable after this, and callers go through
    // device().cloud instead.
    cloud_ = nullptr;
    device_->cloud = std::move(cloud);
}

void HeadlessGame::frame() {
    clock_->advance(kFrameSeconds);
    // The device shows reminders whether the game is in front or not.
    device_->notifications->tick(clock_->utcMilliseconds());
    // Returning here freezes the input queue and the countdown of held keys, so a key held across
    // a pause keeps its remaining frames.
    if (world_->paused()) return;
    device_->audio->tick(kFrameSeconds);
    device_->speech->tick(kFrameSeconds);
    if (device_->recognizer) device_->recognizer->tick(kFrameSeconds);
    if (!input_.empty()) {
        // Pushed before the world ticks, so the event is seen in this very frame.
        world_->input().push(std::move(input_.front()));
        input_.pop_front();
    }
    // Runs after the queue was served, so a release added here is delivered in the next frame at
    // the earliest. A key held for 0.5 s counts down from 30; with an otherwise empty queue its
    // down event goes out in frame 1, the count reaches 0 in frame 30, and the up event follows in
    // frame 31.
    for (auto& [key, frames] : heldKeys_)
        if (--frames == 0) input_.push_back(event(InputEvent::Kind::KeyUp, {}, key));
    // Removal waits until the loop is over, as erasing inside it would invalidate its iterators.
    std::erase_if(heldKeys_, [](const auto& held) { return held.second <= 0; });
    feedMotion(kFrameSeconds);
    world_->tick(kFrameSeconds);
    // Last, so that a turn asked for during this tick shapes the screen before the next frame.
    applyOrientation();
}

void HeadlessGame::applyOrientation() {
    const std::optional<platform::OrientationShape::Size> size = shape_.follow();
    // Empty when there is no new shape to apply, which leaves the screen alone.
    if (!size) return;
    // A resizer takes over entirely: the screen size is then not set here but left to it.
    if (resizeScreen_)
        resizeScreen_(size->width, size->height);
    else
        engine::Screen::setSize(size->width, size->height);
}

// The point is worked out when the input is queued, not when the event is delivered, so an object
// that moves in between is pressed where it was.
std::optional<engine::Vector2> HeadlessGame::pressPoint(std::string_view operation,
                                                        std::string_view nameOrPath) const {
    if (nameOrPath.starts_with(kScreenPixelMark)) {
        // Drops exactly one character, so the mark has to stay one character long.
        std::optional<engine::Vector2> pixel = screenPixel(nameOrPath.substr(1));
        if (!pixel)
            spdlog::error("HeadlessGame.{}: '{}' is not a pixel such as @640,360", operation, nameOrPath);
        return pixel;
    }
    engine::GameObject* target = world_->find(nameOrPath);
    if (!target) {
        spdlog::error("HeadlessGame.{}: no active object '{}'", operation, nameOrPath);
        return std::nullopt;
    }
    return engine::UiQuery::screenCenterOf(*target);
}

// True means that the press was queued, not that anything reacted to it.
bool HeadlessGame::tap(std::string_view nameOrPath) {
    std::optional<engine::Vector2> at = pressPoint("tap", nameOrPath);
    if (!at) return false;
    input_.push_back(event(InputEvent::Kind::PointerDown, *at));
    input_.push_back(event(InputEvent::Kind::PointerUp, *at));
    return true;
}

bool HeadlessGame::drag(std::string_view nameOrPath, double seconds,
                        const std::vector<engine::Vector2>& offsets) {
    std::optional<engine::Vector2> at = pressPoint("drag", nameOrPath);
    // An empty path is refused before the press is queued, so no press is left without its
    // release.
    if (!at || offsets.empty()) return false;
    input_.push_back(event(InputEvent::Kind::PointerDown, *at));
    // The path runs from the press through each offset, each leg taking the same time.
    const long long frames = std::max(1LL, std::llround(seconds * kFramesPerSecond));
    const double legs = static_cast<double>(offsets.size());
    engine::Vector2 last = *at;
    for (long long f = 1; f <= frames; ++f) {
        // Progress counted in legs. With two offsets over 1 s there are 60 moves: move 15 is at
        // 0.5, halfway along the first leg; move 30 is at 1.0, exactly on the first offset; move
        // 60 is at 2.0, the end.
        const double along = legs * static_cast<double>(f) / static_cast<double>(frames);
        // The last move gives a value equal to the number of legs, one past the final index; the
        // clamp keeps it on the last leg, where `t` then becomes 1.
        const size_t leg = std::min(offsets.size() - 1, static_cast<size_t>(along));
        const engine::Vector2 from = leg == 0 ? engine::Vector2{} : offsets[leg - 1];
        const float t = static_cast<float>(along - static_cast<double>(leg));
        const engine::Vector2 offset = from + (offsets[leg] - from) * t;
        last = *at + offset;
        input_.push_back(event(InputEvent::Kind::PointerMove, last));
    }
    // Lifts where the last move ended, so the release adds no movement of its own.
    input_.push_back(event(InputEvent::Kind::PointerUp, last));
    return true;
}

bool HeadlessGame::hold(std::string_view nameOrPath, double seconds) {
    std::optional<engine::Vector2> at = pressPoint("hold", nameOrPath);
    if (!at) return false;
    input_.push_back(event(InputEvent::Kind::PointerDown, *at));
    // A finger kept still still reports where it is, one frame at a time.
    const long long frames = std::llround(seconds * kFramesPerSecond);
    // Starts at 1 because the press takes the first frame: 0.5 s gives the press, 29 moves and the
    // release 30 frames after the press. Zero seconds queues the same two events as a tap.
    for (long long f = 1; f < frames; ++f)
        input_.push_back(event(InputEvent::Kind::PointerMove, *at));
    input_.push_back(event(InputEvent::Kind::PointerUp, *at));
    return true;
}

void HeadlessGame::pressKey(const std::string& key) {
    input_.push_back(event(InputEvent::Kind::KeyDown, {}, key));
    input_.push_back(event(InputEvent::Kind::KeyUp, {}, key));
}

// Only the down event is queued here. frame() adds the up event when the count runs out, so other
// input can be delivered while the key is held.
void HeadlessGame::holdKey(const std::string& key, double seconds) {
    input_.push_back(event(InputEvent::Kind::KeyDown, {}, key));
    // The minimum of 1 matters: a count starting at 0 would drop to -1, miss the test for 0 in
    // frame() and be erased without ever sending the key up.
    heldKeys_.emplace_back(key, std::max(1LL, std::llround(seconds * kFramesPerSecond)));
}

void HeadlessGame::typeText(const std::string& text) {
    // The whole text is one event, so it takes one frame whatever its length.
    input_.push_back(event(InputEvent::Kind::Text, {}, text));
}

} // namespace paw::app
