/*
 * Assembles the pet out of linked objects: a video surface on its own canvas, a logic object that
 * carries the routines, voice, shadow and apparel animators, and a pop-up for video errors. The
 * pet, the button hub and the talk logic are wired to each other by pointers. The hub must already
 * hold its room switcher and game canceller, because the pet takes both over from it here. The
 * builders of the routines, the speech and the voice changer reach the pet through the hub, so
 * they have to run after this one.
 */
#include "scenes/home/pet/HomePet.hpp"

#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/onStartVideoShow.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/apperalAnimator.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::scenes::home {

namespace {
// Behind the home canvas (order 0), over the room.
constexpr int kPetOrder = -10;
// Above the parrot stage (21) and the speech canvas (22), so an error covers both.
constexpr int kPopUpOrder = 30;
constexpr engine::Color kPopUpColor{0.98f, 0.95f, 0.9f, 1};
constexpr engine::Vector2 kPopUpSize{700, 260};
constexpr engine::Vector2 kPopUpLine{660, 160};

std::shared_ptr<const engine::AnimatorController> shadowController() {
    engine::AnimatorController::Builder b;
    // One pose per trigger the pet's routines set.
    static constexpr const char* poses[] = {
        "lay",    "sit",          "outdoors",   "sitcommand", "sitcommandb", "paw",
        "pawb",   "waitstand",    "waitstandb", "food",       "foodb",       "water",
        "waterb", "stoploopwait", "stoptooth",  "flea",       "shower",      "snack",
        "boneb",  "cattoy",       "cattoyb",    "willyoubuy", "willyoubuyb", "welcome"};
    for (const char* pose : poses)
        b.state(pose, 1, true);
    b.defaultState("lay");
    // Trigger and state share one name: setting "food" moves the shadow to the "food" pose from
    // whichever pose it is in. A new pose needs just one more entry in the list.
    for (const char* pose : poses)
        b.transitionFromAny(pose).onTrigger(pose);
    return b.build();
}

engine::Animator& emptyAnimator(engine::World& world, const char* name, engine::Transform& parent) {
    return world.createObject(name, &parent).addComponent<engine::Animator>();
}
} // namespace

void buildHomePet(engine::World& world, engine::GameObject& homeCanvas, MainButtonsLogic& buttons,
                  DogReactsToTalk& talk) {
    engine::GameObject& petCanvas = ui::canvas(world, "PetCanvas", kPetOrder);
    engine::GameObject& background = ui::fill(world, "Background_NOFF", petCanvas.transform());
    auto& surface = background.addComponent<engine::VideoSurface>();
    // Keying drops the video's backdrop colour, so the room behind the canvas shows around the
    // pet.
    surface.chromaKey = true;

    engine::GameObject& logic = world.createObject(std::string(DogPlayLogic::objectName));
    auto& pet = logic.addComponent<DogPlayLogic>();
    // buildHomeRoutines finds the pet's canvas as the parent of this surface, so the surface has
    // to stay a direct child of it.
    pet.videoSurface = &surface;
    pet.audioPlayer = &logic.addComponent<platform::AudioSourceComponent>();
    pet.DogShadow = &world.createObject("DogShadow", &logic.transform())
                         .addComponent<engine::Animator>(shadowController());
    pet.touchDisable = &world.createObject("touchDisable", &logic.transform());
    pet.hatUpDownAnimator = &emptyAnimator(world, "hatUpDown", logic.transform());
    pet.hatAnimatorBase = &emptyAnimator(world, "hatBase", logic.transform());
    pet.GlassesUpDownAnimator = &emptyAnimator(world, "GlassesUpDown", logic.transform());
    pet.GlassesAnimatorBase = &emptyAnimator(world, "GlassesBase", logic.transform());
    pet.apperalAnimatorS = &logic.addComponent<apperalAnimator>();
    // Sits on the touchDisable object itself, so switching that object off takes the component
    // with it. touchDisable must therefore be assigned before this line.
    pet.activateBreedTouchS = &pet.touchDisable->addComponent<activateBreedTouch>();
    pet.switchHousesLogicS = buttons.switchHousesLogicS;
    pet.cancelMiniGameS = buttons.cancelGames;
    pet.dogReactsToTalkS = &talk;
    talk.callVideoScript = &pet;
    pet.callShowHideButtons = &buttons;
    // The later builders dereference this pointer to get at the pet, its video surface and its
    // touch switch.
    buttons.dogPlayLogicS = &pet;

    // The video error pop-up, over everything.
    engine::GameObject& popUpCanvas =
        ui::canvas(world, "VideoErrorCanvas", kPopUpOrder, &homeCanvas.transform());
    engine::GameObject& popUp =
        ui::withPanel(ui::box(world, "VideoErrorPopUp", popUpCanvas.transform(), kPopUpSize), kPopUpColor);
    auto& show = world.createObject("VideoShow").addComponent<onStartVideoShow>();
    show.backgroundMeshVideo = &background;
    show.popUpWindow = &popUp;
    show.setText = ui::withText(ui::box(world, "text", popUp.transform(), kPopUpLine), "", 26)
                       .getComponent<engine::Text>();
    // Starts hidden; the show logic already holds the window and its text and can bring them up.
    popUp.setActive(false);
    pet.onStartVideoShowS = &show;
}

} // namespace paw::scenes::home
