/*
 * Moves a coin counter out and back while its number counts up. lerpToPosition sets the flight and
 * starts the count, lateUpdate moves the object, and a delayed lerpToPositionBack turns it home.
 * currentAmount is the number a count starts from, while the hub holds the real balance.
 * lerpToPosition only shows coins, so its caller has to book them; showCoinsAndSaveCoins,
 * saveCoinsToPrefs and delayGiveCoinsMatchy add them to the balance themselves.
 */
#include "game/shop/coinAnimateGetCoinsLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/shop/coins/coinCountUp.hpp"

#include <string>
#include <utility>

namespace paw {

namespace {
constexpr engine::Vector3 kMatchyCentre{-485, -200, 0};
constexpr float kTutorialRefresh = 0.5f;
constexpr float kGreetingDelay = 0.5f;
constexpr float kMatchyBack = 4.5f;
// Compared with squared distances, so it stands for 0.00001 units.
constexpr float kArrived = 1e-10f;

float squaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}
} // namespace

int coinAnimateGetCoinsLogic::balance() {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub ? hub->getCoinNumber() : 0;
}

void coinAnimateGetCoinsLogic::showNumber(int amount) {
    if (textToSetCoins) textToSetCoins->setText(std::to_string(amount));
}

void coinAnimateGetCoinsLogic::start() {
    startPos = transform().localPosition();
    invoke("setCoinsOnTUt", kTutorialRefresh, [this] {
        if (DogPlayLogic::tutorialRunning && isMainActivity) setCoinsTextSimple();
    });
}

void coinAnimateGetCoinsLogic::onEnable() {
    currentAmount = balance();
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    // Coins won elsewhere are counted up in view: with 120 before and 150 now, the counter shows
    // 120 and adds 30 after half a second. If the balance hasn't grown, the carried values are
    // dropped and it is shown at once.
    if (carried && carried->listenCoins && isMainActivity && carried->coinAmountBeforeGames < currentAmount) {
        const int before = carried->coinAmountBeforeGames;
        showNumber(before);
        invoke("showDelayedCoinsGotMiniGame", kGreetingDelay, [this, before] {
            // Written again because the text may have changed during the wait, for instance
            // through the tutorial refresh set up in start.
            showNumber(before);
            showHowMuchCoinsGotFromMiniGames(before);
        });
        // The carried values stay set during the delay; showHowMuchCoinsGotFromMiniGames clears
        // them.
        return;
    }
    if (carried) {
        carried->listenCoins = false;
        carried->coinAmountBeforeGames = 0;
    }
    showNumber(currentAmount);
}

void coinAnimateGetCoinsLogic::showHowMuchCoinsGotFromMiniGames(int before) {
    // onEnable has already put the full balance here; without this step the count would run from
    // 150 to 180 and not from 120 to 150.
    currentAmount = before;
    lerpToPosition(balance() - before);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) {
        carried->listenCoins = false;
        carried->coinAmountBeforeGames = 0;
    }
}

void coinAnimateGetCoinsLogic::lerpToPosition(int CountAmount) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showCoinAmountTxt(CountAmount);
    currentLerpTime = 0;
    if (animator) animator->setTrigger("start");
    const engine::Vector3 p = transform().localPosition();
    // Home is stored on the first flight only. A call during a later flight would otherwise take a
    // point on the way for home.
    if (!onlyOnce) {
        originalPos = p;
        onlyOnce = true;
    }
    startPos = p;
    endPos = matchyAnimate ? kMatchyCentre : engine::Vector3{};
    movedToPositionTransform = false;
    invoke("lerpToPositionBack", flightBackDelay, [this] { lerpToPositionBack(); });
    startCountUp(CountAmount);
}

void coinAnimateGetCoinsLogic::startCountUp(int amount) {
    shop::coinCountUp::start(
        *this, currentAmount, endAmount, amount, [this](int n) { showNumber(n); },
        [this] {
            // Goes back to the hub's balance, so the counter settles on the real figure and not on
            // a sum of its own.
            updateCoinAmount();
            setCoinsTextSimple();
        });
}

