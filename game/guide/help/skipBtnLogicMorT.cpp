/*
 * Moves the adventure's start on by one stage per press, with startMorT in BetweenScenesSave as
 * the stage it reads and writes.
 */
#include "game/guide/help/skipBtnLogicMorT.hpp"

#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/vehicle/DirectorMovieLogic.hpp"
#include "game/vehicle/IntroSteps.hpp"
#include "game/vehicle/directorTutorialLogic.hpp"

namespace paw {

void skipBtnLogicMorT::onClickButtonSkip() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (!carried) return;
    switch (carried->startMorT) {
    case 0:
    case 1:
        carried->startMorT = intro::tutorial;
        if (movieLogicScript) movieLogicScript->goToTutorial();
        break;
    case intro::tutorial:
        if (tutorialLogicScript) tutorialLogicScript->skipTutorialOrEndIt();
        // Set after the call, so that play stands whatever skipTutorialOrEndIt may have written to
        // the stage.
        carried->startMorT = intro::play;
        break;
    default:
        break;
    }
}

} // namespace paw
