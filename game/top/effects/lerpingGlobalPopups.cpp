/*
 * Puts up short-lived effects over the game: XP panels, flying coins, attention flights, particle
 * effects and stars. Several go on as sequences that wait, so objects that may vanish meanwhile
 * are held in a Ref and tested after the wait. Coins are paid when asked for, and the payment
 * travels with them as a Flight: coinFlight launches a coin, and coinLanding sends it to the
 * home's counter or settles the Flight where there is none. Coins fly on the effects overlay,
 * switched on at launch and off after landing.
 */
#include "game/core/effects/lerpingGlobal.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/ui/UiQuery.hpp"
#include "engine/objects/World.hpp"
#include "game/care/progress/progressXpFab.hpp"
#include "game/core/behaviours/sound/showSfxEffect.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/starsController.hpp"
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include <spdlog/spdlog.h>

#include <cmath>
#include <utility>

namespace paw {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
constexpr float kSmallCoin = 0.2f;
constexpr float kCoinFlight = 0.7f;
constexpr float kAttentionOutAfter = 0.75f;
constexpr float kRpgStatStep = 0.1f;

// Does nothing for a null object or one without an Animator, so callers needn't test first.
void setTrigger(GameObject* object, std::string_view trigger) {
    if (auto* animator = object ? object->getComponent<engine::Animator>() : nullptr)
        animator->setTrigger(trigger);
}
} // namespace

// ---- XP ----

void lerpingGlobal::showLargeXp(int xpSet, Vector3 position, float scale, std::string objectParent) {
    // Without the prefab nothing happens, the sound included.
    if (!XpFab_LargeFab) return;
    GameObject& panel = world().instantiate(XpFab_LargeFab);
    XpFab_Large = &panel;
    engine::Camera* camera = getCameraForCurrentScene();
    if (auto* canvas = panel.getComponent<engine::Canvas>()) {
        canvas->setRenderMode(engine::Canvas::RenderMode::WorldSpace);
        canvas->setWorldCamera(camera);
    }
    panel.setActive(true);
    auto* progress = panel.getComponent<progressXpFab>();
    GameObject* parent = nullptr;
    // cameraParent stands for the scene's camera; another non-empty name is looked up in the
    // world. If nothing is found the panel stays without a parent but still gets its XP.
    if (objectParent == effectNames::cameraParent)
        parent = camera ? &camera->gameObject() : nullptr;
    else if (!objectParent.empty())
        parent = world().find(objectParent);
    if (parent && progress) progress->setObjectParent(*parent, position);
    if (progress) progress->addToProgress(xpSet, scale);
    playOneShotSfx(sfx::niceRuvo, 0.8f);
}

void lerpingGlobal::showLargeXpDelayed(float delay, int xpSet, Vector3 position, float scale,
                                       std::string objectParent) {
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps its own
    // by-value parameters, while captures would die with the temporary lambda at the first wait.
    // The other lambdas here are built the same way.
    startSequence([](lerpingGlobal& self, float wait, int xp, Vector3 at, float size,
                     std::string parent) -> engine::Sequence {
        co_await engine::wait(wait);
        self.showLargeXp(xp, at, size, std::move(parent));
    }(*this, delay, xpSet, position, scale, std::move(objectParent)));
}

// The popup and the saving are independent: without the prefab the XP is still saved when
// saveXpNow is set. The short form goes to a place or a named parent, the long one under the
// latest large panel if there is one.
void lerpingGlobal::showSmallXp(int xpSet, Vector3 position, float scale, bool isShortAnim,
                                std::string_view objectParent, bool transPosition, bool saveXpNow) {
    if (XpFab_SmallFab) {
        GameObject& popup = world().instantiate(XpFab_SmallFab);
        XpFab_Small = &popup;
        popup.setActive(true);
        GameObject* animated = popup.childCount() > 0 ? &popup.child(0) : nullptr;
        if (animated && animated->childCount() > 1)
            if (auto* label = animated->child(1).getComponent<engine::Text>())
                label->setText("+" + std::to_string(xpSet));
        Transform& t = popup.transform();
        if (isShortAnim) {
            if (objectParent.empty()) {
                t.setPosition(position);
            } else if (GameObject* parent = world().find(objectParent)) {
                t.setParent(&parent->transform());
                // Sets a world position that is the parent's minus the given one: a parent at x 5
                // and a position of x 2 put the popup at x 3. Otherwise the position is an offset
                // inside the parent.
                if (transPosition)
                    t.setPosition(parent->transform().position() - position);
                else
                    t.setLocalPosition(position);
            }
            setTrigger(animated, "short");
        } else {
            setTrigger(animated, "long");
            if (XpFab_Large) t.setParent(&XpFab_Large->transform());
            t.setPosition(position);
        }
        t.setLocalScale({scale, scale, scale});
    }
    if (!saveXpNow) return;
    // Saved per breed: with a current XP of 40 and xpSet 15, 55 is written under the current
    // breed's key.
    if (ReturnInfo* hub = ReturnInfo::Instance())
        ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed),
                              hub->getCurrentXpInt() + xpSet);
}

