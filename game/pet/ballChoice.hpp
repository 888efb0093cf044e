#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Camera;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
} // namespace paw::engine

namespace paw {

class MainButtonsLogic;

// Which of your room's eight balls is out, as a room toy or as the ball of the ball random event,
// and the finger's grip on it.
class ballChoice : public engine::Component {
public:
    static constexpr int defaultBall = 8;
    static constexpr float defaultBallDelay = 0.5f;
    static constexpr engine::Vector2 defaultBallAt{-250, 0};
    static constexpr int resetAnchorsStep = 3;

    // ---- set in the scene ----
    engine::Ref<MainButtonsLogic> mainBtnsLogicS;
    engine::Ref<engine::GameObject> BallX, BallA, BallB, BallC, BallD, BallE, BallF, BallH;
    engine::Ref<engine::GameObject> windowInfo;
    engine::Ref<engine::FixedJoint2D> fixedToBallJoint;
    engine::Ref<engine::Rigidbody2D> moveForBall;
    engine::Ref<engine::Camera> cam;

    int ballIDpass = 0;
    bool ballClick = true;
    bool isToyZ = false;
    bool changedBall = false;
    bool startMoving = false;
    engine::Vector2 mousePos2;
    int countFrames = 0;

    void onEnable() override;
    void fixedUpdate() override;

    void setRandomBall();
    void restartBallGame();
    void setRandomBallRestart(int unused);
    void enableBallToy();
    void enableBallToyAfterRandom();
    void enableBallToyDefault();
    void delayedShowDefaultBall();
    engine::GameObject* getActiveBall() const { return getCorrectBall(); }
    engine::GameObject* getCorrectBall() const;
    void onCancelRandomEventBall();
    void onTouchedBall();
    void onDropedBall();

private:
    engine::GameObject* ball(int number) const;
    void hideAll();
    void showBall(int number, bool randomEvent);
    void showForEvent(bool restart);
    void showAsToy();
};

} // namespace paw
