/*
 * Builds what the bedroom needs for sleep: the blanket and mask, the dark over the room, the
 * lamp's glow, the countdown window, the sheep button and the light switch. SleepLogic, which
 * already exists, receives the items, window and button, while a new lightSwitchLogic on the
 * home's switch button drives the dark through its animator. The two point to each other, and the
 * poke handler on the sleeping body points to both. The hub must already have its pet, sleep, room
 * switching and tutorial logic, as well as the switch button.
 */
#include "scenes/home/care/HomeBedroom.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/sleep/BedroomHandle.hpp"
#include "game/care/sleep/SleepLogic.hpp"
#include "game/care/sleep/lightSwitchLogic.hpp"
#include "game/care/sleep/showTimeLeft.hpp"
#include "game/care/sleep/sleepWakeUpLogic.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/guide/tutorial/tutorialLogic.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/shelf/SelectItemsLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <initializer_list>
#include <string>

namespace paw::scenes::home {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

// Over the pet (-10): the blanket and mask, then the dark of the room; the home's buttons (0) stay
// lit.
constexpr int kItemsOrder = -8;
constexpr int kDarkOrder = -7;
// How opaque the dark gets; the alpha in kDarkColor is replaced wherever the panel's shade is set.
constexpr float kDarkAlpha = 0.65f;
constexpr Color kDarkColor{0.02f, 0.03f, 0.12f, 1};
// The items wait just off screen, a tablet's taller one too, and slide over the pet's body and eyes.
constexpr Vector2 kBlanketRest{-20, -570}, kBlanketSize{520, 170};
// The nearer edges decide whether the items are out of sight: the blanket's is at -570 + 85 = -485
// and the mask's at 570 - 35 = 535. A taller item needs its rest moved further out.
constexpr Vector2 kMaskRest{210, 570}, kMaskSize{210, 70};
// Distances from the rest places, with opposite signs because the items come from opposite sides:
// the blanket ends at -570 + 330 = -240, the mask at 570 - 370 = 200.
constexpr float kBlanketSlideY = 330, kMaskSlideY = -370;
// Both breeds lie down in the same place of their videos.
constexpr float kItemsDelay = 1.5f;
constexpr float kDelayToLerp = 0.3f;
// Clear of the room's title, the pet's speech and the room's buttons.
constexpr Vector2 kWindowSize{240, 70}, kWindowAt{360, -180};
constexpr Vector2 kSheepSize{200, 70}, kSheepAt{-330, 40};
constexpr float kFade = 0.3f;
constexpr Color kSheepColor{0.35f, 0.45f, 0.75f, 1};
constexpr Vector2 kLampLightSize{240, 240}, kLampLightAt{515, 92};

// The triggers exist so that they can be set, but no transition uses them and the animator stays
// in idle. The slide comes from the distances given to SleepLogic.
std::shared_ptr<const engine::AnimatorController> itemTriggers() {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true);
    for (const char* t : {"in", "out", "changeIN", "changeOUT"})
        b.trigger(t);
    return b.build();
}

// Changes only the opacity and keeps the dark's colour. An animator whose object has no image is
// left alone.
void shade(engine::Animator& a, float alpha) {
    if (auto* image = a.gameObject().getComponent<engine::Image>())
        image->setColor({kDarkColor.r, kDarkColor.g, kDarkColor.b, alpha});
}

// Dark after "off" and "doff", lit after "on" and "don": the lamp casts its light only while on.
std::shared_ptr<const engine::AnimatorController> lightStates(GameObject& lampLight) {
    engine::AnimatorController::Builder b;
    // Held as a Ref and checked before use, because the callbacks live in the controller and may
    // run after the lamp's glow is gone.
    const engine::Ref<GameObject> glow = &lampLight;
    const auto light = [glow](engine::Animator& a, bool on) {
        shade(a, on ? 0 : kDarkAlpha);
        if (glow) glow->setActive(on);
    };
    b.state("lit", 1, true).onEnter([light](engine::Animator& a, const std::string&) { light(a, true); });
    b.state("dark", 1, true).onEnter([light](engine::Animator& a, const std::string&) { light(a, false); });
    // The room starts lit. Transitions from any state let either trigger of a pair work whatever
    // the current state: "off" gives an alpha of 0.65 and hides the glow, "on" gives 0 and shows
    // it.
    b.defaultState("lit");
    for (const char* t : {"on", "don"})
        b.transitionFromAny("lit").onTrigger(t);
    for (const char* t : {"off", "doff"})
        b.transitionFromAny("dark").onTrigger(t);
    return b.build();
}