void coinAnimateGetCoinsLogic::lerpToPositionBack() {
    currentLerpTime = 0;
    // Starts from where the object is now, so turning back before it has arrived causes no jump.
    startPos = transform().localPosition();
    endPos = originalPos;
    movedToPositionTransform = false;
}

void coinAnimateGetCoinsLogic::lateUpdate() {
    if (movedToPositionTransform) return;
    currentLerpTime += engine::Time::deltaTime();
    if (currentLerpTime > lerpTime) currentLerpTime = lerpTime;
    // A lerpTime of 0 jumps straight to the end and avoids a division by zero.
    float t = lerpTime > 0 ? currentLerpTime / lerpTime : 1;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    const engine::Vector3 p = startPos + (endPos - startPos) * t;
    transform().setLocalPosition(p);
    // Only the way home ends the movement. At the outer point the object is held in place each
    // frame until lerpToPositionBack makes home the target.
    if (squaredDistance(endPos, originalPos) < kArrived && squaredDistance(p, originalPos) < kArrived)
        movedToPositionTransform = true;
}

void coinAnimateGetCoinsLogic::showCoinsAndSaveCoins(int amount) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", amount);
    lerpToPosition(amount);
}

void coinAnimateGetCoinsLogic::saveCoinsToPrefs(int amount) {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->coinHandler("+", amount);
}

void coinAnimateGetCoinsLogic::lerpToPositionMatchy(int CountAmount, float delay) {
    // The amount waits in a field until the delay ends, so another call before then replaces it.
    CountAmountMatchy = CountAmount;
    invoke("delayGiveCoinsMatchy", delay, [this] { delayGiveCoinsMatchy(); });
}

void coinAnimateGetCoinsLogic::delayGiveCoinsMatchy() {
    const int n = CountAmountMatchy;
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub) {
        const engine::Vector3 at = transform().position();
        hub->showCoinAmountToCanvas(n, at.x, at.y + 150, at.z);
        // The coins are booked here, so a caller of lerpToPositionMatchy must not add them too.
        hub->coinHandler("+", n);
    }
    if (animator) animator->setTrigger("start");
    lerpingGlobal* effects = lerpingGlobal::Instance();
    if (centerObject && effects) {
        effects->startLerpingNewObject(&gameObject(), transform().position(),
                                       centerObject->transform().position(), 0, 0, lerpTime);
        // Drops the return of an earlier flight, which would otherwise pull the counter home in
        // the middle of this one.
        cancelInvoke("lerpBackToPosition");
        invoke("lerpBackToPosition", kMatchyBack, [this] {
            // Looked up again, because the effects service may be gone by the time the 4.5 seconds
            // are over.
            if (lerpingGlobal* e = lerpingGlobal::Instance())
                e->startLerpingNewObjectLocalPosition(&gameObject(), transform().localPosition(), startPos, 0,
                                                      0, lerpTime);
        });
    }
    startCountUp(n);
}

void coinAnimateGetCoinsLogic::delayedCoinSetStars(CoinsInTheAir::Flight coins) {
    // The coin was saved when it was earned; should the counter go first, the balance shows it then.
    invoke("setTextIterate", 1, [this, coins = std::move(coins)] {
        // The flight was moved into this delayed call, which lands it after one second; an empty
        // one just refreshes the text.
        if (coins) coins->land();
        setCoinsTextSimple();
    });
}

void coinAnimateGetCoinsLogic::updateCoinAmount() {
    // Changes the number the next count starts from but not the text; setCoinsTextSimple does the
    // reverse.
    currentAmount = balance();
}

void coinAnimateGetCoinsLogic::setCoinsTextSimple() {
    showNumber(balance());
}

void coinAnimateGetCoinsLogic::showCoinsGetMain() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->showWindowBuyMoreCoins();
}

} // namespace paw
