/*
 * Raises the fun need and runs the particles while the pet is petted, fed a snack or played with
 * using toys. Petting works on a repeating timer between its start and stop calls, while a toy
 * touch opens a period that lateUpdate counts in timed steps until delayStopFun closes it. All
 * sources share one pair of emitters, and toy touches and steps can also set off a trick through
 * randomReactionFun.
 */
#include "game/pet/showHaveFun.hpp"

#include "engine/math/Random.hpp"
#include "engine/objects/Time.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "game/care/needs/statsLogic.hpp"
#include "game/pet/video/DogPlayLogic.hpp"

#include <algorithm>

namespace paw {

namespace {
enum Trick { rollOver = 1, speak = 2, sit = 3, rollOverToo = 4 };
}

void showHaveFun::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPlayLogicS", dogPlayLogicS);
    needs.need("statsLogicS", statsLogicS);
}

void showHaveFun::onEnable() {
    cancelInvoke("delayStopFun");
    countTime = actualTimeCalc = 0;
    countTimesFun = 0;
    startCount = reseted = onceOnTouch = false;
    setEmission(false);
}

void showHaveFun::onHaveFunStartPetting() {
    setEmission(true);
    cancelInvoke("funUpPetting");
    // A delay of 0 gives the first step at once, so petting for 15 seconds earns steps at 0, 7 and
    // 14. The cancel before it keeps repeated starts from stacking timers.
    invokeRepeating("funUpPetting", 0, pettingFunSeconds, [this] { funUpPetting(); });
}

void showHaveFun::onHaveFunStopPetting() {
    cancelInvoke("funUpPetting");
    setEmission(false);
}

void showHaveFun::funUpPetting() {
    statsLogicS->incrementFunStatUpPetting();
}

void showHaveFun::onGetSnackShowFun() {
    setEmission(true);
    cancelInvoke("onHaveFunStopPetting");
    invoke("onHaveFunStopPetting", snackFunSeconds, [this] { onHaveFunStopPetting(); });
}

void showHaveFun::onHaveFunStart(int toyID) {
    statsLogicS->onTouchDownSetNumberOfToyzFunStat(toyID);
    if (!onceOnTouch) {
        onceOnTouch = true;
        randomReactionFun();
        cancelInvoke("restartReactionPosssibility");
        invoke("restartReactionPosssibility", trickPauseSeconds, [this] { restartReactionPosssibility(); });
    }
    setEmission(true);
    // Outside the tutorial a toy raises fun once per period: touches of toys 2, 2 and 5 count for
    // the first 2 and for the 5. In the tutorial each touch counts and no toy is remembered.
    const bool counted = std::find(toyzArray.begin(), toyzArray.end(), toyID) != toyzArray.end();
    if (DogPlayLogic::tutorialRunning || !counted) {
        if (!DogPlayLogic::tutorialRunning) toyzArray.push_back(toyID);
        statsLogicS->incrementFunStatUpToys(toyID);
    }
    reseted = true;
    countTime = actualTimeCalc = 0;
    countTimeOnStart = engine::Time::time();
    startCount = true;
    // The first pending end wins, so a period lasts from its first touch.
    invoke("delayStopFun", static_cast<float>(intervalToStopCount), [this] { delayStopFun(); });
}

void showHaveFun::lateUpdate() {
    if (!startCount) return;
    countTime = engine::Time::time();
    actualTimeCalc = countTime - countTimeOnStart;
    // With the default of 4 seconds, steps fall just after 4, 8 and 12 seconds of play without a
    // new touch, and every second step brings a trick. A new touch restarts the wait.
    if (actualTimeCalc <= static_cast<float>(addFunEverySeconds)) return;
    countTimeOnStart = countTime;
    ++countTimesFun;
    statsLogicS->incrementFunStatUpPetting();
    if (countTimesFun > 1) {
        countTimesFun = 0;
        randomReactionFun();
    }
}

void showHaveFun::randomReactionFun() {
    if (!dogPlayLogicS || !dogPlayLogicS->isInMainLoop()) return;
    invoke("sayToyReaction", toyLineDelay, [this] { dogPlayLogicS->sayToyReaction(); });
    switch (engine::Random::range(1, 5)) {
    case sit:
        dogPlayLogicS->CommandReactionSitToyz();
        break;
    case speak:
        dogPlayLogicS->CommandReactionVoiceToyz();
        break;
    case rollOver:
    case rollOverToo:
        dogPlayLogicS->CommandReactionRollToyz();
        break;
    default:
        break;
    }
}

void showHaveFun::delayStopFun() {
    // Drops a timer that is still pending when this is called directly.
    cancelInvoke("delayStopFun");
    setEmission(false);
    reseted = startCount = false;
    toyzArray.clear();
    statsLogicS->onResetFunDeleteArray();
}

bool showHaveFun::emitting() const {
    // Asking the first emitter is enough because setEmission switches both together.
    return particlesFunA && particlesFunA->isPlaying();
}

void showHaveFun::setEmission(bool on) {
    for (engine::ParticleSystem* p : {particlesFunA.get(), particlesFunB.get()}) {
        if (!p) continue;
        if (on)
            p->play();
        else
            p->stop();
    }
}

} // namespace paw
