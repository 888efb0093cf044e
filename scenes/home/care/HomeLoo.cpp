/*
 * Builds the puddle accident: a scaled-down play area holding the puddle and the mop, with the
 * mop's logic linked to the pet, the coins and the care hint. The puddle and the mop's grip are
 * touch areas told apart by tag, and the mop logic holds the puddle's picture. The whole game
 * starts hidden and is handed to the pet's logic. The kitchen must be built first, because its
 * care hint is used here.
 */
#include "scenes/home/care/HomeLoo.hpp"

#include "scenes/home/ToyParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/accidents/looMoper.hpp"
#include "game/care/kitchen/kitchenLogic.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/touch/bodyTouchGeneral.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;

// The mop's play area (x -21 .. -4.8, y 1 .. 12.5 in its own units) shrunk onto the living room's
// floor left of the pet, clear of the buttons; the mop rests at (4, 5) right of it, by the pet.
constexpr float kAreaScale = 0.3f;
// A point p of the area lands at kAreaAt + 0.3 * p. The puddle's centre (-13, 6) thus comes to
// (-0.8 - 3.9, -3.3 + 1.8) = (-4.7, -1.5), and its width of 7 shrinks to 2.1.
constexpr Vector2 kAreaAt{-0.8f, -3.3f};
constexpr Vector2 kPuddleAt{-13, 6}, kPuddleSize{7, 1.6f};
// The mop's origin is the top of its stick, which runs down to -2.6. The head spans -2 to -2.9 and
// so overlaps the stick's end.
constexpr Vector2 kStickAt{0, -1.3f}, kStickSize{0.5f, 2.6f};
constexpr Vector2 kHeadAt{0, -2.45f}, kHeadSize{3, 0.9f};
// Centred on the stick, the grip reaches from 0.4 down to -3, so the stick and the head can both
// be grabbed.
constexpr Vector2 kGripSize{3, 3.4f};
// One stroke takes 15 of 255: eighteen strokes over the puddle, a sample every 0.2 s.
constexpr int kMopSpeed = 15;
constexpr float kMopRepeat = 0.2f;
constexpr const char* kPuddle = "Care/puddle";
constexpr const char* kStick = "Care/mopStick";
constexpr const char* kHead = "Care/mopHead";

// "out" and "Out" are two separate names, not a slip to tidy up: each is declared for code that
// sets it by that spelling.
std::shared_ptr<const engine::AnimatorController> mopStates() {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true);
    for (const char* t : {"In", "out", "Out", "Stay", "left", "right"})
        b.trigger(t);
    return b.build();
}

// A world object of the play area with its picture.
void part(const ToyKit& kit, std::string name, engine::Transform& parent, Vector2 at, Vector2 size,
          std::string sprite) {
    spritePicture(kit, worldObject(kit.world, std::move(name), &parent, at), size, std::move(sprite));
}

// A trigger senses touches without pushing anything; the tag tells which area was met.
engine::BoxCollider2D& touchArea(GameObject& o, std::string_view tag, Vector2 size) {
    o.setTag(std::string(tag));
    auto& box = o.addComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(true);
    return box;
}
} // namespace

void buildHomeLoo(const ToyKit& kit, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins) {
    engine::World& world = kit.world;
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    GameObject& game = worldObject(world, "looGame_NOFF", nullptr, kAreaAt);
    game.transform().setLocalScale({kAreaScale, kAreaScale, 1});

    GameObject& puddle = worldObject(world, "puddle", &game.transform(), kPuddleAt);
    // Keeps the image on the canvas, not the world object, since that is what the mop logic gets
    // as its spriter.
    engine::Image* puddleLook = spritePicture(kit, puddle, kPuddleSize, kPuddle).getComponent<engine::Image>();
    touchArea(puddle, looMoper::looTag, kPuddleSize);

    GameObject& broom =
        worldObject(world, "broomA", &game.transform(), {looMoper::restAt.x, looMoper::restAt.y});
    part(kit, "broomStick", broom.transform(), kStickAt, kStickSize, kStick);
    part(kit, "broomHead", broom.transform(), kHeadAt, kHeadSize, kHead);
    GameObject& grip = worldObject(world, "broomGrip", &broom.transform(), kStickAt);
    auto& mop = broom.addComponent<looMoper>();
    mop.holdBoxy = &touchArea(grip, careTools::mop.tag, kGripSize);
    mop.mopSpeed = kMopSpeed;
    mop.mopRepeat = kMopRepeat;
    mop.mopAnimy = &broom.addComponent<engine::Animator>(mopStates());
    mop.spriter = puddleLook;
    // mopySfx and audioSource are one component, so a change through either affects both. The win
    // sound has its own.
    mop.mopySfx = &broom.addComponent<platform::AudioSourceComponent>();
    mop.audioSource = mop.mopySfx;
    mop.playWinSfx = &broom.addComponent<platform::AudioSourceComponent>();
    mop.coinAnimateGetCoinsLogicS = &coins;
    mop.bodyTouchGeneralS = pet.activateBreedTouchS->bodyTouchGeneralS;
    mop.looGame_NOFF = &game;
    mop.mainButtonsLogic = &hub;
    mop.dogPlayLogicS = &pet;
    mop.dogReactsToTalkS = pet.dogReactsToTalkS;
    mop.TouchDoggo = pet.touchDisable;
    // The care hint is the kitchen's, built before this.
    mop.btnInstructionPetS = hub.kitchenLogicS->btnInstructions;
    // The hint is shared with the kitchen, so this adds the mop to its targets and leaves the bag
    // and jug in place.
    mop.btnInstructionPetS->looMop = &broom;
    // Hides the puddle and the mop together, as both are children of this object.
    game.setActive(false);
    pet.looGame_NOFF = &game;
}

} // namespace paw::scenes::home
