#pragma once

#include "engine/objects/Component.hpp"
#include "engine/physics/PhysicsMaterial2D.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Collider2D;
class GameObject;
class Rigidbody2D;
class Text;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class RandomEventsLogic;
class activateBreedTouch;

// The ball game of the random events, on each of your room's balls: throws left and bounces to
// reach, the difficulty from the adaptive store. As a plain toy it only sounds and feeds the fun meter.
class toyBallLogic : public engine::Component {
public:
    static constexpr int ballToyID = 1003;
    static constexpr int endedThrows = -11;
    static constexpr int leastBounces = 9;
    static constexpr float restCheckEvery = 1;

    // ---- set in the scene ----
    int idBall = 0;
    bool isRandomEvent = true;
    int timesToBounceInOneTryMax = 7;
    float minBouncCountTime = 0.15f;
    float maxMagnitudeToCount = 4;
    float maxForce = 14;
    float bounce = 0.8f, friction = 0.2f;
    engine::Ref<engine::GameObject> ballMover;
    engine::Ref<platform::AudioSourceComponent> bounceSound;
    engine::Ref<engine::Text> throwsText, bouncesText;
    engine::Ref<engine::Rigidbody2D> body;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<activateBreedTouch> activateBreedTouchS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;

    int timesYouCanTry = 0;
    int timesToTryOnStart = 0;
    int bouncesPerTry = 0;
    int numberOfBouncesToAchieve = 0;
    int scoreIs = 0;
    int countBounces = 0;
    int adaptiveDifficulty = 0;
    int gameIDball = 3;
    float magnitudeRigidy = 0;
    float timeOnStart = 0;
    bool isBeingHeld = false;
    bool countBouncesBool = false;
    bool onceDo2 = false;
    bool onceDo3 = false;
    engine::PhysicsMaterial2D material;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;
    void onMouseDown() override { OnDownPres(); }
    void onMouseUp() override { OnUpPres(); }

    void OnDownPres();
    void OnUpPres();
    void restartBallGame();
    void onCancelGameBAllRandomDo();
    void checkWhenBallStops();

private:
    void setUp();
    void setBallSpecifics();
    void youHaveWon();
    void youHaveFailed();
    void endGame();
    void showThrows();
};

} // namespace paw