// The stat goes up by 0.1 after the wait. The store is looked up only then, and without one
// nothing is added.
void lerpingGlobal::rpgStatShowAndSave(int statID, float delayA) {
    startSequence([](int stat, float wait) -> engine::Sequence {
        co_await engine::wait(wait);
        if (BetweenScenesSave* carried = BetweenScenesSave::Instance())
            carried->RpgStatInDictionaryAddValue(stat, kRpgStatStep);
    }(statID, delayA));
}

// ---- coins ----

void lerpingGlobal::showCoinsLerp(Transform* transformCoinStart, int Amount, float delay) {
    // payCoinsToLand runs at the call, before the delay, so the payment doesn't depend on the
    // coins being shown. Amount 3 then starts three sequences that wait 0, 1 and 2 times
    // delayCoinsBetweenGen, each with a copy of the same Flight.
    startSequence([](lerpingGlobal& self, engine::Ref<Transform> start, int amount, float wait,
                     CoinsInTheAir::Flight coins) -> engine::Sequence {
        co_await engine::wait(wait);
        for (int i = 0; i < amount; ++i)
            self.startSequence(self.coinFlight(start, static_cast<float>(i) * self.delayCoinsBetweenGen, coins));
    }(*this, transformCoinStart, Amount, delay, payCoinsToLand(Amount)));
}

// Away from the home, or when its counter isn't found, zero coins are put in the air, as none
// could land there.
CoinsInTheAir::Flight lerpingGlobal::payCoinsToLand(int amount) {
    return CoinsInTheAir::pay(homeCoinCounter() ? amount : 0);
}

GameObject* lerpingGlobal::homeCoinCounter() const {
    if (GameManager::getCurrentScene() != static_cast<int>(GameManager::sceneName::MainActivity)) return nullptr;
    return world().find(effectNames::coinCounter);
}

engine::Sequence lerpingGlobal::coinFlight(engine::Ref<Transform> start, float wait, CoinsInTheAir::Flight coins) {
    // The first coin leaves at once, not a frame late.
    if (wait > 0) co_await engine::wait(wait);
    playOneShotSfx(sfx::coinPickUp, 0.45f);
    // The place it should fly from went with its scene: nothing to show.
    if (!start || !coinFab) co_return;
    launchCoin(coinFab, start->gameObject(), delayCoinsLerp, std::move(coins));
}

void lerpingGlobal::launchCoin(const engine::Prefab& fab, const GameObject& start, float lerpDelay,
                               CoinsInTheAir::Flight coins) {
    // Coins fly on the effects overlay, above every canvas, from where the start is seen on screen.
    enableCanvas();
    Transform* layer = canvasRpgStatsGlobal_NOFF ? &canvasRpgStatsGlobal_NOFF->transform() : nullptr;
    GameObject& coin = world().instantiate(fab, layer);
    coin.transform().setLocalScale({kSmallCoin, kSmallCoin, kSmallCoin});
    coin.transform().setPosition(coinPlaceOf(start));
    startSequence(coinLanding(&coin, lerpDelay, std::move(coins)));
}

// Turns the target's centre on the screen into a point of the overlay's canvas, so a coin lines up
// with things drawn by another canvas or camera. Without that canvas it falls back to the plain
// world position.
Vector3 lerpingGlobal::coinPlaceOf(const GameObject& target) const {
    if (!canvasRpgStatsGlobal_Canvas) return target.transform().position();
    return canvasRpgStatsGlobal_Canvas->screenToWorldPoint(engine::UiQuery::screenCenterOf(target));
}

