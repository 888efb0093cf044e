#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class DirectorMovieLogic;
class directorTutorialLogic;

// The skip button of the vehicle adventure's start: skips the intro movie, then the driving tutorial.
class skipBtnLogicMorT : public engine::Component {
public:
    engine::Ref<DirectorMovieLogic> movieLogicScript;
    engine::Ref<directorTutorialLogic> tutorialLogicScript;

    void onClickButtonSkip();
};

} // namespace paw
