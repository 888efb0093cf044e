#include "scenes/home/care/HomeAccidents.hpp"

#include "scenes/common/UiParts.hpp"
#include "scenes/home/care/HomeLoo.hpp"
#include "scenes/home/ToyParts.hpp"
#include "scenes/home/pet/HomeSmallPets.hpp"

#include "engine/animation/AnimationClip.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorControllerBuilder.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Image.hpp"
#include "game/care/accidents/EndGamePoop.hpp"
#include "game/care/accidents/playFartOnTouch.hpp"
#include "game/care/accidents/poopPickUp.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/smallpets/catoJumpAndGhostWall.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <vector>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;

// In front of the pet video (-10), behind the home's buttons.
constexpr int kPicturesOrder = -8;
// Left of the pet, as the main camera sees the living room, clear of the home's buttons: the bin,
// and the poops in two rows between the bin and the pet's tail.
constexpr Vector2 kBinAt{-6.2f, -1.6f}, kBinSize{1.2f, 1.2f};
constexpr Vector2 kOpeningAt{0, 0}, kOpeningSize{1.1f, 1};
constexpr Vector2 kDropAt{-6.2f, 3};
constexpr Vector2 kFloorAt{-5.3f, -2.35f}, kFloorSize{3.8f, 0.3f};
constexpr float kPoopSize = 0.4f;
constexpr float kFirstPoopX = -4.95f, kPoopStep = 0.25f;
constexpr float kLowerRow = -2, kUpperRow = -1.58f;
constexpr int kPerRow = 5;
constexpr float kOutLength = 0.5f;
constexpr const char* kBin = "Care/trashBin";
constexpr std::string_view kPlayAreaName = "AccidentPlayArea", kDropName = "poopDropPos";
// The look a poop lands with; picking it up may change it to the other.
constexpr const char* kPoop = "poopb";

std::shared_ptr<const engine::AnimatorController> binStates() {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true).state("out", kOutLength).deactivateAtEnd();
    b.transitionFromAny("out").onTrigger("Out");
    b.trigger("pethit");
    return b.build();
}

std::shared_ptr<const engine::AnimatorController> poopStates(bool squashes) {
    engine::AnimatorController::Builder b;
    b.state("idle", 1, true);
    b.boolParameter("start");
    if (squashes) b.trigger("squash");
    return b.build();
}

GameObject& bin(const ToyKit& kit, engine::Transform& root, EndGamePoop*& game) {
    GameObject& trash = worldObject(kit.world, std::string(EndGamePoop::objectName), &root, kBinAt);
    // The poops and gifts find the bin by its name, not its picture.
    spritePicture(kit, trash, kBinSize, kBin).setName("trashbinPicture");
    trash.addComponent<engine::Animator>(binStates());
    GameObject& opening = worldObject(kit.world, "poopDropOpening", &trash.transform(), kOpeningAt);
    opening.setTag(std::string(EndGamePoop::dropTag));
    auto& mouth = opening.addComponent<engine::BoxCollider2D>();
    mouth.setSize(kOpeningSize);
    mouth.setIsTrigger(true);
    // The floor the poops lie on comes and goes with the bin.
    GameObject& floor =
        wall(kit.world, "poopFloor", "Untagged", trash.transform(), kFloorAt - kBinAt, kFloorSize);
    floor.addComponent<engine::Rigidbody2D>().setBodyType(engine::RigidbodyType2D::Static);
    game = &trash.addComponent<EndGamePoop>();
    game->playWinSfx = &trash.addComponent<platform::AudioSourceComponent>();
    trash.setActive(false);
    return trash;
}

// What every poop carried into the bin has: a body that stays where it lies until the finger lets
// it go, and the pickup that knows the bin and where it drops into it.
poopPickUp& carried(GameObject& o, Vector2 size, GameObject& trash, engine::Transform& drop) {
    o.setTag(std::string(poopPickUp::poopTag));
    auto& body = o.addComponent<engine::Rigidbody2D>();
    body.setMass(0.2f);
    body.setConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    o.addComponent<engine::BoxCollider2D>().setSize(size);
    auto& logic = o.addComponent<poopPickUp>();
    logic.getPoopDropPos = &drop;
    logic.endGamePoop = trash.getComponent<EndGamePoop>();
    logic.trashyBin = &trash;
    logic.playWee = &o.addComponent<platform::AudioSourceComponent>();
    return logic;
}

