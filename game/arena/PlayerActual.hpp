/*
 * Declares the arena creature the user steers, with its tuning values, scene links and round
 * state. Input sets flags and times such as moveLeftRight, isRudderDown and jumpBtnPress; update
 * or fixedUpdate turns them into forces, and contacts turn mouthOpen, boostID and playerSize into
 * eating or being eaten. start() loads the clips, and defineMainPlayerOnStartLevel has to run
 * before each round to reset this state.
 */
#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "platform/audio/AudioClip.hpp"

#include <array>
#include <string>

namespace paw::engine {
class Animator;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class GameLogicMultiplayer;
class ManuUIlogic;
class autoPlayerQuibbo;
class cameraMainPlayer;
class stateGet;

// The user's creature in the arena: a ball that rolls, jumps and eats with its mouth open.
class PlayerActual : public engine::Component {
public:
    // One mass at every size: the rolling and jump values grow with the size instead.
    static constexpr float creatureMass = 1;
    static constexpr float maxSpin = 1200; // degrees a second
    static constexpr float rampHold = 1;   // seconds of the first, stronger push
    // Push factor during the first rampHold seconds; after that the factor is the elapsed time
    // itself. At 0.4 s it is 2.5, at 1.2 s it is 1.2, at 3 s it is 3.
    static constexpr float rampStart = 2.5f;
    // Seconds from a jump press until it is counted and its air push falls due; further presses
    // are refused meanwhile.
    static constexpr float jumpWindow = 0.25f;
    static constexpr int maxJumps = 2;
    static constexpr float shieldHit = 0.75f;
    static constexpr float shieldFull = 3;
    static constexpr float knobRange = 21; // knob x for a steering of 1
    // The values of controllSet. Cycling counts from 1 to 4, and 4 shows the automatic mode, which
    // stores itself as 0, so the next step leads to the joystick again.
    enum Controls { kAutomatic = 0, kJoystick = 1, kButtons = 2, kTilt = 3, kAutomaticCycle = 4 };
    // The item IDs that setPlayerSize takes.
    enum Growth { kFood = 1, kRock = 2, kCreature = 3 };
    enum Roll { kNone = 0, kLeft = 1, kRight = 2 };
    // The four steering panels, by mode.
    enum Panel { kJoystickPanel = 0, kButtonPanel = 1, kTiltPanel = 2, kAutomaticPanel = 3 };

    // ---- set in the scene ----
    float accelSensorSpeed = 1.5f;
    // In degrees of tilt: up to this angle the tilt steers nothing.
    float accelSensorDeadZone = 4;
    // The least air push per unit of mass, for a creature that is slow or standing.
    float minAirMovement = 4;
    // The share of the present sideways momentum given as an air push; it also scales airAccel.
    float airAccelFactor = 0.4f;
    // Negative because a knob moved right has to give a negative torque, which rolls the ball
    // toward +x.
    float factorJoystickSpeed = -1;
    float joystickReach = 1; // how far the knob leaves its base, in the base's space
    engine::Ref<engine::GameObject> ControlsBtn, boostInfo_NOFF, BarMove, nameHolder;
    // Indexed by Panel, so the order in the scene must match it.
    std::array<engine::Ref<engine::GameObject>, 4> panels;
    engine::Ref<engine::Transform> joystickBase, joystickKnob;
    engine::Ref<platform::AudioSourceComponent> eatSource, bodySource, mouthSource;
    engine::Ref<engine::Animator> sizeIndicator, jumpBtnAnimator;
    engine::Ref<engine::Text> sizeIndicatorText, nameLabel;
    engine::Ref<cameraMainPlayer> cameraMain;
    engine::Ref<ManuUIlogic> menu;
    engine::Prefab shieldFab, crownBackupFab; // the looks of "Boosts" and "CrownBackup"
    engine::Prefab explosionFab;

