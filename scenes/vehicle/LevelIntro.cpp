/*
 * Sets up the opening of the first level: the movie director, the speech cloud, the title, the
 * ambience, the tutorial and the skip button. The work here is creating objects and handing their
 * pointers to the scripts that run them later. The director and the tutorial share one speech
 * cloud and its text, and the skip button knows both scripts. The wiring must already hold the
 * camera, gauges, coins, road bar, pedals and vehicles, because several of its pointers are
 * dereferenced without a check.
 */
#include "scenes/vehicle/LevelIntro.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/guide/help/skipBtnLogicMorT.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/vehicle/DefaultVehicleValues.hpp"
#include "game/vehicle/DirectorMovieLogic.hpp"
#include "game/vehicle/FuelGauge.hpp"
#include "game/vehicle/coinWalkLogic.hpp"
#include "game/vehicle/directorTutorialLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"
#include "scenes/vehicle/CourseParts.hpp"
#include "scenes/vehicle/IntroAnimations.hpp"
#include "scenes/vehicle/LevelControls.hpp"

#include <string>

namespace paw::scenes::vehicle {

namespace {
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Vector2 kCloudSize{900, 150}, kCloudAt{0, 170}, kCloudTextSize{800, 110};
constexpr Vector2 kTitleSize{700, 70}, kTitleAt{0, 300};
constexpr Vector2 kSkipSize{220, 84}, kSkipAt{0, -300};
constexpr Vector2 kTutorialTextSize{400, 50}, kTutorialTextAt{0, 80};
constexpr Vector2 kHighlightSize{220, 220};
constexpr engine::Vector3 kHandAt{120, -150, 0};
constexpr Vector2 kHandSize{128, 128};
constexpr Vector2 kCropSize{0.9f, 0.9f};
// The row starts four units left of the skate and runs further left, so the four crops stand at
// kMovieSkateX - 4, - 5.6, - 7.2 and - 8.8.
constexpr float kCropsFrom = kMovieSkateX - 4, kCropsStep = 1.6f;
constexpr int kCrops = 4;

// Keeps a decorative picture from catching clicks meant for the buttons beneath it. The object
// must already have an Image, as the lookup is used unchecked.
GameObject& overlay(GameObject& o) {
    o.getComponent<engine::Image>()->setRaycastTarget(false);
    return o;
}

// The pet's words during the movie and the tutorial, over the top of the road.
engine::Text& speechCloud(World& world, Transform& canvas, GameObject*& cloud) {
    // The cloud goes out through the reference parameter and the text through the return value,
    // since the caller needs both.
    cloud = &overlay(
        ui::withPicture(ui::box(world, "speechCloudWalk", canvas, kCloudSize, kCloudAt), "speechCloud"));
    engine::Text& words =
        ui::label(world, "speechText", cloud->transform(), kCloudTextSize, {}, ui::kInkColor, 30);
    ui::shrinkToFit(words, 18);
    cloud->setActive(false);
    return words;
}

void crops(World& world, DirectorMovieLogic& director) {
    GameObject& row = world.createObject("MovieCrops");
    for (int i = 0; i < kCrops; ++i) {
        GameObject& crop = withSprite(world.createObject("Crop", &row.transform()), "Course/crop", kCropSize);
        // Half the height puts the lower edge of a centred crop at y 0: 0.9 / 2 = 0.45.
        crop.transform().setPosition({kCropsFrom - kCropsStep * static_cast<float>(i), kCropSize.y / 2, 0});
    }
    // The director gets the row, not the single crops, so one switch on the row covers the four.
    director.crops = &row;
}

directorTutorialLogic& tutorial(World& world, Transform& canvas, const LevelWiring& wiring, GameObject& cloud,
                                engine::Text& words) {
    // The heading, highlight and hand are children of this holder and appear or vanish with it.
    GameObject& holder = world.createUIObject("TutorialWalk", &canvas);
    auto& logic = holder.addComponent<directorTutorialLogic>();
    engine::Text& heading = ui::outlined(ui::label(world, "tutorialText", holder.transform(),
                                                   kTutorialTextSize, kTutorialTextAt, ui::kWhiteColor, 32));
    heading.setText(homeCaption("Tutorial"));
    logic.tutorialText = &heading.gameObject();
    GameObject& fx = overlay(
        ui::withPicture(ui::box(world, "fxBack", holder.transform(), kHighlightSize), "tutorialHighlight"));
    fx.setActive(false);
    logic.fxBackObject = &fx;
    GameObject& hand = overlay(ui::withPicture(
        ui::box(world, "handShow", holder.transform(), kHandSize, {kHandAt.x, kHandAt.y}), "hand"));
    // The swipe starts from the constant that also places the box, so the hand's resting place and
    // its animation stay in step.
    hand.addComponent<engine::Animator>(handSwipe(kHandAt));
    hand.setActive(false);
    logic.handShow = &hand;
    logic.woof = &platform::AudioSourceComponent::addTo(holder, kWoofClip);
    logic.mainCamera = wiring.camera;
    logic.mainCanvas = canvas.gameObject().getComponent<engine::Canvas>();
    // The cloud is borrowed from the movie and is not a child of the holder, so switching the
    // tutorial off does not hide it.
    logic.speechCloud = &cloud;
    logic.speechText = &words;
    logic.gasButton = wiring.gasPedal;
    logic.brakeButton = wiring.brakePedal;
    // These three lines go through the component pointers to reach their objects, so none of the
    // three may be null here.
    logic.fuelIndicator = &wiring.fuelGauge->gameObject();
    logic.coinIndicator = &wiring.coins->gameObject();
    logic.roadIndicator = &wiring.roadBar->gameObject();
    logic.defaultVehicleValues = wiring.values;
    // Vehicle1 takes slot 0 and Vehicle4 slot 3; the fifth vehicle is not passed on.
    logic.Vehicle1 = wiring.vehicles[0];
    logic.Vehicle2 = wiring.vehicles[1];
    logic.Vehicle3 = wiring.vehicles[2];
    logic.Vehicle4 = wiring.vehicles[3];
    // Switched off once wired, and later handed to the director as its tutorialObject. The heading
    // stays on under it and so shows as soon as the holder does.
    holder.setActive(false);
    return logic;
}

// The indicators the tutorial points at swell while it talks about them; the coins' only on "start".
void indicatorAnimations(const LevelWiring& wiring) {
    wiring.fuelGauge->gameObject().addComponent<engine::Animator>(pulsing(true)).setEnabled(false);
    wiring.roadBar->gameObject().addComponent<engine::Animator>(pulsing(true)).setEnabled(false);
    wiring.coins->gameObject().addComponent<engine::Animator>(pulsing(false));
}
} // namespace

void buildLevelIntro(World& world, const LevelWiring& wiring) {
    Transform& canvas = levelCanvas(world);
    GameObject& movie = world.createObject("MovieDirector");
    auto& director = movie.addComponent<DirectorMovieLogic>();
    buildMovieSet(world, director);
    crops(world, director);
    indicatorAnimations(wiring);

    // speechCloud fills this in, so that call must come before the pointer is stored in the
    // director or dereferenced for the tutorial.
    GameObject* cloud = nullptr;
    engine::Text& words = speechCloud(world, canvas, cloud);
    director.speechCloud = cloud;
    director.speechText = &words;
    engine::Text& title =
        ui::outlined(ui::label(world, "titleText", canvas, kTitleSize, kTitleAt, ui::kWhiteColor, 44));
    title.setText(homeCaption("The big adventure"));
    director.titleText = &title.gameObject();
    GameObject& ambience = world.createObject("Ambience");
    platform::AudioSourceComponent::addTo(ambience, music::windHowling, true).playOnAwake = true;
    director.ambience = &ambience;

    director.cameraAnim = &wiring.camera->gameObject().addComponent<engine::Animator>(movieCamera());
    // The level's camera also carries a follow script, so the movie's animator stays off until the
    // movie needs the camera.
    director.cameraAnim->setEnabled(false);
    // The vehicle slots must be filled before this line, which is why the intro is built after the
    // vehicles.
    director.vehicles = wiring.vehicles;
    director.gasButton = wiring.gasPedal;
    director.brakeButton = wiring.brakePedal;
    director.coinDisplay = &wiring.coins->gameObject();
    director.bar1 = &wiring.fuelGauge->gameObject();
    director.bar2 = &wiring.roadBar->gameObject();

    directorTutorialLogic& taught = tutorial(world, canvas, wiring, *cloud, words);
    director.tutorialObject = &taught.gameObject();

    engine::Button& skip =
        ui::button(world, "skipBtn", canvas, kSkipSize, kSkipAt, ui::kBlueColor, homeCaption("Skip"), 30);
    // One button serves both the movie and the tutorial, so its logic holds a pointer to either
    // script.
    auto& skipLogic = skip.gameObject().addComponent<skipBtnLogicMorT>();
    skipLogic.movieLogicScript = &director;
    skipLogic.tutorialLogicScript = &taught;
    // The captured logic sits on the button's own object, so the reference lives as long as the
    // button that calls it.
    skip.onClick().addListener(skipLogic, [&skipLogic] { skipLogic.onClickButtonSkip(); });
    director.skipButton = &skip.gameObject();
}

} // namespace paw::scenes::vehicle