poopPickUp& poop(const ToyKit& kit, engine::Transform& root, int i, GameObject& trash, engine::Transform& drop) {
    const Vector2 at{kFirstPoopX + kPoopStep * static_cast<float>(i % kPerRow),
                     i < kPerRow ? kLowerRow : kUpperRow};
    GameObject& holder = worldObject(kit.world, "poop" + std::to_string(i + 1), &root, at);
    holder.addComponent<engine::Animator>(poopStates(false));
    GameObject& o = worldObject(kit.world, "poopy", &holder.transform(), {});
    GameObject& look = spritePicture(kit, o, {kPoopSize, kPoopSize}, kPoop);
    auto& logic = carried(o, {kPoopSize, kPoopSize}, trash, drop);
    logic.poopAnimator = &o.addComponent<engine::Animator>(poopStates(true));
    logic.poopySpritey = look.getComponent<engine::Image>();
    auto& fart = o.addComponent<playFartOnTouch>();
    fart.sfx = &o.addComponent<platform::AudioSourceComponent>();
    logic.fartOnTouchCall = &fart;
    holder.setActive(false);
    return logic;
}
} // namespace

poopPickUp* giftInPlayArea(engine::World& world, std::string name, Vector2 size) {
    GameObject* area = world.find(kPlayAreaName);
    engine::Transform* bin = area ? area->transform().find(EndGamePoop::objectName) : nullptr;
    engine::Transform* drop = area ? area->transform().find(kDropName) : nullptr;
    if (!bin || !drop) return nullptr;
    GameObject& o = worldObject(world, std::move(name), &area->transform(), {});
    auto& logic = carried(o, size, bin->gameObject(), *drop);
    logic.isGiftpoop = true;
    return &logic;
}

void buildHomeAccidents(engine::World& world, MainButtonsLogic& hub, coinAnimateGetCoinsLogic& coins) {
    DogPlayLogic& pet = *hub.dogPlayLogicS;
    GameObject& canvas = ui::canvas(world, "AccidentPictures", kPicturesOrder);
    hub.cancelGames->AccidentPictures = &canvas;
    const ToyKit kit{world, canvas.transform()};
    engine::Transform& root = world.createObject(std::string(kPlayAreaName)).transform();

    EndGamePoop* game = nullptr;
    GameObject& trash = bin(kit, root, game);
    engine::Transform& drop = worldObject(world, std::string(kDropName), &root, kDropAt).transform();
    std::vector<engine::Collider2D*> colliders;
    for (int i = 0; i < EndGamePoop::poops; ++i) {
        poopPickUp& p = poop(kit, root, i, trash, drop);
        game->poop[static_cast<size_t>(i)] = &p.transform().parent()->gameObject();
        colliders.push_back(p.gameObject().getComponent<engine::BoxCollider2D>());
    }
    // The poops lie side by side without pushing each other off the floor.
    for (size_t a = 0; a < colliders.size(); ++a)
        for (size_t b = a + 1; b < colliders.size(); ++b)
            world.physics().ignoreCollision(*colliders[a], *colliders[b]);

    game->coinAnimateGetCoinsLogicS = &coins;
    game->switchHousesLogic = hub.switchHousesLogicS;
    game->dogPlayLogicS = &pet;
    game->mainButtonsLogic = &hub;
    game->dogReactsToTalk = pet.dogReactsToTalkS;
    game->catoJumpGwallScript = homeGhostWall(world);
    pet.poopGameObject = &trash;
    // A friend's chick picked up outdoors shows the same bin.
    hub.cancelGames->trashBin = &trash;
    buildHomeLoo(kit, hub, coins);
}

} // namespace paw::scenes::home