engine::Sequence lerpingGlobal::coinLanding(engine::Ref<GameObject> coin, float lerpDelay,
                                            CoinsInTheAir::Flight coins) {
    co_await engine::wait(lerpDelay);
    if (!coin) co_return;
    // Looked up after the wait, since the scene may have changed while the coin hung there.
    GameObject* counter = homeCoinCounter();
    auto* logic = counter ? counter->getComponent<coinAnimateGetCoinsLogic>() : nullptr;
    if (counter)
        startLerpingNewObjectDestroy(coin.get(), coin->transform().position(), coinPlaceOf(*counter), 0, 0,
                                     kCoinFlight);
    else if (GameManager::getCurrentScene() != static_cast<int>(GameManager::sceneName::MainActivity))
        setTrigger(coin.get(), "out");
    // The Flight goes to one receiver, the counter's logic or land() here, so the payment isn't
    // left hanging when there is no counter.
    if (logic)
        logic->delayedCoinSetStars(std::move(coins));
    else if (coins)
        // This coin reaches no counter: what it paid shows on the balance now.
        coins->land();
    // The overlay goes off again once its last coin has gone.
    while (coin)
        co_await engine::nextFrame();
    disableCanvas();
}

// ---- attention effect ----

void lerpingGlobal::showAttentionSfx(float scale, Transform* startPosition, Transform* endPosition,
                                     float time, bool destroyLerp) {
    showAttentionSfxOffesetStart(scale, startPosition, endPosition, time, 0, 0, destroyLerp);
}

// The effect is turned against its direction of flight: straight up gives atan2(1, 0) = 90
// degrees, and less 180 that is -90. The offset moves the starting point alone; the angle comes
// from the unshifted places.
void lerpingGlobal::showAttentionSfxOffesetStart(float scale, Transform* startPosition,
                                                 Transform* endPosition, float time, float offsetX,
                                                 float offsetY, bool destroyLerp) {
    if (!attentionSfx || !startPosition || !endPosition) return;
    GameObject& effect = world().instantiate(attentionSfx);
    effect.transform().setLocalScale({scale, scale, scale});
    const Vector3 from = startPosition->position();
    Vector3 d = endPosition->position() - from;
    const float length = d.magnitude();
    // Start and end in one spot would divide by zero, so the direction becomes zero instead.
    d = length < 0.00001f ? Vector3{} : d / length;
    // Points back along its flight.
    effect.transform().setRotationZ(std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 180);
    startLerpingNewObjectContinous(&effect, {from.x + offsetX, from.y + offsetY, from.z}, endPosition, 0, 0,
                                   destroyLerp, time);
    startSequence(attentionOut(&effect, time + kAttentionOutAfter));
}

// setTrigger takes null, so an effect gone before the wait ends is passed over.
engine::Sequence lerpingGlobal::attentionOut(engine::Ref<GameObject> effect, float wait) {
    co_await engine::wait(wait);
    setTrigger(effect.get(), "out");
}

// ---- particle effects and stars ----

void lerpingGlobal::showSfxEffectVoid(int sfxIdPass, Transform* setParent, Vector3 scaleSfx,
                                      Vector3 position) {
    if (showSfxEffectS) showSfxEffectS->showSfxEffectCall(sfxIdPass, setParent, scaleSfx, position);
}

void lerpingGlobal::showSfxEffectVoidVolume(int sfxIdPass, Transform* setParent, Vector3 scaleSfx,
                                            Vector3 position, float Volume) {
    if (showSfxEffectS)
        showSfxEffectS->showSfxEffectCallVolume(sfxIdPass, setParent, scaleSfx, position, Volume);
}

void lerpingGlobal::showSfxEffectVoidDelayed(int sfxIdPass, Transform* setParent, Vector3 scaleSfx,
                                             Vector3 position, float delay) {
    if (showSfxEffectS)
        showSfxEffectS->showSfxEffectCallDelayed(sfxIdPass, setParent, scaleSfx, position, delay);
}

// Built on first use and then reused. Returns null without a prefab or when the object carries no
// starsController, so callers must test the result.
starsController* lerpingGlobal::starsControllerS() {
    if (!starsGlobal && starsGlobalFab) {
        GameObject& stars = world().instantiate(starsGlobalFab);
        stars.transform().setLocalScale(Vector3::one());
        starsGlobal = &stars;
    }
    return starsGlobal ? starsGlobal->getComponent<starsController>() : nullptr;
}

} // namespace paw