    // ---- state ----
    bool firstTimeEnable = true;
    // 1 while a shield is up, 0 without a boost. Contacts test this number and not the shield
    // object.
    int boostID = 0;
    bool crownHasBeenSet = false;
    int countCoinsPickedUp = 0;
    int xpCounter = 0;
    float joystickVector = 0;
    bool isRudderDown = false;
    float maxGrowthValue = 0.0003f;
    // Kept as a double because steps have six decimals: near 150 neighbouring floats lie about
    // 0.000015 apart, and a smaller step would be lost.
    double playerSize = 1;
    float growthFactor = 1, rockDownsize = 1;
    int countJumps = 0;
    // calcTorqAccel is 0 until calculatePhysicsForPlayer has run.
    float torqueAdd = 0, calcTorqAccel = 0;
    bool isOnFloor = false;
    bool mouthOpen = false;
    bool jump = false;
    int moveLeftRight = kNone;
    // Lets the creature be eaten once a level: cleared by the fatal contact, set again at level
    // start.
    bool passOnce = true;
    // Raised when the jump window ends and used up by the next air push, which gives one sideways
    // push a jump.
    bool jumpBtnPress = false;
    float time = 0, timeStart = 0;
    bool useJoystick = false;
    float maxAirMovement = 200;
    float groundAccel = 60;
    float maxVelocityX = 20;
    float jumpHeight = 3;
    float actualSizeGrowthFactor = 1;
    float airAccel = 2;
    engine::Vector2 inAirMove;
    // The finger that pressed the rudder; the knob ignores a first touch with another ID.
    int fingerRudderID = 0;
    int controllSet = kButtons;
    // Follows isOnFloor but drops a little later, so a short bounce makes no second landing sound.
    bool isOnFloorSound = false;
    // Which direction may still be announced to the round and the camera; they keep a held
    // joystick from announcing the same one in each frame.
    bool left = true, right = true;
    float accelRotation = 0;
    // Boost and bonus kept for the next level start, which applies them and sets them back to 0.
    int setBoostHolder = 0;
    int setBonusSizeHolder = 0;
    int xpAmount = 1;

    void requiredReferences(engine::RequiredReferences& refs) const override;
    void onEnable() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onCollisionExit2D(const engine::Collision2D& collision) override;

    // The mouth buttons.
    void btnOpenMouth();
    void btnCloseMouth();

    void defineMainPlayerOnStartLevel(bool setRealSize);
    void setPlayerSize(float itemValue, int itemID);
    void onGettingEaten(engine::GameObject& eater);
    void setPlayerSizeBonusReward(int percentSize);
    void setBoost(int id) { setBoostHolder = id; }
    void enableBoostA();
    void boostID1logicDo();
    void removeAllBoosts();
    void setCrownToPlayer();
    void giveXpOnEndGame();
    float getPlayerSize() const { return static_cast<float>(playerSize); }
    double getPlayerSizeAuto() const { return playerSize; }
    engine::SpriteRenderer* bodyLook() const;
    // Changes the number alone; scale, weight and camera stay as they are until something applies
    // the size.
    void definePlayerSize(double size) { playerSize = size; }
    void levelPlainFieldPlayer();
    int getCoinsPicked() const { return countCoinsPickedUp; }
    void resetCoinsPickedUp();
    void setPlayerName(const std::string& name);
    void playHit();
    void resetPlayerStates();

    // Steering (PlayerActualSteering.cpp).
    void btnDoRollLeft();
    void btnDoRollRigth();
    void btnDoRollOnUp();
    void btnDoJump();
    void onRudderDown();
    void onRudderUp();
    void setControls();
    void setAutoControllsOff();
    void changeControllsWithAcc();
    void calculatePhysicsForPlayer();
    // The rolling ramp's factor for a push now.
    float rampFactor();

private:
    static void oneShot(std::string_view clip, float volume);
    void onCreatureContact(engine::GameObject& other);
    void onCoinContact(engine::GameObject& piece);
    void burst();
    void applySize(float change);
    void resetTriggers();
    void setCreatureTrigger(std::string_view trigger);
    void setIndicator(std::string_view trigger, const std::string& text);
    void playClip(const platform::AudioClipPtr& clip, platform::AudioSourceComponent* on);
    GameLogicMultiplayer* round() const;
    engine::Rigidbody2D* body() const;

    void showMode(int mode);
    void showJoystick();
    void showButtons();
    void showTilt();
    void showAutomatic();
    void showPanel(int shown);
    void buttonSteering();
    void joystickUpdate();
    void pushOnFloor(int direction);
    void pushInAir(int direction);
    float steeringDirection() const;
    bool hasAccelerometer() const;
    autoPlayerQuibbo* autoPlayer() const;

    // Null until start() has loaded them; playClip skips a null clip.
    platform::AudioClipPtr openMouthClip, eatClip, jumpClip, refusedJumpClip;
};

} // namespace paw
