/*
 * Decides what happens when the creature touches something, by the other object's tag. Floor
 * contacts keep the jump count and landing sound; food, coins, rocks and other creatures matter
 * beyond a thump just while the mouth is open. Eating goes through setPlayerSize, a shield takes a
 * hit in place of a rock or a bigger creature, and without one the bigger creature ends the round
 * in onGettingEaten, which hands the camera to the eater and switches this creature off.
 */
#include "game/arena/PlayerActual.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Collision2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/RockMoveFabSmall.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "game/arena/coinFabLogic.hpp"
#include "game/arena/explodeFab.hpp"
#include "game/arena/stateGet.hpp"
#include "game/core/effects/lerpingGlobal.hpp"

#include <algorithm>
#include <cstdint>

namespace paw {

namespace {
constexpr float kFloorLeftDelay = 0.15f;

// Something with a stateGet handles its own removal; anything else is destroyed directly.
void eaten(engine::GameObject& other) {
    if (auto* state = other.getComponent<stateGet>())
        state->onEatenDestroy();
    else
        other.world().destroy(other);
}
} // namespace

void PlayerActual::onCollisionEnter2D(const engine::Collision2D& collision) {
    engine::GameObject& other = collision.gameObject;
    GameLogicMultiplayer* r = round();
    if (other.compareTag("Floor")) {
        // A reset still waiting from the last take-off would clear isOnFloorSound during this
        // contact, and the next touch would sound again.
        cancelInvoke("checkOnFloor");
        if (!isOnFloorSound) playHit();
        isOnFloor = isOnFloorSound = true;
        // The jump button needs its reset when both jumps were spent; this test must come before
        // the count is cleared.
        if (countJumps >= maxJumps && jumpBtnAnimator) jumpBtnAnimator->setTrigger("reset");
        countJumps = 0;
    } else if (other.compareTag("Player")) {
        onCreatureContact(other);
    } else if (other.compareTag("Rock")) {
        playHit();
        if (mouthOpen) {
            // The shield pays for the rock: it loses strength, while the size and the rock itself
            // are left alone.
            if (boostID == 1) {
                boostID1logicDo();
            } else {
                setCreatureTrigger("non");
                if (auto* rock = other.getComponent<RockMoveFabSmall>())
                    rock->destroyRock();
                else
                    world().destroy(other);
                setPlayerSize(0, kRock);
            }
        }
    } else if (mouthOpen && (other.compareTag("foodDrop") || other.compareTag("foodBag"))) {
        setCreatureTrigger("eat");
        setPlayerSize(0, kFood);
        world().destroy(other);
        if (r && other.compareTag("foodDrop")) r->motivationCount(2);
    } else if (mouthOpen && other.compareTag("coins")) {
        onCoinContact(other);
    }
    // Stands outside the chain, so it works with the mouth shut too.
    if (other.compareTag("Balls")) eaten(other);
}

// With a shut mouth nothing follows but the thump. With it open, size 3 meeting an open-mouthed
// creature of size 2 eats it, while one with its mouth shut is left alone. Size 2 meeting size 3
// loses shield strength or is eaten. Equal sizes do nothing.
void PlayerActual::onCreatureContact(engine::GameObject& other) {
    playHit();
    if (!mouthOpen) return;
    const auto* state = other.getComponent<stateGet>();
    const bool otherOpen = state && state->state;
    // Another creature's size is read from its scale, so scale and size must agree for the
    // comparison to be fair.
    const float otherSize = other.transform().localScale().x;
    const float size = getPlayerSize();
    if (size > otherSize && otherOpen) {
        setCreatureTrigger("eat");
        setPlayerSize(0, kCreature);
        eaten(other);
        oneShot("gremlinSound", 0.4f);
        if (GameLogicMultiplayer* r = round()) r->motivationCount(1);
    } else if (size < otherSize && passOnce) {
        if (boostID == 1) {
            boostID1logicDo();
            return;
        }
        if (GameLogicMultiplayer* r = round()) r->mainPlayerPresent = false;
        // Cleared before the handling starts, so a second contact cannot have the creature eaten
        // twice.
        passOnce = false;
        onGettingEaten(other);
    }
}

// A piece without coinFabLogic counts as a coin and is destroyed here; otherwise the component
// deals with the pickup. With xpAmount at 5, two XP pieces bring xpCounter to 10.
void PlayerActual::onCoinContact(engine::GameObject& piece) {
    auto* coin = piece.getComponent<coinFabLogic>();
    if (coin && coin->isXp) {
        xpCounter += xpAmount;
        if (menu) menu->setTextXp(xpAmount);
        oneShot("XpPickUp", 0.7f);
    } else {
        ++countCoinsPickedUp;
        if (menu) menu->setTextCoins();
        oneShot("coinPickUp", 0.7f);
    }
    if (coin)
        coin->onCoinXpPickup(true, xpAmount);
    else
        world().destroy(piece);
}

void PlayerActual::onCollisionExit2D(const engine::Collision2D& collision) {
    if (!collision.gameObject.compareTag("Floor")) return;
    isOnFloor = false;
    // isOnFloor drops at once, because air pushes need it, but the sound flag waits 0.15 s. A
    // landing within that time cancels this by name and stays silent.
    invoke("checkOnFloor", kFloorLeftDelay, [this] { isOnFloorSound = false; });
}

// Any eater, a dumb bot too, takes the camera with it.
void PlayerActual::onGettingEaten(engine::GameObject& eater) {
    GameLogicMultiplayer* r = round();
    cameraMain->playerTransform = &eater.transform();
    cameraMain->playerRigidy = eater.getComponent<engine::Rigidbody2D>();
    cameraMain->zoomToSizeActualPlayer(eater.transform().localScale().x);
    cameraMain->resetOnGettingEaten();
    oneShot("gremlinSound", 0.6f);
    oneShot("upgradeSkateSfx", 0.45f);
    burst();
    if (engine::Transform* look = transform().getChild(0)) look->gameObject().setActive(false);
    if (auto* collider = getComponent<engine::CircleCollider2D>()) collider->setEnabled(false);
    if (engine::Rigidbody2D* b = body()) b->setSimulated(false);
    if (r) {
        r->showGameMenuAfterEaten(1);
        // Rounded to 3 decimals, 12.34567 to 12.346, and kept as the size for a level that doesn't
        // start from the score.
        r->passGameData.playerActualSize = engine::Mathf::round(getPlayerSize(), 3);
        r->countPlayers(2);
        r->sizeChangeCalcPercentage();
    }
    // Drops each delayed call still waiting, such as a due jump push or the physics values, so
    // none acts on an eaten creature.
    cancelInvoke();
    stopAllSequences();
    resetTriggers();
    if (ControlsBtn) ControlsBtn->setActive(false);
    if (r) {
        if (r->audioListenerCamera) r->audioListenerCamera->setActive(true);
        r->onMainPlayerEaten();
    }
    // Comes after resetTriggers, which would wipe its "close", and before the object goes
    // inactive. It also stops the looping mouth sound.
    btnCloseMouth();
    if (lerpingGlobal* effects = lerpingGlobal::Instance())
        effects->playMainAudio(GameLogicMultiplayer::windHowling, true, GameLogicMultiplayer::howlingVolume,
                               GameLogicMultiplayer::musicFade);
    setEnabled(false);
    gameObject().setActive(false);
    if (r) r->updateHowMuchYouGrew();
    giveXpOnEndGame();
    if (menu) menu->onPlayerEatenSaveCoins();
}

// The creature bursts in its body's colour.
void PlayerActual::burst() {
    if (!explosionFab) return;
    engine::GameObject& made = world().instantiate(explosionFab);
    made.setActive(true);
    auto* explosion = made.getComponent<explodeFab>();
    if (!explosion) return;
    const engine::SpriteRenderer* look = bodyLook();
    const engine::Color c = look ? look->color() : engine::Color::white();
    // Clamped first, since a channel outside 0 to 1 would not fit a byte: 0.2 becomes 51 and 1.2
    // becomes 255.
    auto byte = [](float channel) {
        return static_cast<std::uint8_t>(engine::Mathf::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    explosion->explodePlayer(transform().position(), engine::Mathf::round(getPlayerSize(), 3),
                             {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
}

} // namespace paw
