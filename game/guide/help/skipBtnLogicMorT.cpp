#include "game/guide/help/skipBtnLogicMorT.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/vehicle/DirectorMovieLogic.hpp"
#include "game/vehicle/directorTutorialLogic.hpp"

namespace paw {

namespace {
constexpr int drivingTutorial = 2;
constexpr int bothDone = 3;
} // namespace

void skipBtnLogicMorT::onClickButtonSkip() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    switch (carried->startMorT) {
    case 0:
    case 1:
        carried->startMorT = drivingTutorial;
        if (movieLogicScript) movieLogicScript->goToTutorial();
        break;
    case drivingTutorial:
        if (tutorialLogicScript) tutorialLogicScript->skipTutorialOrEndIt();
        carried->startMorT = bothDone;
        break;
    default:
        break;
    }
}

} // namespace paw
