#pragma once

#include <initializer_list>

namespace paw {
class StartTutorial;
}

// The tutorial as the checklist sees it.
namespace paw::rewardsTutorial {

StartTutorial* get();
// The tutorial runs and stands at one of these steps.
bool runningAt(std::initializer_list<int> steps);
bool running();

} // namespace paw::rewardsTutorial
