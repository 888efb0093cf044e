#include "scenes/home/garden/HomeGarden.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/pet/GardenLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

namespace {
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::World;

// Above the shelf, the store and the coins, so it points at any of them.
constexpr int kHandOrder = 28;
constexpr Color kHandColor{1, 0.85f, 0.7f, 1};
constexpr Vector2 kHandSize{64, 64};
// The fingertip is the hand's place; the palm hangs below right of it.
constexpr Vector2 kPalmAt{26, -30};

// The cat car is drawn in its own units; the garden scales it up 111 times.
constexpr Vector2 kCarSize{2.6f, 1.1f};
constexpr Color kCarColor{0.95f, 0.45f, 0.15f, 1};
constexpr Color kWheelColor{0.15f, 0.15f, 0.15f, 1};
constexpr Color kCatColor{0.55f, 0.55f, 0.6f, 1};
// Parked right of the screen, it drives to the middle of the bed, stops, and leaves on the left.
constexpr float kCarY = -150;
constexpr Vector3 kParked{2167.23f, kCarY, 0};
constexpr Vector3 kStopped{250, kCarY, 0};
constexpr Vector3 kGone{-2167.23f, kCarY, 0};
constexpr float kDriveIn = 2, kDriveOut = 2;

// Along the top, between the pet's corner and the room's name.
constexpr Vector2 kTaskSize{125, 46};
constexpr Vector2 kTaskAt{-243, 318};
constexpr Vector2 kEnvelopeSize{70, 46};
constexpr Vector2 kEnvelopeAt{-370, 318};
// Left of the envelope, clear of its longer captions: beside the tasks it reached into the room's
// title, whose longer names need the middle of the row. Room for the pictogram beside the caption.
constexpr Vector2 kBonusSize{120, 46};
constexpr Vector2 kBonusAt{-495, 318};

std::shared_ptr<const engine::AnimatorController> handStates() {
    engine::AnimatorController::Builder b;
    b.trigger("click").trigger("moveflower");
    b.state("idle", 1, true);
    b.state("click", AnimationClip("click", 0.8f, true)
                         .scale({{0, Vector3::one()}, {0.5f, Vector3{0.8f, 0.8f, 1}}, {1, Vector3::one()}}));
    // Drags an imaginary flower to the side and back.
    const Vector3 palm{kPalmAt.x, kPalmAt.y, 0};
    b.state("moveflower", AnimationClip("moveflower", 1.6f, true)
                              .position({{0, palm}, {0.5f, palm + Vector3{120, 0, 0}}, {1, palm}}));
    b.defaultState("idle");
    b.transitionFromAny("click").onTrigger("click");
    b.transitionFromAny("moveflower").onTrigger("moveflower");
    return b.build();
}

GameObject& buildHand(World& world) {
    Transform& canvas = ui::canvas(world, "GardenTutorialHand", kHandOrder).transform();
    GameObject& hand = ui::box(world, "handHelper_NOFF", canvas, kHandSize);
    GameObject& palm =
        ui::withPanel(ui::box(world, "hand", hand.transform(), kHandSize, kPalmAt), kHandColor);
    palm.addComponent<engine::Animator>(handStates());
    hand.setActive(false);
    return hand;
}

std::shared_ptr<const engine::AnimatorController> carStates() {
    engine::AnimatorController::Builder b;
    b.trigger("in").trigger("out");
    b.state("parked", 1, true);
    b.state("in", AnimationClip("in", kDriveIn).position({{0, kParked}, {1, kStopped}}));
    b.state("stopped", AnimationClip("stopped", 1, true).position({{0, kStopped}, {1, kStopped}}));
    b.state("out", AnimationClip("out", kDriveOut).position({{0, kStopped}, {1, kGone}}).activeAt(1, false));
    b.defaultState("parked");
    b.transitionFromAny("in").onTrigger("in");
    b.transitionFromAny("out").onTrigger("out");
    b.transition("in", "stopped").atEnd();
    return b.build();
}

// A car with the neighbour's cat at the wheel; waits hidden until the garden shows it.
GameObject& catCar(World& world, Transform* parent) {
    GameObject& car = ui::withPanel(ui::box(world, "catoCar", *parent, kCarSize), kCarColor);
    ui::withPicture(car, "Garden/catoCar");
    ui::withPanel(ui::box(world, "cat", car.transform(), {0.6f, 0.6f}, {0.3f, 0.8f}), kCatColor);
    for (float x : {-0.8f, 0.8f})
        ui::withPanel(ui::box(world, "wheel", car.transform(), {0.5f, 0.5f}, {x, -0.55f}), kWheelColor);
    car.addComponent<engine::Animator>(carStates());
    car.setActive(false);
    return car;
}

// The home's pieces that wait while the cat passes, built here until their features come.
GameObject& waitingPiece(World& world, std::string name, std::string caption, std::string sprite,
                         Transform& canvas, Vector2 size, Vector2 at) {
    GameObject& piece = ui::withText(ui::pressable(world, std::move(name), canvas, size, at, Color::white()),
                                     std::move(caption), 18);
    return ui::withPictogramBeside(piece, std::move(sprite));
}
} // namespace

void buildGardenTutorial(World& world, GardenLogic& garden, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                         coinAnimateGetCoinsLogic& coins) {
    garden.handHelper_NOFF = &buildHand(world);
    garden.catoCarTemplate = [](World& w, Transform* parent) -> GameObject& { return catCar(w, parent); };

    Transform& canvas = *hub.puzzleBtn->transform().parent();
    garden.coinsBuy = &coins.gameObject();
    garden.puzzleButton_NOFF = hub.puzzleBtn;
    garden.timedTaskBtn =
        &waitingPiece(world, "timedTaskBtn", homeCaption("Tasks"), "btnTasks", canvas, kTaskSize, kTaskAt);
    garden.envelopeWorldMsg = &waitingPiece(world, "envelopeWorldMsg", homeCaption("mail"), "btnMail", canvas,
                                            kEnvelopeSize, kEnvelopeAt);
    // Dark words on the pale envelope: white ones would not read.
    garden.envelopeWorldMsg->getComponent<engine::Text>()->setColor(ui::kInkColor);
    garden.imgBonusHolder =
        waitingPiece(world, "imgBonusHolder", homeCaption("bonus"), "btnBonus", canvas, kBonusSize, kBonusAt)
            .getComponent<engine::Image>();

    Transform& panel = shelf.Items_General_NOFF->transform();
    garden.selectorUp = &panel.find("upBtn")->gameObject();
    garden.selectorDown = &panel.find("downBtn")->gameObject();
    garden.minimizeSelector = &panel.find("minimizeBtn")->gameObject();
    garden.randomEventsLogicS = hub.randomEventsS;
}

} // namespace paw::scenes::home
