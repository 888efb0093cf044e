/*
 * Builds the breed choice scene in one pass: camera, canvas and background first, then the
 * DogChoiceBreedLogic component, whose fields are filled with the pieces as they are made. The
 * pets come from a table, and their places, the content's width and its pivot are worked out from
 * DogChoiceBreedLogic::firstSlotX, so the content's x alone says which pet is in the middle. The
 * windows come last, since building them reads the play button and the scene transitions back from
 * the logic.
 */
#include "scenes/breed/BreedChoice.hpp"

#include "scenes/breed/BreedChoiceWindows.hpp"
#include "scenes/common/Palette.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/guide/talkers/ZaruTalksAboutPets.hpp"
#include "game/pet/breed/DogChoiceBreedLogic.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "game/pet/breed/onDogPointerLogic.hpp"
#include "game/texts/widgets/home/translateButtonLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <array>

namespace paw::scenes {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kBackground{0.55f, 0.78f, 0.9f, 1};
constexpr Color kClear{0, 0, 0, 0};
constexpr Color kAura{1, 0.95f, 0.55f, 0.45f};
constexpr Color kButtonColor{0.95f, 0.6f, 0.2f, 1};
constexpr Vector2 kViewSize{1280, 420};
constexpr Vector2 kViewAt{0, 20};
constexpr Vector2 kPetSize{460, 340};
// The content reaches from 1040 left of the first slot's centre to 1040 right of the last, so the
// view stays covered while its x runs from -127 to 4673 (the bounds of the choice).
constexpr float kContentLeft = DogChoiceBreedLogic::firstSlotX + 1040, kContentRight = 1040 - 273;
// Measured from the pivot, the content's right edge at 767 meets the view's right edge, half of
// 1280 or 640, when x is 640 - 767 = -127. The same sum on the left gives the upper bound,
// firstSlotX + 1040 - 640. Another view width or slot spacing changes both.
constexpr float kContentWidth = kContentLeft + kContentRight;

// A breed with a video shows a still from it (made with the videos); the others a drawn picture.
struct PetSlot {
    const char* object;
    const char* caption;
    const char* picture;
};
// The order is shared with the array of logic fields in buildBreedChoice, which is paired with
// this one by index; the index also sets the slot's place. Moving a row without its field would
// hand the logic another pet's animator.
constexpr std::array<PetSlot, 6> kSlots{{
    {"PborderCollie", "Border Collie", "Breeds/borderCollie"},
    {"PshibInu", "Shiba Inu", "Breeds/shibaInu"},
    {"Ppuppy", "Kitten", "breedKitten"},
    {"Extra1", "Puppy", "breedPuppy"},
    {"Extra2", "?", "breedComingSoon"},
    {"Extra3", "?", "breedComingSoon"},
}};

// A chosen pet swells and bobs; the others sink back; a pressed carousel lifts them all.
std::shared_ptr<const engine::AnimatorController> petController() {
    // Built on the first call; later pets get the same controller, which is const and so cannot be
    // changed through one of them.
    static const auto controller = [] {
        engine::AnimatorController::Builder b;
        b.boolParameter("choose").boolParameter("down").boolParameter("up");
        // The choose clip ends on the 1.12 it began with, so its loop has no jump at the seam;
        // down and up hold a single key and keep one size. No transition leads back to idle, which
        // serves until a parameter is first set.
        b.state("idle", engine::AnimationClip("idle", 1, true))
            .state("choose",
                   engine::AnimationClip("choose", 1, true)
                       .scale({{0, {1.12f, 1.12f, 1}}, {0.5f, {1.18f, 1.18f, 1}}, {1, {1.12f, 1.12f, 1}}}))
            .state("down", engine::AnimationClip("down", 1, true).scale({{0, {0.85f, 0.85f, 1}}}))
            .state("up", engine::AnimationClip("up", 1, true).scale({{0, engine::Vector3::one()}}))
            .defaultState("idle");
        // Choose wins over the other two: their transitions also ask for it to be false, so a
        // chosen pet stays swollen even while down or up is set.
        b.transitionFromAny("choose").when("choose", true);
        b.transitionFromAny("down").when("down", true).when("choose", false);
        b.transitionFromAny("up").when("up", true).when("choose", false);
        return b.build();
    }();
    return controller;
}

engine::Animator& pet(World& world, Transform& content, const PetSlot& slot, int index) {
    // Slot i sits 800 * i right of the first. With the content at x = firstSlotX the first slot is
    // centred; at firstSlotX - 1600 the third, index 2, is in the middle.
    const float x = -DogChoiceBreedLogic::firstSlotX + 800 * static_cast<float>(index);
    GameObject& object = ui::withPicture(ui::box(world, slot.object, content, kPetSize, {x, 0}), slot.picture);
    // Placed from the content's pivot, which the carousel's x moves.
    const Vector2 pivot{kContentLeft / kContentWidth, 0.5f};
    // Both anchors stand on the content's pivot, so the x above counts from there. The fraction
    // must stay equal to the pivot set in buildBreedChoice, or the slots shift against the
    // carousel's x.
    object.rectTransform()->setAnchors(pivot, pivot);
    // The name under the pet's feet.
    ui::label(world, "name", object.transform(), {kPetSize.x, 60}, {0, -kPetSize.y / 2 + 10}, ui::kInkColor, 40)
        .setText(slot.caption);
    return object.addComponent<engine::Animator>(petController());
}

platform::AudioSourceComponent& sound(World& world, Transform& parent, std::string name,
                                      std::string_view clip) {
    auto& source =
        world.createObject(std::move(name), &parent).addComponent<platform::AudioSourceComponent>();
    source.setClip(platform::AudioSourceComponent::loadClip(clip));
    return source;
}

// One burst: with the rate at zero the 40 pieces come from burstCount alone, and with playOnAwake
// off none fly until the system is told to play.
engine::ParticleSystem& confetti(World& world, Transform& parent) {
    engine::ParticleSystem::Settings settings;
    settings.looping = false;
    settings.duration = 0.5f;
    settings.startLifetime = 1.2f;
    settings.startSpeed = 260;
    settings.startSize = 10;
    settings.rateOverTime = 0;
    settings.burstCount = 40;
    settings.playOnAwake = false;
    GameObject& object = ui::box(world, "confetti", parent, {10, 10}, {0, 120});
    return object.addComponent<engine::ParticleSystem>(settings);
}
} // namespace

