/*
 * Carries the player's creature through a round: it is set up at level start, opens and closes its
 * mouth, grows or shrinks with what it eats, and holds a shield, a crown and picked-up XP. Size is
 * the shared value: a change to playerSize goes through applySize, which passes it to the weight,
 * the body's scale and the camera, and then to the scoreboard, which decides on the crown. Bonuses
 * and boosts given between rounds wait in holder fields until defineMainPlayerOnStartLevel uses
 * them. The round, the menu sounds and most scene pieces may be absent, so they are tested before
 * use, while cameraMain is used untested.
 */
#include "game/arena/PlayerActual.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/objects/RequiredReferences.hpp"
#include "engine/objects/SpriteRenderer.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/GameLogicMultiplayer.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/arena/cameraMainPlayer.hpp"
#include "game/arena/stateGet.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

#include <fmt/format.h>

#include <cmath>

namespace paw {

namespace {
// Cleared together by resetTriggers, so that a trigger left from before cannot start an animation
// in the new state.
constexpr const char* kTriggers[] = {"reset", "jump", "ground", "open", "close", "eat", "non"};
constexpr float kCalculateDelay = 0.5f;
constexpr float kCrownHeight = 2;
constexpr engine::Vector3 kShieldScale{0.5f, 0.45f, 1};
constexpr engine::Vector3 kShieldAt{0, 0.23f, 0};
constexpr float kBarHeight = 2;
constexpr int kQuibboScene = 12;

// Rounds to a number of decimals by shifting the point: 0.00034567 with 6 digits becomes 345.67,
// then 346, then 0.000346. It keeps the many tiny growth steps from piling up stray digits.
double roundTo(double v, int digits) {
    const double scale = std::pow(10.0, digits);
    return engine::Mathf::round(v * scale) / scale;
}

// Scale, rotation and position are set in the parent's space after parenting, so the piece sits
// the same way on a creature of any size and grows with it.
void attach(engine::GameObject& piece, engine::Transform& to, engine::Vector3 scale, engine::Vector3 at) {
    piece.transform().setParent(&to, false);
    piece.transform().setLocalScale(scale);
    piece.transform().setLocalRotationZ(0);
    piece.transform().setLocalPosition(at);
}
} // namespace

// cameraMain is dereferenced without a test at level start and at each size change, so it has to
// be set in the scene.
void PlayerActual::requiredReferences(engine::RequiredReferences& refs) const {
    refs.need("cameraMain", cameraMain);
    refs.need("menu", menu);
}

void PlayerActual::oneShot(std::string_view clip, float volume) {
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->playOneShotSfx(clip, volume);
}

// May be null; callers test the result before they use it.
GameLogicMultiplayer* PlayerActual::round() const {
    return GameLogicMultiplayer::Instance();
}

// The body sprite is the creature's first child.
engine::SpriteRenderer* PlayerActual::bodyLook() const {
    engine::Transform* look = transform().getChild(0);
    return look ? look->gameObject().getComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Rigidbody2D* PlayerActual::body() const {
    return getComponent<engine::Rigidbody2D>();
}

void PlayerActual::resetTriggers() {
    if (auto* animator = getComponent<engine::Animator>())
        for (const char* trigger : kTriggers)
            animator->resetTrigger(trigger);
}

void PlayerActual::setCreatureTrigger(std::string_view trigger) {
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger(trigger);
}

void PlayerActual::setIndicator(std::string_view trigger, const std::string& text) {
    if (sizeIndicator) sizeIndicator->setTrigger(trigger);
    if (sizeIndicatorText) sizeIndicatorText->setText(text);
}

// The clips are loaded in start(), so a sound asked for before that is skipped.
void PlayerActual::playClip(const platform::AudioClipPtr& clip, platform::AudioSourceComponent* on) {
    if (on && clip) on->playOneShot(clip);
}

// Brings the creature back with a shut mouth and no jump under way. The first enabling sends no
// "close", as no mouth has been opened yet.
void PlayerActual::onEnable() {
    if (auto* state = getComponent<stateGet>()) state->state = false;
    resetTriggers();
    if (!firstTimeEnable) setCreatureTrigger("close");
    mouthOpen = jump = jumpBtnPress = false;
    firstTimeEnable = false;
    if (ControlsBtn) ControlsBtn->setActive(true);
}

void PlayerActual::start() {
    if (auto* animator = getComponent<engine::Animator>()) animator->setKeepStateOnDisable(true);
    openMouthClip = platform::AudioSourceComponent::loadClip(sfx::openMouth);
    eatClip = platform::AudioSourceComponent::loadClip(sfx::eatMouth);
    jumpClip = platform::AudioSourceComponent::loadClip(sfx::jumpCar);
    refusedJumpClip = platform::AudioSourceComponent::loadClip(sfx::farty);
    // The round's cap replaces the field's default and limits each growth step in setPlayerSize.
    if (GameLogicMultiplayer* r = round()) maxGrowthValue = r->maxGrowthValue;
    // What one XP piece is worth; onCoinContact adds it to xpCounter at each pickup.
    if (ReturnInfo* hub = ReturnInfo::Instance()) xpAmount = hub->getXpBalance(kQuibboScene, 0, false, 0, 0);
}

// Copies the position but not the rotation, so the name stays upright while the ball rolls. Done
// in the late step, after the frame's own movement code.
void PlayerActual::lateUpdate() {
    if (nameHolder) nameHolder->transform().setPosition(transform().position());
}

// The mouth's state lives in two places that must change together: mouthOpen, which this
// creature's contact code reads, and the flag in stateGet, which can be read from outside through
// the component.
void PlayerActual::btnOpenMouth() {
    if (mouthSource) {
        mouthSource->setClip(openMouthClip);
        mouthSource->setLoop(true);
        mouthSource->play();
    }
    if (auto* state = getComponent<stateGet>()) state->state = true;
    if (auto* animator = getComponent<engine::Animator>()) {
        // A "close" or "eat" still waiting would compete with "open", so both are dropped first.
        animator->resetTrigger("close");
        animator->resetTrigger("eat");
        animator->setTrigger("open");
    }
    mouthOpen = true;
}

void PlayerActual::btnCloseMouth() {
    if (mouthSource) mouthSource->stop();
    if (auto* state = getComponent<stateGet>()) state->state = false;
    setCreatureTrigger("close");
    mouthOpen = false;
}

// A hit during a hit that still sounds is left out, so a row of quick contacts doesn't restart the
// clip.
void PlayerActual::playHit() {
    if (bodySource && !bodySource->isPlaying()) bodySource->play();
}

void PlayerActual::resetPlayerStates() {
    if (auto* state = getComponent<stateGet>()) state->state = false;
    mouthOpen = false;
    if (auto* animator = getComponent<engine::Animator>())
        for (const char* trigger : {"close", "ground", "open", "jump"})
            animator->resetTrigger(trigger);
}

void PlayerActual::setPlayerName(const std::string& name) {
    if (nameLabel) nameLabel->setText(name);
}

// Sets the number and the scale alone; the weight, the camera and the rolling values are not told.
void PlayerActual::levelPlainFieldPlayer() {
    playerSize = 1;
    transform().setLocalScale({1, 1, 1});
}

void PlayerActual::resetCoinsPickedUp() {
    countCoinsPickedUp = 0;
    if (menu) menu->onResetCoins();
}

// Makes the creature ready for a level: held bonus, body parts, size, camera, held boost, then
// input and animation state. The size must be settled before the scale and the camera zoom are
// taken from it.
void PlayerActual::defineMainPlayerOnStartLevel(bool setRealSize) {
    GameLogicMultiplayer* r = round();
    if (setBonusSizeHolder != 0) {
        setPlayerSizeBonusReward(setBonusSizeHolder);
        setBonusSizeHolder = 0;
    }
    passOnce = true;
    // The look, the collider and the physics were switched off in onGettingEaten, so each is
    // switched on again here.
    if (engine::SpriteRenderer* sprite = bodyLook()) sprite->gameObject().setActive(true);
    if (auto* collider = getComponent<engine::CircleCollider2D>()) collider->setEnabled(true);
    if (engine::Rigidbody2D* b = body()) b->setSimulated(true);
    if (r) {
        // A level starts either from the score, with the starting weight set to match, or from the
        // size onGettingEaten stored when the creature was last eaten.
        if (setRealSize) {
            playerSize = r->passGameData.playerScore;
            r->setPlayersYourWeightOnStart(r->passGameData.playerScore);
        } else {
            playerSize = r->passGameData.playerActualSize;
        }
        growthFactor = r->growthFactorDefineForAllPlayers;
        rockDownsize = r->rockDownsizeForPlayer;
    }
    transform().setPosition({0, 0, 0});
    // Size has a floor of 1, here as in setPlayerSize.
    if (playerSize < 1) playerSize = 1;
    const float size = getPlayerSize();
    transform().setLocalScale({size, size, size});
    // After the creature was eaten the camera follows the eater, so it is given back its old
    // target.
    cameraMain->playerTransform = &transform();
    cameraMain->playerRigidy = body();
    cameraMain->zoomToSizeActualPlayerOnStart(size);
    resetPlayerStates();
    if (setBoostHolder == 1) {
        enableBoostA();
        setBoostHolder = 0;
    }
    if (auto* state = getComponent<stateGet>()) state->state = false;
    resetTriggers();
    mouthOpen = jump = jumpBtnPress = isRudderDown = false;
    btnDoRollOnUp();
    time = 0;
    // Has to come after btnDoRollOnUp, which sets timeStart to 0; otherwise the ramp would count
    // from the start of the game's clock.
    timeStart = engine::Time::time();
    torqueAdd = 0;
    setCreatureTrigger("reset");
    if (jumpBtnAnimator) jumpBtnAnimator->setTrigger("reset");
    // The torque and jump values follow half a second later. Until then the former ones hold, and
    // in a first round calcTorqAccel is still 0, so pushes have no effect.
    invoke("calculatePhysicsForPlayer", kCalculateDelay, [this] { calculatePhysicsForPlayer(); });
}

// Applies one eaten thing, chosen by itemID; itemValue is not read. The step is capped at
// maxGrowthValue and rounded to 6 decimals, then added for food and creatures or taken off for a
// rock. Scale, weight, camera, scoreboard, indicator, crown and rolling values follow in that
// order.
void PlayerActual::setPlayerSize(float /*itemValue*/, int itemID) {
    double step = itemID == kFood   ? GameLogicMultiplayer::growthValueFoodEat
                  : itemID == kRock ? GameLogicMultiplayer::growthMinusValueRock
                                    : GameLogicMultiplayer::growthValuePlayerEat;
    step = std::min(step, static_cast<double>(maxGrowthValue));
    // A negative step falls back to the food step, so the sign is decided by the rock test below
    // and not by the constant.
    if (step < 0) step = GameLogicMultiplayer::growthValueFoodEat;
    const double rounded = roundTo(step, 6);
    // A rock takes away what food gives: the step comes off the size, and off the weight with it.
    const bool rock = itemID == kRock;
    playerSize = roundTo(rock ? playerSize - step : playerSize + step, 6);
    double change = rock ? -rounded : rounded;
    if (playerSize < 1) {
        // At the floor the weight may lose just what the body really loses. With a scale of 1.0002
        // and a rock step of 0.0003 the size would be 0.9999; it becomes 1 and the change is
        // -0.0002. The scale still holds the old size here, since applySize runs afterwards.
        change = roundTo(1.0 - transform().localScale().x, 6);
        playerSize = 1;
    }
    applySize(static_cast<float>(change));
    GameLogicMultiplayer* r = round();
    // A thousandth of size is shown as one mg: a step held at a cap of 0.0003 reads "0.3mg".
    const std::string v = fmt::format("{:g}", rounded * 1000);
    bool leads = false;
    if (itemID == kFood) {
        leads = r && r->updateScoreBoardEatenFoodRealPlayer("You");
    } else if (rock) {
        leads = r && r->updateScoreBoardNonEdibleRealPlayer("You");
        setIndicator("non", "-" + v + "mg");
    } else {
        leads = r && r->updateScoreBoardPlayerRealPlayer("You");
    }
    if (!rock) {
        setIndicator("food", "+" + v + "mg");
        if (eatSource && !eatSource->isPlaying()) playClip(eatClip, eatSource.get());
    }
    // The scoreboard's answer decides on the crown. Losing the lead clears just the flag, so that
    // the next lead fetches the crown again.
    if (leads)
        setCrownToPlayer();
    else
        crownHasBeenSet = false;
    calculatePhysicsForPlayer();
}

// The weight follows the change and the body and the camera follow the size.
void PlayerActual::applySize(float change) {
    const float size = getPlayerSize();
    if (GameLogicMultiplayer* r = round()) r->setPlayersYourWeight(change, size);
    transform().setLocalScale({size, size, 1});
    cameraMain->zoomToSizeActualPlayer(size);
}

// Adds a percentage of the score at the start of the game, not of the present size: with a
// starting score of 40, 25 percent adds 10, so size 12 becomes 22. Without a round the gain is 0.
void PlayerActual::setPlayerSizeBonusReward(int percentSize) {
    GameLogicMultiplayer* r = round();
    // It comes after the creature was eaten; one still playing stays in its round.
    const bool wasActive = gameObject().activeSelf();
    gameObject().setActive(true);
    double gain = (r ? r->getPlayerScoreFromStartGame() : 0) / 100.0 * percentSize;
    playerSize = roundTo(playerSize + gain, 3);
    gain = roundTo(gain, 3);
    applySize(static_cast<float>(gain));
    if (r) r->updateScoreBoardNonEdibleRealPlayer("You");
    setIndicator("food", "+" + std::to_string(percentSize) + "%");
    gameObject().setActive(wasActive);
}

void PlayerActual::enableBoostA() {
    oneShot("ftimebravo", 0.7f);
    // Set before the early return below, so the boost works even when no shield can be drawn.
    boostID = 1;
    if (boostInfo_NOFF) boostInfo_NOFF->setActive(true);
    if (BarMove) BarMove->transform().setLocalScale({shieldFull, kBarHeight, 0});
    if (!shieldFab || !world().find("Boosts")) return;
    engine::GameObject& shield = world().instantiate(shieldFab);
    shield.setActive(true);
    attach(shield, transform(), kShieldScale, kShieldAt);
    // removeAllBoosts finds the shield by this name, so the two must stay the same.
    shield.setName("boostID1");
}

// One blocked hit. The bar's x scale is the shield's strength: 3, 2.25, 1.5, 0.75, and the fourth
// hit brings it to 0 and breaks the shield. Without a bar the first hit breaks it.
void PlayerActual::boostID1logicDo() {
    oneShot("spring", 0.7f);
    const float x = BarMove ? BarMove->transform().localScale().x - shieldHit : 0;
    if (x > 0) {
        BarMove->transform().setLocalScale({x, kBarHeight, 0});
        return;
    }
    oneShot("crash", 0.7f);
    removeAllBoosts();
}

void PlayerActual::removeAllBoosts() {
    if (engine::Transform* shield = transform().find("boostID1")) {
        world().destroy(shield->gameObject());
        if (boostInfo_NOFF) boostInfo_NOFF->setActive(false);
    }
    boostID = 0;
}

// Takes over a crown already in the world, with an "MVP!" message, or makes one from the backup.
// If neither can be had the flag stays false and the next lead tries again.
void PlayerActual::setCrownToPlayer() {
    if (crownHasBeenSet) return;
    engine::GameObject* crown = world().find("Crown");
    if (crown) {
        if (engine::Transform* look = crown->transform().getChild(0)) look->gameObject().setActive(true);
        if (menu) menu->showText("MVP!", 2, 10, 1, 2, 4, "", 2, 2, {0, 175, 0}, false);
    } else if (crownBackupFab && world().find("CrownBackup")) {
        crown = &world().instantiate(crownBackupFab);
        // Under this name the next search finds this crown and moves it instead of making another.
        crown->setName("Crown");
    } else {
        return;
    }
    attach(*crown, transform(), {1, 1, 1}, {0, kCrownHeight, 0});
    crownHasBeenSet = true;
}

void PlayerActual::giveXpOnEndGame() {
    if (xpCounter != 0)
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showLargeXp(xpCounter, {0, 0, 0}, 60, std::string(ManuUIlogic::objectName));
    // Cleared after showing, so a second call in the same round shows nothing.
    xpCounter = 0;
}

} // namespace paw
