/*
 * Builds Zaru's part of a level: the hidden helper with its reach, sounds and countdown bar, and
 * the button that offers it for an ad. The helper's logic gets pointers to its parts, which start
 * switched off. The button has its own canvas and passes clicks to the ad script, which holds the
 * ad listener and the no-internet notice. On the first level the button starts hidden and a script
 * on its canvas gets hold of it.
 */
#include "scenes/vehicle/LevelZaru.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/PolygonCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "game/ads/listeners/AdsNetworkListenerWalkGame.hpp"
#include "game/ads/offers/watchRewardedAdWalkZaru.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/guide/help/setZaruDone.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/ZaruStableSkateLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/vehicle/CourseParts.hpp"
#include "scenes/vehicle/LevelControls.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Vector2;
using engine::World;

constexpr int kOfferOrder = 12;
constexpr Vector2 kOfferSize{240, 100}, kOfferAt{-500, 170};
constexpr Vector2 kTimerSize{300, 30}, kTimerAt{-420, 255};
constexpr Vector2 kZaruSize{1.4f, 1.4f};
// The road ahead of the pet, from Zaru's seat above it.
const std::vector<Vector2> kReach{{-1, -3}, {4, -3}, {4, 1}, {-1, 1}};

// Runs down its bar once in `timerLength` seconds at speed 1, faster or slower by "Speed".
std::shared_ptr<const engine::AnimatorController> countdown() {
    // Built on the first call and shared by later ones, so it must stay unchanged once built.
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        b.floatParameter("Speed", 1).trigger("touch");
        b.state("full", 1, true);
        // The x scale goes from 1 to 0 while y stays 1, so the bar shrinks sideways. The update
        // copies "Speed" into the animator while the countdown runs: at 2 the bar empties in half
        // of timerLength. At the end the bar switches itself off.
        b.state("countdown", engine::AnimationClip("countdown", ZaruStableSkateLogic::timerLength)
                                 .scale({{0, {1, 1, 1}}, {1, {0, 1, 1}}}))
            .onUpdate([](engine::Animator& a, const std::string&) { a.setSpeed(a.getFloat("Speed")); })
            .deactivateAtEnd();
        b.transitionFromAny("countdown").onTrigger("in");
        return b.build();
    }();
    return controller;
}

// The clip plays on awake but the object starts switched off, so switching it on is what plays the
// sound.
GameObject& soundObject(World& world, std::string name, GameObject& parent, std::string_view clip) {
    GameObject& o = world.createObject(std::move(name), &parent.transform());
    platform::AudioSourceComponent::addTo(o, clip).playOnAwake = true;
    o.setActive(false);
    return o;
}

void helper(World& world) {
    GameObject& stable = placed(world, "ZaruStable", "Untagged", {});
    auto& logic = stable.addComponent<ZaruStableSkateLogic>();
    GameObject& zaru = withSprite(placed(world, "Zaru", "Untagged", {}, &stable), "zaru", kZaruSize);
    zaru.setActive(false);
    logic.zaruObject = &zaru;
    auto& reach = stable.addComponent<engine::PolygonCollider2D>();
    reach.setPoints(kReach);
    reach.setIsTrigger(true);
    // The reach covers x -1 to 4 and y -3 to 1 around the stable, and stays disabled so it catches
    // nothing until it is enabled.
    reach.setEnabled(false);
    logic.trigger = &reach;
    logic.sfxZaru = &soundObject(world, "sfxZaru", stable, sfx::happyowly);
    logic.sfxZaruInOut = &soundObject(world, "sfxZaruInOut", stable, sfx::owlybrrrr);

    engine::Transform& canvas = levelCanvas(world);
    // The timer hangs on the level's canvas, not under the stable, so it keeps its place on
    // screen.
    GameObject& timer =
        ui::withPicture(ui::box(world, "ZaruTimer", canvas, kTimerSize, kTimerAt), "barTrack");
    GameObject& fill = ui::withPanel(ui::fill(world, "ZaruTimerFill", timer.transform()), ui::kPurpleColor);
    // The animator sits on the fill, so the countdown shrinks the fill and leaves the track behind
    // it at full width.
    logic.timerAnim = &fill.addComponent<engine::Animator>(countdown());
    // The fill and the track are switched off separately, so showing the timer means switching on
    // both.
    fill.setActive(false);
    timer.setActive(false);
    logic.CanvasTimer = &timer;
}
} // namespace

void buildZaru(World& world, AdsNetworkListenerWalkGame& listener, GameObject& noInternet, bool firstLevel) {
    helper(world);
    engine::Transform& canvas = ui::canvas(world, "ZaruWatchAdCanvas", kOfferOrder).transform();
    engine::Button& offer =
        ui::pictogramButton(world, "ZaruOffer", canvas, kOfferSize, kOfferAt, ui::kPurpleColor,
                            homeCaption("Zaru rides along"), "btnWatchAd", 22);
    auto& watch = offer.gameObject().addComponent<watchRewardedAdWalkZaru>();
    watch.adsListener = &listener;
    watch.noInternet = &noInternet;
    offer.onClick().addListener(watch, [&watch] { watch.callToWatchRewardedAdSkateGame(); });
    if (!firstLevel) return;
    // The first level offers Zaru only once its movie and tutorial are over.
    offer.gameObject().setActive(false);
    // The script sits on the canvas, which stays active; on the hidden button itself it could not
    // run to bring the button back.
    canvas.gameObject().addComponent<setZaruAdFirstLevel>().zaruShowAd = &offer.gameObject();
}

} // namespace paw::scenes::vehicle