void buildBreedChoice(World& world) {
    ui::mainCamera(world);
    GameObject& canvas = ui::canvas(world, "Canvas", 0);
    Transform& root = canvas.transform();
    ui::withPanel(ui::fill(world, "Background", root), kBackground);

    auto& logic = world.createUIObject("DogChoiceBreedLogic", &root).addComponent<DogChoiceBreedLogic>();
    world.createObject("DownloadLogic").addComponent<DownloadLogic>();

    // The glow behind the slot in the middle.
    logic.FadeInOutOura = &ui::withFade(
        ui::withPanel(ui::box(world, "FadeInOutOura", root, {560, 400}, kViewAt), kAura), 0.3f, false);

    // The carousel: a view the player drags along x, its content placed by the slot's x.
    GameObject& view = ui::pressable(world, "carouselView", root, kViewSize, kViewAt, kClear);
    GameObject& content = ui::box(world, "backMemGetPosInfo", view.transform(), {kContentWidth, kViewSize.y});
    // The pivot stands where the slots' x is zero, kContentLeft from the left edge, so the
    // content's x and the slots' x are measured from one point.
    content.rectTransform()->setPivot({kContentLeft / kContentWidth, 0.5f});
    content.transform().setLocalPosition({DogChoiceBreedLogic::firstSlotX, 0, 0});
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.setContent(content.rectTransform());
    scroll.setVertical(false);
    view.addComponent<onDogPointerLogic>().dogChoiceBreedLogic = &logic;
    logic.backMemGetPosInfo = &content.transform();
    std::array<engine::Ref<engine::Animator>*, 6> pets{&logic.PborderCollie, &logic.PshibInu, &logic.Ppuppy,
                                                       &logic.Extra1,        &logic.Extra2,   &logic.Extra3};
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        *pets[i] = &pet(world, content.transform(), kSlots[i], static_cast<int>(i));

    logic.confetti = &confetti(world, root);
    logic.dropSfx = &sound(world, root, "dropSfx", "popOutSimpleSfx");
    logic.confettiSfx = &sound(world, root, "confettiSfx", "rainbowHarp");

    // Zaru with its line above the carousel.
    GameObject& zaru = ui::withPicture(ui::box(world, "Zaru", root, {110, 110}, {-560, 290}), "zaruTalk");
    auto& talk = zaru.addComponent<ZaruTalksAboutPets>();
    logic.ZaruSayText = &ui::label(world, "ZaruSayText", root, {1000, 110}, {70, 290}, ui::kInkColor, 26);
    talk.textZaruSay = logic.ZaruSayText;
    talk.brrSfx = &sound(world, root, "brrSfx", sfx::owlybrrrr);
    logic.zaruSayClass = &talk;

    // The button under the carousel.
    GameObject& button = ui::pressable(world, "buttonPlay", root, {360, 90}, {0, -270}, kButtonColor);
    auto& caption = button.addComponent<translateButtonLogic>();
    caption.buttonText = &ui::label(world, "caption", button.transform(), {360, 90}, {}, ui::kInkColor, 32);
    ui::withPictogramBeside(button, "btnBreedPlay");
    button.addComponent<engine::Button>().onClick().addListener(logic, [&logic] { logic.onButtonClickDo(); });
    // Read again by buildBreedChoiceWindows as the download's retry button, so it must be set
    // before that call.
    logic.buttonPlay = &button;
    logic.buttonCaption = &caption;

    // The caption in a label of its own sits beside the house, clear of the button's rim.
    engine::Button& home = ui::pictogramButton(world, "goHomeBtn", root, {200, 90}, {-520, -270}, ui::kBlueColor,
                                               "Home", "btnHome", 28);
    auto& transitions = home.gameObject().addComponent<SceneTransitions>();
    home.onClick().addListener(transitions, [&transitions] { transitions.goToMain(); });
    // Also needed before the windows are built: through it they find the home button and give it a
    // second listener. Left null, that listener would be skipped without a word.
    logic.sceneChangeTuk = &transitions;

    breed::buildBreedChoiceWindows(world, root, logic);
}

} // namespace paw::scenes
