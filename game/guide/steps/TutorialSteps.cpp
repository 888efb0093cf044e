/*
 * Keeps the tutorial's step rows and named hand actions in two maps shared by the whole program,
 * filled by the add methods and read back by number or name.
 */
#include "game/guide/steps/TutorialSteps.hpp"

namespace paw {

std::map<int, TutorialStep>& TutorialSteps::steps() {
    // Built on the first call, so it is ready whichever caller comes first.
    static std::map<int, TutorialStep> table;
    return table;
}

std::map<std::string, TutorialHandAction>& TutorialSteps::handActions() {
    static std::map<std::string, TutorialHandAction> table;
    return table;
}

// A later row with the same number replaces the earlier one.
void TutorialSteps::add(std::span<const TutorialStep> rows) {
    for (const TutorialStep& row : rows)
        steps()[row.number] = row;
}

void TutorialSteps::addHandActions(std::span<const TutorialHandAction> actions) {
    for (const TutorialHandAction& action : actions)
        handActions()[action.name] = action;
}

// The pointer stays valid while rows are added, until clear.
const TutorialStep* TutorialSteps::find(int number) {
    auto it = steps().find(number);
    return it == steps().end() ? nullptr : &it->second;
}

const TutorialHandAction* TutorialSteps::findHandAction(const std::string& name) {
    auto it = handActions().find(name);
    return it == handActions().end() ? nullptr : &it->second;
}

void TutorialSteps::clear() {
    steps().clear();
    handActions().clear();
}

} // namespace paw
