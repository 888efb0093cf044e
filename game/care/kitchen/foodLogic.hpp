/*
 * Declares the pourable food bag with its tuning values, scene references and running state. The
 * two start methods prepare the stages, lateUpdate drives the drag, and the private helpers hand
 * results to one another through fields such as yesMakeIt and startLerping instead of return
 * values.
 */
#pragma once

#include "game/core/effects/ShakeTurns.hpp"

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/ClipNames.hpp"

#include <string>

namespace paw::engine {
class Animator;
class Camera;
class Collider2D;
class GameObject;
class Transform;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class CountDropsBowl;
class countFood;
class kitchenLogic;

// The food bag: held and shaken over the bowl, it pours two pieces per shake.
class foodLogic : public engine::Component {
public:
    static constexpr std::string_view bagTag = "foodBag";
    static constexpr float samplePeriod = 0.1f;
    // Tested on each axis alone, in world units: a diagonal move of 0.2 by 0.2 does not count as a
    // shake.
    static constexpr float shakeDistance = 0.25f;
    static constexpr float glideSpeed = 2;

    // ---- set in the scene ----
    engine::Ref<engine::Transform> foodBagParent, matchTransform, ParentFood;
    engine::Ref<engine::Animator> foodBag;
    engine::Ref<engine::Collider2D> bagCollider;
    engine::Ref<engine::GameObject> food1, food2; // the piece templates shown in the scene
    // Either may be left unset; createDrops then skips that piece.
    engine::Prefab food1Fab, food2Fab;            // what a pour copies
    // touchEnableDisable is optional, unlike the other two, and is reached through a null check.
    engine::Ref<engine::GameObject> CountFood, bowlfoodwaterfull, touchEnableDisable;
    engine::Ref<countFood> countFoodS;
    engine::Ref<CountDropsBowl> countDropsBowlS;
    engine::Ref<kitchenLogic> kitchenLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    // When unset, the main camera is used.
    engine::Ref<engine::Camera> cam;
    std::string shakeEna{sfx::shakeEna}, shakeDve{sfx::shakeDve};
    float extraTravel = 0.4f;
    // Seconds between ticks of the sound timer, read in onEnable, so a change takes effect at the
    // next enable.
    float timeOutSfx = 0.3f;

    bool startGame = true;
    bool isBeingHeld = false;
    bool yesMakeIt = false;
    // The point that shake travel is measured from, set at pick-up and moved by the sampling.
    float historyX = 0, historyY = 0;
    int setHistoryCoord = 0;
    // World height of one piece, which sets the scatter; zero until measurePieces has run.
    float sizeYdrop = 0;
    float random1 = 0, random2 = 0;
    ShakeTurns turns;
    // Ticks since the last shake sound; zero means the next one has to wait.
    int timeOutInt = 0;
    bool startLerping = false;
    float startTime = 0;
    engine::Vector3 endPositionLerp;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void startFoodGameOne();
    void startFoodGameTwo();
    void cancelTouchFood();
    void stopAllInvokes();

private:
    void measurePieces();
    void glideHome();
    void pickUp();
    void release();
    void returnShouldMakeFood();
    void createDrops();
    void moveBag();
    void shakeSound();
    void playShake(const std::string& sound);
    engine::Vector3 pointerWorld() const;
};

} // namespace paw
