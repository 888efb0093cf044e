#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class disciplineTimeGames;

// The running daily-routine task of the discipline buttons.
class timedTaskLogic : public engine::Component {
public:
    engine::Ref<disciplineTimeGames> disciplineTimeGamesS;
    // The routine (1 or 3) the window is about.
    // TODO(minigames): not built yet
    int timeOfDayIS = 0;

    // TODO(minigames): not built yet
    void showTimedTaskRunning() {}
    // The routine's cancel: the accident follows.
    // TODO(minigames): not built yet
    void onCancelTaskDo();
};

} // namespace paw
