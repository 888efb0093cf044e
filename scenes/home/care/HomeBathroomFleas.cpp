/*
 * Builds the flea game: a spray can to drag, a cloud and a flea for each of FleaLogic::clouds, and
 * a flag, all held by one FleaLogic on the can. The parts are made first, then handed to that
 * logic, the bathroom hub, the care hint and the object that stops mini games. The whole set is
 * left inactive at the end, so the game stays out of sight until something activates it.
 */
#include "scenes/home/care/HomeBathroomParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/care/bathroom/FleaLogic.hpp"
#include "game/care/bathroom/bathroomLogic.hpp"
#include "game/care/needs/btnInstructionPet.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"
#include "game/pet/rooms/CancelMiniGames.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"

#include <array>

namespace paw::scenes::home {

namespace {
using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kCanSize{1, 2};
constexpr Vector2 kCloudSize{1.6f, 1.2f};
constexpr Vector2 kFleaSize{0.45f, 0.45f};
// The flea holder sits at the play area's origin, so these are play area coordinates. If the
// number of clouds grew, std::array would fill the missing entries with {0, 0} without an error.
constexpr std::array<Vector2, FleaLogic::clouds> kFleasAt{
    {{-14.6f, 5.8f}, {-12, 4.6f}, {-10.4f, 6.4f}, {-12.8f, 7.2f}}};
constexpr Vector2 kFlagAt{-16.5f, 9.5f}, kFlagSize{1.6f, 1};
constexpr const char* kCan = "Care/spray";
constexpr const char* kCloud = "Care/sprayCloud";
constexpr const char* kFlea = "Care/flea";
constexpr const char* kFlag = "Care/flag";
} // namespace

void buildBathroomFleas(const Bathroom& b) {
    GameObject& can = toolPart(b, "spraycans", careTools::spray.tag, {}, kCanSize, kCan);
    withTriggers(can, {"Ok", "Out"});
    auto& spray = can.addComponent<FleaLogic>();
    spray.drag.cam = &b.cam;
    spray.btnInstructionPetS = b.hint;
    spray.mainButtonsLogicS = &b.buttons;
    spray.bathroomLogicS = &b.hub;
    spray.dogTouch = b.pet.touchDisable;
    spray.playSfx = "cloudPop";
    spray.playWinSound = "positiveA";
    spray.dogReactsToTalk = &b.talk;
    spray.videoScript = &b.pet;

    GameObject& fleas = worldObject(b.world, "Flees", &b.root, {});
    for (size_t i = 0; i < FleaLogic::clouds; ++i) {
        const std::string n = std::to_string(i + 1);
        // Clouds hang on the root instead of the flea holder, so activating the holder does not
        // bring them up. Names count from 1 while the arrays count from 0: i = 0 makes fume1 and
        // Flea1.
        GameObject& cloud = shownPart(b, "fume" + n, &b.root, {-30, 0}, kCloudSize, kCloud);
        withTriggers(cloud, {"Start", "Out"});
        spray.fumes[i] = &cloud;
        GameObject& flea = shownPart(b, "Flea" + n, &fleas.transform(), kFleasAt[i], kFleaSize, kFlea);
        withTriggers(flea, {"Away"});
        spray.fleas[i] = &flea;
    }
    spray.FleasTogether = &fleas;
    GameObject& flag = shownPart(b, "Flag", &b.root, kFlagAt, kFlagSize, kFlag);
    spray.Flag = &flag;

    b.hub.sprayCan = &can;
    b.hub.fleaLogic = &spray;
    if (b.hint) b.hint->sprayCan = &can;
    // Both the hint and the stopper may be null, and the game is built without them then. The
    // stopper has separate fields, so fumes needs at least four entries.
    if (CancelMiniGames* stopper = b.buttons.cancelGames.get()) {
        stopper->Flees = &fleas;
        stopper->spraycans = &can;
        stopper->fume1 = spray.fumes[0];
        stopper->fume2 = spray.fumes[1];
        stopper->fume3 = spray.fumes[2];
        stopper->fume4 = spray.fumes[3];
    }
    // The fleas vanish with their holder and keep their own active flags, while the clouds need
    // the loop below.
    for (GameObject* hidden : {&can, &fleas, &flag})
        hidden->setActive(false);
    for (auto& cloud : spray.fumes)
        cloud->setActive(false);
}

} // namespace paw::scenes::home
