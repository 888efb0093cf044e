/*
 * Makes balloons on a repeating timer that runs from the moment the toy is enabled. The timer
 * itself is not stopped by a release; each tick asks createBaloon, which checks the createIt flag
 * and the balloon count. Pressing opens the flag, while letting go closes it after a delay, and
 * the held body follows the pointer in between.
 */
#include "game/pet/toys/BaloonGenerator.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/math/Random.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/objects/Transform.hpp"
#include "game/pet/baloonLogic.hpp"
#include "game/pet/touch/activateBreedTouch.hpp"
#include "game/pet/toys/ToyDrag.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <array>

namespace paw {

namespace {
constexpr engine::Color rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}
constexpr std::array<engine::Color, 12> kColours{rgb(173, 200, 255), rgb(255, 255, 255), rgb(245, 255, 191),
                                                 rgb(40, 153, 255),  rgb(138, 138, 138), rgb(109, 255, 93),
                                                 rgb(232, 127, 255), rgb(255, 160, 200), rgb(255, 91, 92),
                                                 rgb(255, 181, 110), rgb(86, 255, 148),  rgb(255, 223, 0)};
} // namespace

void BaloonGenerator::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("rigidy", rigidy);
    needs.need("bodyGen", bodyGen);
    needs.need("baloonInfSfx", baloonInfSfx);
}

void BaloonGenerator::onEnable() {
    bodyGen->setLocalPosition({0, 0, 0});
    // A scene value of 0 means no limit was set, so the default of 20 is taken.
    if (baloonsMax == 0) baloonsMax = defaultMax;
    // Enabling again would otherwise add a second repeating timer and double the pace.
    cancelInvoke("createBaloon");
    invokeRepeating("createBaloon", firstBaloonDelay, delayCreate, [this] { createBaloon(); });
    // The toy starts as if just let go: untouched, it tries balloons at 1 and 1.5 seconds with the
    // default delay, and stops timeToStillGenB after the 2 second mark.
    invoke("onGenUp", selfStopDelay, [this] { onGenUp(); });
    disableAllCollidersInteractions();
}

void BaloonGenerator::disableAllCollidersInteractions() {
    if (!headBodyTouchS) return;
    head = headBodyTouchS->headColiderGet();
    body = headBodyTouchS->bodyColiderGet();
    toyDrag::ignorePet(generatorCollider.get(), headBodyTouchS.get());
}

void BaloonGenerator::lateUpdate() {
    if (!isBeingHeld) return;
    toyDrag::follow(rigidy.get(), cam.get(), mousePos);
    bodyGen->setLocalRotationZ(0);
}

void BaloonGenerator::onGenDown() {
    toyDrag::funUp(randomEventsLogicS.get(), toyID);
    // The release queued by onEnable may still be pending; left in place, it would drop the toy
    // out of the player's hand.
    cancelInvoke("onGenUp");
    // A stop left from the previous release would close createIt during the new hold.
    cancelInvoke("delayedStop");
    isBeingHeld = true;
    createIt = true;
}

void BaloonGenerator::onGenUp() {
    isBeingHeld = false;
    cancelInvoke("delayedStop");
    invoke("delayedStop", timeToStillGenB, [this] { delayedStop(); });
}

void BaloonGenerator::delayedStop() {
    createIt = false;
}

void BaloonGenerator::createBaloon() {
    // A refused tick changes nothing, so making resumes on a later tick once the flag or the count
    // allows it.
    if (!createIt || baloonsMade >= baloonsMax || !baloonCopy) return;
    baloonInfSfx->play();
    ++baloonsMade;
    engine::GameObject& copy = world().instantiate(baloonCopy, parent.get());
    const engine::Vector3 at = bodyGen->localPosition();
    copy.transform().setLocalPosition({at.x, at.y + baloonRise, 0});
    copy.transform().setLocalScale(engine::Vector3::one());
    copy.setActive(true);
    createdBaloon = &copy;
    engine::Transform* first = copy.transform().getChild(0);
    // A copy without a child stays visible and counted, but gets no colour and can still meet the
    // pet's colliders.
    if (!first) return;
    toyDrag::ignorePet(first->getComponent<engine::Collider2D>(), headBodyTouchS.get());
    auto* balloon = first->getComponent<baloonLogic>();
    auto* picture =
        balloon && balloon->baloonImg ? balloon->baloonImg->getComponent<engine::Graphic>() : nullptr;
    if (picture) picture->setColor(getColorB(engine::Random::range(1, 13)));
}

void BaloonGenerator::onDestroyBaloonCount() {
    // Gives a place back, so baloonsMax limits the balloons present at one time, not the total
    // made.
    --baloonsMade;
}

engine::Color BaloonGenerator::getColorB(int r) {
    // Colour numbers count from 1; one outside 1 to 12 falls back to the first colour.
    return r >= 1 && r <= 12 ? kColours[static_cast<size_t>(r - 1)] : kColours[0];
}

} // namespace paw
