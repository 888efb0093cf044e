#pragma once

namespace paw {

// Installs the home's step tables and hand actions, from the greeting to the farewell.
void addHomeTutorialSteps();

} // namespace paw
