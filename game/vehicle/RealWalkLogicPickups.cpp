/*
 * Drops coins, XP pickups and minute ribbons into the walk. Two clocks drive it: `time` for the
 * ribbons, and `relativeTimeMin` for the coin and XP marks, which are drawn anew once it passes
 * 60. gameplayEvents checks both. What falls is made as a child of CoinGeneratorTrans or
 * TimeCheckGeneratorTrans, so pausing and clearing work by going through those children. A ribbon
 * falls until its minute is up; from then on lateUpdate flies it to its end point.
 */
#include "game/vehicle/RealWalkLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/math/Random.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/behaviours/objects/ObjectSwitches.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/vehicle/walk/coinOnTouchWalkR.hpp"

#include <algorithm>
#include <numeric>

namespace paw {

namespace {
using engine::Mathf;

constexpr int kSecondsInMinute = 60;
// The engine's vector equality.
constexpr float kArrived = 9.99999944e-11f;

// `count` marks drawn from the pool with replacement, in time order.
std::vector<int> drawMarks(const std::vector<int>& pool, int count) {
    std::vector<int> marks;
    // The drawn number is used as an index, so the pool must not be empty and the draw must stay
    // below its size. The same second can come up twice.
    for (int i = 0; i < count; ++i)
        marks.push_back(pool[static_cast<size_t>(engine::Random::range(0, static_cast<int>(pool.size())))]);
    // passMark looks at the front mark alone, so the earliest has to stand there.
    std::sort(marks.begin(), marks.end());
    return marks;
}
} // namespace

void RealWalkLogic::buildMinuteSchedule() {
    const int coins = engine::Random::range(minCoinsInMin, maxCoinsInMin);
    ReturnInfo* hub = ReturnInfo::Instance();
    const int xp = hub ? hub->getXpBalance(walkXpScene, 1, 0, 0, 0) : 0;
    for (auto* pool : {&secondsInMinuteForCoins, &secondsInMinuteForXp}) {
        pool->resize(kSecondsInMinute);
        std::iota(pool->begin(), pool->end(), 0);
    }
    // One mark more than the amount is drawn: 3 coins give 4 marks out of the seconds 0 to 59, and
    // an XP amount of 0 still gives one. Fewer pickups can come of them, as passMark merges close
    // marks.
    coinsToGenerateInAminute = drawMarks(secondsInMinuteForCoins, coins + 1);
    xpToGenerateInAminute = drawMarks(secondsInMinuteForXp, xp + 1);
}

void RealWalkLogic::gameplayEvents(float now) {
    ribbonEvents();
    // The routine's goal check belongs to the routine walk.
    pickupSchedule(now);
}

void RealWalkLogic::ribbonEvents() {
    // The ribbon is made early by its falling time, so that it is on its way when the minute ends.
    // With an interval of 60 and a fall of 5, the first comes just after 55; the saved value
    // becomes 55 + 5 = 60, and the next comes just after 115.
    if (time >
        static_cast<float>(lastSavedSecondsRibbonGenerated) + intervalRibbonSec - fallSpeedInSecondsRib) {
        lastSavedSecondsRibbonGenerated = Mathf::roundToInt(time) + static_cast<int>(fallSpeedInSecondsRib);
        if (ribbonTempl && TimeCheckGeneratorTrans) {
            engine::GameObject& ribbon =
                world().instantiate(ribbonTempl, &TimeCheckGeneratorTrans->transform());
            ribbon.setActive(true);
            ribbon_ = &ribbon;
            // The new ribbon only falls for now; flyRibbon leaves it alone until the minute is
            // counted below.
            ribbonFlying_ = false;
        }
    }
    if (time > intervalRibbonSec + static_cast<float>(lastSavedSeconds)) {
        lastSavedSeconds = Mathf::roundToInt(time);
        ++minutesWalked;
        if (intervalRibbText) intervalRibbText->setText(std::to_string(minutesWalked) + "\nmin");
        if (ribbon_) {
            // Physics would otherwise go on moving the ribbon while flyRibbon sets its position.
            if (auto* body = ribbon_->getComponent<engine::Rigidbody2D>()) body->setSimulated(false);
            if (auto* animator = ribbon_->getComponent<engine::Animator>()) animator->setEnabled(true);
            ribbonFlying_ = true;
            ribbonFlightStart_ = engine::Time::time();
        }
    }
}

void RealWalkLogic::pickupSchedule(float now) {
    // A time above 0 means the coin is still due, and setting it to 0 makes it come once. The else
    // keeps the two coins out of the same call.
    if (firstCoinTime > 0 && relativeTimeMin >= static_cast<float>(firstCoinTime)) {
        firstCoinTime = 0;
        generateAcoin();
    } else if (secondCoinTime > 0 && relativeTimeMin >= static_cast<float>(secondCoinTime)) {
        secondCoinTime = 0;
        generateAcoin();
    }
    passMark(coinsToGenerateInAminute, "generateAcoin", coinDelay, &RealWalkLogic::generateAcoin);
    passMark(xpToGenerateInAminute, "generateAnXp", xpDelay, &RealWalkLogic::generateAnXp);
    if (relativeTimeMin > kSecondsInMinute) {
        // Marks not reached are dropped with the minute.
        relativeTimeMinStart = now;
        buildMinuteSchedule();
    }
}

// Takes at most one mark per call and starts the delay over each time. With marks 10, 11 and 40
// and a delay of 2, the timer set at 10 is replaced at 11, so pickups come at about 13 and 42.
// Coins and XP need different timer names, or one would cancel the other.
void RealWalkLogic::passMark(std::vector<int>& marks, const char* timer, float delay,
                             void (RealWalkLogic::*make)()) {
    if (marks.empty() || relativeTimeMin <= static_cast<float>(marks.front())) return;
    std::sort(marks.begin(), marks.end());
    marks.erase(marks.begin());
    // Marks passed within the delay of each other make one pickup.
    cancelInvoke(timer);
    invoke(timer, delay, [this, make] { (this->*make)(); });
}

void RealWalkLogic::lateUpdate() {
    flyRibbon(engine::Time::time());
}

void RealWalkLogic::flyRibbon(float now) {
    if (!ribbonFlying_ || !ribbon_ || !endPositionLerpRib) return;
    engine::Transform& t = ribbon_->transform();
    const engine::Vector3 end = endPositionLerpRib->transform().position();
    // lerpSpeed is a duration in seconds, not a speed. The fraction is taken of the way still
    // left, not of the whole flight, so the ribbon speeds up: with lerpSpeed 2, a frame at 0.5 s
    // covers a quarter of the rest, and at 2 s the fraction is 1 and the ribbon is at the end.
    const float f = Mathf::clamp01((now - ribbonFlightStart_) / lerpSpeed);
    const engine::Vector3 at = t.position() + (end - t.position()) * f;
    t.setPosition(at);
    const engine::Vector3 d = at - end;
    // The squared distance is compared, so arrival means within about 0.00001 units.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= kArrived) return;
    ribbonFlying_ = false;
    objectSwitch::show(intervalSfx);
    world().destroy(*ribbon_);
}

void RealWalkLogic::generateAcoin() {
    createPickup(CoinTempl);
}

void RealWalkLogic::generateAnXp() {
    createPickup(xPtempl);
}

// Shared by coins and XP; without a template or a generator nothing is made.
void RealWalkLogic::createPickup(const engine::Prefab& templ) {
    if (!templ || !CoinGeneratorTrans) return;
    engine::GameObject& pickup = world().instantiate(templ, &CoinGeneratorTrans->transform());
    pickup.setActive(true);
    if (auto* touch = pickup.getComponent<coinOnTouchWalkR>()) {
        touch->realWalkLogic = this;
        touch->copyOf = templ;
    }
    // Until a coin has been picked up, every new pickup, XP included, takes the hand over from the
    // one before.
    if (pickedUpCoins != 0 || hasPickedUpCoin || !helpHandCoin) return;
    // The first time, a hand shows where to touch.
    helpHandCoin->transform().setParent(&pickup.transform(), false);
    helpHandCoin->transform().setLocalPosition({});
    helpHandCoin->setActive(true);
    invoke("unparrent", handOnPickup, [this] {
        // The hand is looked up again because the delay has passed since it was lent out.
        if (!helpHandCoin) return;
        helpHandCoin->transform().setParent(&transform(), false);
        helpHandCoin->setActive(false);
    });
}

// Removes pickups that have sunk to `pickupsGoneBelow` under zero or lower. Those whose `onceDo`
// is set are left alone, however low they are.
void RealWalkLogic::dropFallenPickups() {
    if (!CoinGeneratorTrans) return;
    for (engine::Transform* child : CoinGeneratorTrans->transform().children()) {
        engine::GameObject& pickup = child->gameObject();
        auto* touch = pickup.getComponent<coinOnTouchWalkR>();
        if (pickup.isDestroyed() || (touch && touch->onceDo) || child->position().y > -pickupsGoneBelow)
            continue;
        // The hand is the walk's, not the pickup's.
        if (helpHandCoin && helpHandCoin->transform().parent() == child) {
            // Taken back before the destroy below, since a child goes with its parent.
            helpHandCoin->transform().setParent(&transform(), false);
            helpHandCoin->setActive(false);
        }
        world().destroy(pickup);
    }
}

void RealWalkLogic::setFallingSimulated(bool on) {
    for (const auto* parent : {&CoinGeneratorTrans, &TimeCheckGeneratorTrans}) {
        if (!*parent) continue;
        for (engine::Transform* child : (*parent)->transform().children()) {
            // A pickup on its way to the pile keeps to its flight.
            if (auto* touch = child->gameObject().getComponent<coinOnTouchWalkR>(); touch && touch->flying())
                continue;
            if (auto* body = child->gameObject().getComponent<engine::Rigidbody2D>()) body->setSimulated(on);
        }
    }
}

void RealWalkLogic::pauseAllFallingObjects() {
    setFallingSimulated(false);
}

void RealWalkLogic::resumeAllFallingObjects() {
    setFallingSimulated(true);
}

} // namespace paw