// Round the lamp on the bedside table of the bedroom's picture, behind the pet.
GameObject& lampLight(engine::World& world, GameObject& bedroom) {
    // A child of the bedroom's own object, so it is shown only while that room is.
    return ui::withPicture(
        ui::withPanel(ui::box(world, "lampLight", bedroom.transform(), kLampLightSize, kLampLightAt), Color::white()),
        "Rooms/lampGlow");
}

// The mask's picture names its item; the blanket keeps one picture that its item tints.
GameObject& sleepItem(engine::World& world, const char* name, Transform& canvas, Vector2 rest, Vector2 size,
                      std::string sprite) {
    // The outer box carries the place and the animator, and the child the picture. The picture can
    // be swapped or tinted without touching the box that slides.
    GameObject& item = ui::box(world, name, canvas, size, rest);
    item.addComponent<engine::Animator>(itemTriggers());
    ui::withPicture(ui::withPanel(ui::fill(world, "picture", item.transform()), Color::white()),
                    std::move(sprite));
    item.setActive(false);
    return item;
}

// SleepLogic keeps separate values for the two breeds, and the pointers to members fill both sets
// from the same constants. The x values are 0, so the items move straight along y. To part the
// breeds, give each pair its own numbers.
void placeItems(SleepLogic& sleep) {
    for (auto [x, y] : {std::pair{&SleepLogic::lerpX_Blanket_pet1, &SleepLogic::lerpY_Blanket_pet1},
                        std::pair{&SleepLogic::lerpX_Blanket_pet2, &SleepLogic::lerpY_Blanket_pet2}}) {
        sleep.*x = 0;
        sleep.*y = kBlanketSlideY;
    }
    for (auto [x, y] : {std::pair{&SleepLogic::lerpX_Mask_pet1, &SleepLogic::lerpY_Mask_pet1},
                        std::pair{&SleepLogic::lerpX_Mask_pet2, &SleepLogic::lerpY_Mask_pet2}}) {
        sleep.*x = 0;
        sleep.*y = kMaskSlideY;
    }
    sleep.delPetSleep1 = sleep.delPetSleep2 = kItemsDelay;
    sleep.delayToLerp = kDelayToLerp;
}

// The window starts inactive, and SleepLogic gets both the window, to show it, and the read-out
// that writes the time into its text.
GameObject& countdownWindow(engine::World& world, Transform& canvas, SleepLogic& sleep) {
    GameObject& wind =
        ui::withPicture(ui::box(world, "showTimeWind", canvas, kWindowSize, kWindowAt), "windowCountdown");
    ui::withFade(wind, kFade, true);
    engine::Text& text = ui::label(world, "textTime", wind.transform(), kWindowSize, {}, Color::white(), 34);
    auto& readOut = wind.addComponent<showTimeLeft>();
    readOut.textTime = &text;
    wind.setActive(false);
    sleep.showTimeLeftS = &readOut;
    sleep.showTimeWind = &wind;
    return wind;
}

void sheepButton(engine::World& world, Transform& canvas, MainButtonsLogic& hub, SleepLogic& sleep) {
    engine::Button& sheep = ui::pictogramButton(world, "sheepGame_NOFF", canvas, kSheepSize, kSheepAt, kSheepColor,
                                                homeCaption("Count sheep"), "btnSheep", 20);
    // The listener is registered with the sleep logic as its owner, the same object that the
    // callback refers to.
    sheep.onClick().addListener(sleep, [&sleep] { sleep.onSheepClickStartGameSleep(); });
    sheep.gameObject().setActive(false);
    sleep.sheepGame_NOFF = &sheep.gameObject();
    // The guide's hand, built before the bedroom.
    sleep.handTutorial = &hub.tutorialLogicS->gameObject();
}

