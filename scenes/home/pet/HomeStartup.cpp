/*
 * Builds the objects of a new pet's arrival and hands pointers to them to DogPlayLogic. The intro
 * and the falling gift box are given as functions, so neither exists until its function is called;
 * the white transition, the rate window and the naming window are built at once and left inactive.
 * In the naming window an adoption box covers the name field, and its opener holds what it needs
 * to bring out the pet and the field. buildHomeStartup reads the pet's video surface, mini-game
 * canceller and room switcher, so these must be wired before it runs.
 */
#include "scenes/home/pet/HomeStartup.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/VideoSurface.hpp"
#include "engine/objects/World.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/core/layout/camera/screenFollow.hpp"
#include "game/pet/newpet/applyButtonFirstLogic.hpp"
#include "game/pet/newpet/inputListenMobileKeyboard.hpp"
#include "game/pet/newpet/newPetOnClickBox.hpp"
#include "game/pet/newpet/onBoxClicky.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/rooms/SwitchHousesLogic.hpp"
#include "game/pet/touch/setActiveDog.hpp"
#include "game/pet/touch/setDogPosition.hpp"
#include "game/pet/touch/startOnStartApperal.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/scaleObjectToFullScreenVid.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw::scenes::home {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

namespace {
constexpr int kIntroOrder = 40;
constexpr int kBoxOrder = 41;
// Lengths are in seconds, but the keys and events of a clip are fractions of its length: the
// intro's fade-in ends at key 0.1, which is 0.1 x 10 = 1 second.
constexpr float kIntroLength = 10;
constexpr float kTransitionLength = 1;
constexpr engine::Color kIntroColor{0.55f, 0.78f, 0.95f, 1};
constexpr Vector2 kWindowSize{700, 420};
constexpr Vector2 kLineSize{660, 60};
constexpr Vector2 kPromptSize{620, 130};
constexpr Vector2 kPromptAt{0, 75};
constexpr Vector2 kAdoptionBoxAt{0, 60};
constexpr engine::Color kShineColor{1, 0.92f, 0.55f, 0.8f};
// The new pet starts to hop once the box's puff has cleared.
constexpr float kHopAfter = 0.5f;

// The gift box's template values.
constexpr int kClickTimesToOpen = 3;
constexpr int kEmitNumber = 6;
constexpr float kForceUp = 260;
constexpr float kRandomForce = 60;
constexpr float kRotationForce = 40;
// The collider is sized in world units and the picture in canvas units, and nothing ties them
// together. Change both, or the area that takes presses no longer matches what is drawn.
constexpr Vector2 kBoxSize{2.4f, 2.4f};
constexpr float kBoxPixels = 150;
// The box's place: its flight to (-12.5, 6) ends over the middle of the room.
constexpr engine::Vector3 kBoxPlace{12.5f, -4, 0};
// Height of the floor's middle above kBoxPlace. The floor is 1 thick, so its top is at -4 + 0.5 +
// 0.5 = -3 in the world, and a resting box 2.4 high has its middle at -1.8.
constexpr float kFloorHeight = 0.5f;
constexpr float kOpenLength = 0.6f;
constexpr engine::Vector3 kOpenSwell{1.5f, 1.5f, 1};

// The gift box's picture, its caption under the bow.
GameObject& giftBoxLook(World& world, GameObject& box, int fontSize) {
    // The caption is measured from the box's sizeDelta, so the box must have its size before this
    // call. At 150 x 150 the caption is 150 x 52.5 with its middle 45 below the centre; at 200 x
    // 200 it is 200 x 70, 60 below.
    ui::withPicture(box, "giftBox");
    const Vector2 size = box.rectTransform()->sizeDelta();
    GameObject& caption =
        ui::withText(ui::box(world, "label", box.transform(), {size.x, size.y * 0.35f}, {0, -size.y * 0.3f}),
                     homeCaption("Tap me!"), fontSize);
    auto& text = *caption.getComponent<engine::Text>();
    text.setColor(ui::kWhiteColor);
    ui::outlined(text);
    return box;
}

// The adoption's windows share one frame; like a panel it lets presses through to what is on it.
GameObject& windowLook(GameObject& window) {
    return ui::withPicture(ui::withPanel(window, engine::Color::white()), "windowAdoption");
}

// Quiet by itself: no loop, no start on awake and a zero rate. Setting it off is left to
// newPetOnClickBox, which gets the pointer.
engine::ParticleSystem& burst(World& world, const char* name, Transform& parent) {
    engine::ParticleSystem::Settings settings;
    settings.looping = false;
    settings.playOnAwake = false;
    settings.rateOverTime = 0;
    settings.startLifetime = 0.8f;
    settings.startSize = 0.2f;
    return world.createObject(name, &parent).addComponent<engine::ParticleSystem>(settings);
}

// The intro: a panel whose first child's animation end brings the gift box.
GameObject& newPetIntro(World& world, Transform* parent) {
    GameObject& intro = ui::canvas(world, "NewPetIntro", kIntroOrder, parent);
    // Has to stay the canvas's first child, since the gift box waits for the end of that child's
    // animation. Add anything new after it.
    GameObject& scene = ui::withPanel(ui::fill(world, "introScene", intro.transform()), kIntroColor);
    engine::AnimatorController::Builder plays;
    // One state does all the timing: fade in, hold, send introEndEvent at the end and switch the
    // scene off. The event's name is DogPlayLogic's own constant, so sender and receiver cannot
    // drift apart.
    plays
        .state("drive", engine::AnimationClip("drive", kIntroLength)
                            .alpha({{0, 0}, {0.1f, 1}})
                            .event(1, std::string(DogPlayLogic::introEndEvent)))
        .deactivateAtEnd();
    scene.addComponent<engine::Animator>(plays.build());
    ui::withText(ui::box(world, "caption", scene.transform(), {900, 80}), "A new friend is on the way...",
                 40);
    return intro;
}

// The gift box: a falling body tagged for presses, its look on an overlay over the room.
GameObject& newPetGiftBox(World& world, Transform* parent) {
    GameObject& box = world.createObject("NewPetGiftBox", parent);
    box.setTag(std::string(newPetOnClickBox::pressTag));
    // Cancels the parent's x, 12.5 - 12.5 = 0, so the box starts in the middle of the room. This
    // holds only under the place made in buildHomeStartup.
    box.transform().setLocalPosition({-kBoxPlace.x, 0, 0});
    auto& body = box.addComponent<engine::Rigidbody2D>();
    body.setMass(1);
    box.addComponent<engine::BoxCollider2D>().setSize(kBoxSize);
    auto& opener = box.addComponent<newPetOnClickBox>();
    opener.rigidy = &body;
    opener.clickTimesToOpen = kClickTimesToOpen;
    opener.emitNumber = kEmitNumber;
    opener.forceUp = kForceUp;
    opener.randomForce = kRandomForce;
    opener.rotationForce = kRotationForce;
    opener.particles = &burst(world, "tapPoof", box.transform());
    opener.particlesA = &burst(world, "tapStars", box.transform());
    opener.particlesB = &burst(world, "tapHearts", box.transform());
    opener.particlesC = &burst(world, "tapConfetti", box.transform());

    GameObject& overlay = ui::canvas(world, "NewPetGiftBoxLook", kBoxOrder, parent);
    GameObject& look = giftBoxLook(
        world, ui::withPanel(ui::box(world, "look", overlay.transform(), {kBoxPixels, kBoxPixels}), engine::Color::white()),
        26);
    // The picture's canvas is the body's sibling, not its child, so the hierarchy does not carry
    // it along. Without this target the look would stay put while the body flies and falls.
    look.addComponent<screenFollow>().target = &box;
    GameObject& hand = ui::withText(ui::box(world, "hand", look.transform(), {120, 50}, {150, 0}),
                                    homeCaption("tap here"), 22);
    // Beside the box, over the room: light words in a dark outline read on any of its colours.
    auto& handText = *hand.getComponent<engine::Text>();
    handText.setColor(ui::kWhiteColor);
    ui::outlined(handText);
    engine::AnimatorController::Builder hints;
    // The hand loops in idle until "out" is triggered, then takes 0.3 seconds and switches itself
    // off.
    hints.state("idle", 1, true).state("out", 0.3f).deactivateAtEnd();
    hints.transitionFromAny("out").onTrigger("out");
    hand.addComponent<engine::Animator>(hints.build());
    hand.setActive(false);
    opener.HandAnimatorHelper = &hand;
    // Opening, the box swells and fades, leaving the pet in its place.
    engine::AnimatorController::Builder opens;
    opens
        .state("open", engine::AnimationClip("open", kOpenLength)
                           .scale({{0, engine::Vector3::one()}, {1, kOpenSwell}})
                           .alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd();
    auto& opening = look.addComponent<engine::Animator>(opens.build());
    // The controller has no state but "open", so an enabled animator would play the opening as
    // soon as the box appears. Disabled, it waits for the opener.
    opening.setEnabled(false);
    opener.animator = &opening;
    return box;
}

// The sound is played by switching the object on: the source plays on awake and the object is left
// inactive. The caller needs no more than the object's pointer.
GameObject& soundOnShow(World& world, const char* name, Transform& parent, std::string_view clip) {
    GameObject& object = world.createObject(name, &parent);
    platform::AudioSourceComponent::addTo(object, clip).playOnAwake = true;
    object.setActive(false);
    return object;
}

// Set off by activating the object, as in soundOnShow. With a zero rate the effect is one burst of
// the given count, 60 particles for the fireworks and 8 for a click. Speed and size are in canvas
// units, hence far larger than in the function burst(), whose name the parameter hides here.
GameObject& effectOnShow(World& world, const char* name, Transform& parent, int burst) {
    engine::ParticleSystem::Settings settings;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.startLifetime = 0.8f;
    settings.startSpeed = 220;
    settings.startSize = 10;
    settings.rateOverTime = 0;
    settings.burstCount = burst;
    GameObject& object = ui::box(world, name, parent, {10, 10}, kAdoptionBoxAt);
    object.addComponent<engine::ParticleSystem>(settings);
    object.setActive(false);
    return object;
}

// A press squashes the box to 1.15 x 0.9 and lets it spring back in 0.2 seconds. Unlike the
// falling box's, this "open" does not deactivate the object: it stays active at alpha 0, with its
// opener still on it.
std::shared_ptr<const engine::AnimatorController> adoptionBoxMoves() {
    engine::AnimatorController::Builder moves;
    moves.state("idle", 1, true)
        .state(
            "click",
            engine::AnimationClip("click", 0.2f).scale({{0, {1.15f, 0.9f, 1}}, {1, engine::Vector3::one()}}))
        .state("open", engine::AnimationClip("open", kOpenLength)
                           .scale({{0, engine::Vector3::one()}, {1, kOpenSwell}})
                           .alpha({{0, 1}, {1, 0}}));
    // An open box stays open under later presses.
    moves.transition("idle", "click").onTrigger("click").transition("click", "idle").atEnd();
    moves.transitionFromAny("open").onTrigger("open");
    return moves.build();
}

// Each trigger has the name of the state it starts, which lets the loop wire all three. "in" and
// "in2" are the same fade under two names, so a second line can fade in after the first without an
// "out" between them.
std::shared_ptr<const engine::AnimatorController> introTextMoves() {
    engine::AnimatorController::Builder moves;
    moves.state("hidden", engine::AnimationClip("hidden", 1, true).alpha({{0, 0}}))
        .state("in", engine::AnimationClip("in", 0.4f).alpha({{0, 0}, {1, 1}}))
        .state("in2", engine::AnimationClip("in2", 0.4f).alpha({{0, 0}, {1, 1}}))
        .state("out", engine::AnimationClip("out", 0.4f).alpha({{0, 1}, {1, 0}}));
    for (const char* trigger : {"in", "in2", "out"})
        moves.transitionFromAny(trigger).onTrigger(trigger);
    return moves.build();
}

GameObject& breedPicture(World& world, const char* breed, Transform& parent, engine::Color color) {
    GameObject& picture = ui::withPanel(ui::fill(world, breed, parent), color);
    ui::withText(ui::fill(world, "label", picture.transform()), homeCaption("Hello!"), 30);
    picture.setActive(false);
    return picture;
}

// Covers the name box until the box is open and the pet named.
void adoptionBox(World& world, Transform& window, GameObject& apply, GameObject& nameArea) {
    GameObject& cover = windowLook(ui::fill(world, "adoptionBox", window));
    // The pet and the gift box share one place. The box is created later, so as a later sibling it
    // is drawn over the pet; swap the order and the pet would cover its own box.
    GameObject& pet = ui::box(world, "newPet", cover.transform(), {180, 180}, kAdoptionBoxAt);
    pet.addComponent<setDogPosition>();
    // The shine behind the new pet, then the pet of the chosen breed saying hello.
    auto& shown = pet.addComponent<setActiveDog>();
    // Made before the breed pictures, so it lies behind them. At 240 against the pet's 180, the
    // rays show 30 beyond each edge.
    shown.shineRays = &ui::withPanel(ui::box(world, "shineRays", pet.transform(), {240, 240}), kShineColor);
    shown.shineRays->setActive(false);
    shown.BorderCollie = &breedPicture(world, "BorderCollie", pet.transform(), {0.9f, 0.55f, 0.25f, 1});
    shown.ShibaInu = &breedPicture(world, "ShibaInu", pet.transform(), {0.85f, 0.45f, 0.2f, 1});
    engine::AnimatorController::Builder hops;
    hops.state("still", 1, true)
        .state("hop", engine::AnimationClip("hop", 1, true)
                          .scale({{0, engine::Vector3::one()}, {0.5f, {1.08f, 1.08f, 1}}, {1, engine::Vector3::one()}}))
        .defaultState("still")
        .transitionFromAny("hop")
        .onTrigger("start");
    auto& petMoves = pet.addComponent<engine::Animator>(hops.build());
    auto& hop = pet.addComponent<startOnStartApperal>();
    hop.startThisAnimator = &petMoves;
    hop.delayTime = kHopAfter;
    pet.setActive(false);

    GameObject& box = giftBoxLook(
        world, ui::pressable(world, "giftBox", cover.transform(), {200, 200}, kAdoptionBoxAt, engine::Color::white()),
        30);
    auto& opener = box.addComponent<onBoxClicky>();
    opener.boxyAnimator = &box.addComponent<engine::Animator>(adoptionBoxMoves());
    // The shake sound sits on the box and is held as a source; the sounds and effects below are
    // inactive objects that the opener has to switch on.
    opener.boxShakeSfx = &platform::AudioSourceComponent::addTo(box, "boxyshake");
    opener.dogAnimator = &petMoves;
    opener.applyNameBtn = &apply;
    opener.writeNameHere = &nameArea;
    opener.openBoxSfx = &soundOnShow(world, "openBoxSfx", cover.transform(), "magicPoofSfx");
    opener.happyVileSfx = &soundOnShow(world, "happyVileSfx", cover.transform(), "happyvile");
    opener.bravoSoundSfx = &soundOnShow(world, "bravoSoundSfx", cover.transform(), "ftimebravo");
    opener.onDropFx = &effectOnShow(world, "onDropFx", cover.transform(), 20);
    opener.onClickFx = &effectOnShow(world, "onClickFx", cover.transform(), 8);
    opener.onOpenFx = &effectOnShow(world, "onOpenFx", cover.transform(), 30);
    opener.fireworks = &effectOnShow(world, "fireworks", cover.transform(), 60);
    auto& intro =
        ui::label(world, "textIntro", cover.transform(), {660, 110}, {0, -140}, {0.2f, 0.2f, 0.2f, 1}, 28);
    intro.gameObject().addComponent<engine::Animator>(introTextMoves());
    opener.textIntro = &intro;
}

// Hidden until the tutorial asks for the name.
void namingWindow(World& world, Transform& canvas) {
    // The name area and the adoption cover are separate children. Activating the window shows the
    // cover alone, and the name area waits for its own activation.
    GameObject& window = windowLook(ui::box(world, "NameYourPet_NOFF", canvas, kWindowSize));
    GameObject& area = ui::fill(world, "nameArea", window.transform());
    GameObject& field = ui::withPicture(
        ui::pressable(world, "FeatherTextInput", area.transform(), {460, 70}, {0, -40}, engine::Color::white()),
        "fieldName");
    auto& input = field.addComponent<engine::InputField>();
    auto& shown = ui::label(world, "text", field.transform(), {440, 60}, {0, 0}, {0.1f, 0.1f, 0.1f, 1}, 30);
    input.setTextComponent(&shown);
    auto& naming = field.addComponent<applyButtonFirstLogic>();
    naming.getText = &shown;
    naming.inputText = &input;
    naming.textSet =
        &ui::label(world, "defaultName", area.transform(), kLineSize, {0, 40}, {0.3f, 0.3f, 0.3f, 1}, 24);
    input.onValueChanged().addListener(
        field, [&naming](const std::string& typed) { naming.onValueChangedInputGetText(typed); });
    GameObject& apply =
        ui::pressable(world, "applyNameBtn", area.transform(), {220, 70}, {0, -140}, engine::Color::white());
    ui::withText(ui::fill(world, "label", apply.transform()), homeCaption("OK"), 30);
    ui::withPictogramBeside(apply, "btnOk");
    // The button is on its own object while naming is a component of the field, and the lambda
    // holds a plain reference. Both sit under nameArea, so they go away together; keep that when
    // moving either.
    apply.addComponent<engine::Button>().onClick().addListener(apply, [&naming] { naming.onClickOk(); });
    field.addComponent<inputListenMobileKeyboard>().AddTodoField = &input;
    // Comes after the field and the button, because the opener stores pointers to the area and the
    // button.
    adoptionBox(world, window.transform(), apply, area);
    // Hidden under the box until its prompt, then drawn over it: the box stays a moment longer.
    area.transform().setAsLastSibling();
    area.setActive(false);
    window.setActive(false);
}

// The prompt is 130 high around y = 75, from 10 to 140, so the lower half of the window stays free
// for the button.
GameObject& hiddenWindow(World& world, const char* name, Transform& canvas, std::string caption) {
    GameObject& window = windowLook(ui::box(world, name, canvas, kWindowSize));
    // Above the rate window's button, in ink on the window's paper.
    ui::label(world, "text", window.transform(), kPromptSize, kPromptAt, ui::kInkColor, 30).setText(std::move(caption));
    window.setActive(false);
    return window;
}

// The fit sizes the video surface to the screen at its first frame, when the camera is there.
void fitVideoSurface(DogPlayLogic& pet) {
    // The surface must already be on the pet, as it is used straight away. The canceller's pointer
    // is read once, so wiring it after this call does not reach the fit.
    GameObject& surface = pet.videoSurface->gameObject();
    auto& fit = surface.addComponent<scaleObjectToFullScreenVid>();
    fit.applyToMesh = pet.videoSurface.get();
    fit.cancelMiniGamesS = pet.cancelMiniGameS.get();
    pet.scaleObjectToFullScreenVidS = &fit;
    pet.backgroundMeshVideo = &surface;
}
} // namespace

void buildHomeStartup(World& world, Transform& canvas, DogPlayLogic& pet, statsLogic& stats) {
    // Stored, not called, so each call later makes a fresh intro or box.
    pet.NewPetIntroFab = newPetIntro;
    pet.NewPetGiftBoxFab = newPetGiftBox;
    GameObject& place = world.createObject("NewPetGiftPlace");
    place.transform().setPosition(kBoxPlace);
    GameObject& floor = world.createObject("giftFloor", &place.transform());
    // In the world the floor's middle is at x = 12.5 - 12.5 = 0 and y = -4 + 0.5 = -3.5. Being 40
    // wide, it reaches from -20 to 20.
    floor.transform().setLocalPosition({-kBoxPlace.x, kFloorHeight, 0});
    floor.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    floor.addComponent<engine::BoxCollider2D>().setSize({40, 1});
    pet.newPetGiftBoxParent = &place.transform();

    GameObject& transition =
        ui::withPanel(ui::fill(world, "NewPetTrans_NOFF", canvas), engine::Color::white());
    // Activating the object plays the transition: full white fades to nothing in one second, then
    // the object switches itself off.
    engine::AnimatorController::Builder fades;
    fades.state("white", engine::AnimationClip("white", kTransitionLength).alpha({{0, 1}, {1, 0}}))
        .deactivateAtEnd();
    transition.addComponent<engine::Animator>(fades.build());
    transition.setActive(false);
    pet.NewPetTrans_NOFF = &transition;
    // The day card is the XP panel's.
    if (Transform* card = canvas.find("DayShowIntro_NOFF")) pet.DayShowIntro = &card->gameObject();
    pet.statsLogicS = &stats;

    pet.plsRateUsObject =
        &hiddenWindow(world, "plsRateUsObject", canvas, homeCaption("Do you like your pet? Rate us!"));
    // The room switcher waits hidden while the intro plays.
    if (SwitchHousesLogic* rooms = pet.switchHousesLogicS.get()) {
        // One object fills both fields. Without a room switcher they keep what they had.
        pet.switcherTable = &rooms->gameObject();
        pet.introHides = &rooms->gameObject();
    }
    namingWindow(world, canvas);
    fitVideoSurface(pet);
}

} // namespace paw::scenes::home
