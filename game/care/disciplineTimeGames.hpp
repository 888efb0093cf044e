#pragma once

#include "engine/Component.hpp"

namespace paw {

// The pet's daily routines that ask for discipline.
class disciplineTimeGames : public engine::Component {
public:
    // TODO(care): not built yet
    bool shouldStartDisciplineGame() const { return false; }
    // TODO(care): not built yet
    void checkIfDisciplineTimeInRange() {}
    // TODO(care): not built yet
    void setForDisciplineChoice() {}
    // Today's routine task was missed.
    // TODO(care): not built yet
    bool hasMissedDisciplineTask = false;
};

} // namespace paw