// Puts the switch logic on a button that the hub already has, which must carry an image and a
// button component. The dark panel needs its animator before this call, because the reference to
// it is taken here.
lightSwitchLogic& lightSwitch(engine::World& world, MainButtonsLogic& hub, DogPlayLogic& pet,
                              GameObject& dark) {
    GameObject& button = *hub.lightSwitchBtn;
    auto& light = button.addComponent<lightSwitchLogic>();
    light.dogPlayLogicS = &pet;
    light.activateBreedTouchS = pet.activateBreedTouchS;
    light.mainButtonsLogicS = &hub;
    light.switchHousesLogicS = hub.switchHousesLogicS;
    light.randomEventsLogicS = pet.randomEventsLogicS;
    light.lightEffect = dark.getComponent<engine::Animator>();
    light.switchImage = button.getComponent<engine::Image>();
    // The switch's pictures name themselves.
    if (Transform* caption = button.transform().find("caption"))
        if (auto* text = caption->gameObject().getComponent<engine::Text>()) text->setText("");
    light.switchSound = &button.addComponent<platform::AudioSourceComponent>();
    // The refusal has its own object and audio source, apart from the switch's click. It is
    // inactive with playOnAwake set, so it waits to be activated.
    GameObject& refusal = world.createObject("failSound_NOFF", &button.transform());
    refusal.addComponent<platform::AudioSourceComponent>().playOnAwake = true;
    refusal.setActive(false);
    light.failSound_NOFF = &refusal;
    if (hub.switchHousesLogicS) light.helpSystemObject = hub.switchHousesLogicS->helpSystem;
    // The care hint is the kitchen's.
    if (hub.kitchenLogicS) light.btnInstructionPetS = hub.kitchenLogicS->btnInstructions;
    engine::Ref<lightSwitchLogic> ref = &light;
    button.getComponent<engine::Button>()->onClick().addListener(light, [ref] { ref->onClick(); });
    hub.lightSwitchLogicS = &light;
    // The link goes both ways: the switch knows the room switching, and the room switching knows
    // the switch.
    if (hub.switchHousesLogicS) hub.switchHousesLogicS->lightSwitchLogicS = &light;
    return light;
}
} // namespace

// The order matters: the dark gets its animator before the switch is made, and the switch exists
// before the sleep logic and the poke handler are pointed at it.
void buildHomeBedroom(engine::World& world, Transform& canvas, MainButtonsLogic& hub, SelectItemsLogic& shelf,
                      statsLogic& stats) {
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    SleepLogic& sleep = *hub.sleepLogicS;

    GameObject& items = ui::canvas(world, "SleepItems", kItemsOrder);
    sleep.blanketSleep =
        &sleepItem(world, "blanketSleep", items.transform(), kBlanketRest, kBlanketSize, "Items/Blanket_1");
    sleep.maskSleep = &sleepItem(world, "maskSleep", items.transform(), kMaskRest, kMaskSize, "Items/Mask_1");
    placeItems(sleep);
    // The dark has a canvas of its own because it needs a different order from the items: at -7 it
    // also covers the blanket and mask at -8.
    GameObject& darkCanvas = ui::canvas(world, "LightEffect", kDarkOrder);
    GameObject& dark = ui::withPanel(ui::fill(world, "LightEffect_NOFF", darkCanvas.transform()), kDarkColor);
    // The panel is created opaque, so it is cleared at once to match the lit state that the
    // animator starts in.
    dark.getComponent<engine::Image>()->setColor({kDarkColor.r, kDarkColor.g, kDarkColor.b, 0});
    dark.addComponent<engine::Animator>(lightStates(lampLight(world, *hub.switchHousesLogicS->BedRoomSprites)));

    countdownWindow(world, canvas, sleep);
    sheepButton(world, canvas, hub, sleep);
    sleep.randomEventsLogicS = pet.randomEventsLogicS;
    // The snore sits on the sleep logic's own object and loops, so it goes on until it is stopped.
    auto& snore = sleep.gameObject().addComponent<platform::AudioSourceComponent>();
    snore.setLoop(true);
    sleep.snoreSound = &snore;

    lightSwitchLogic& light = lightSwitch(world, hub, pet, dark);
    light.sleepLogicS = &sleep;
    light.selectItemsLogicS = &shelf;
    light.statsLogicS = &stats;
    sleep.lightSwitchLogicS = &light;

    auto& handle = world.createObject("BedroomHandle").addComponent<BedroomHandle>();
    // The handle gets the whole canvas, while the switch works on the panel inside it. Hiding the
    // canvas therefore leaves the panel's own shade as it was.
    handle.LightEffect_NOFF = &darkCanvas;
    handle.LightSwitch_NOFF = hub.lightSwitchBtn;
    if (hub.switchHousesLogicS) hub.switchHousesLogicS->bedroomHandleS = &handle;

    // The sleeping pet's body takes the pokes.
    GameObject& body = *pet.activateBreedTouchS->sleepGeneral;
    // The tag comes from the poke handler's class, so the two cannot drift apart if it is renamed.
    body.setTag(std::string(sleepWakeUpLogic::bodyTag));
    auto& poke = body.addComponent<sleepWakeUpLogic>();
    poke.dogPlayLogicS = &pet;
    poke.sleepLogicS = &sleep;
    poke.lightSwitchLogicS = &light;
}

} // namespace paw::scenes::home
