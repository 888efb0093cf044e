#pragma once

namespace paw::platform {
class PreferenceStore;
}

namespace paw::test {

// The stores of a player who has answered the age question and accepted the terms, saved.
void answerTheGate(platform::PreferenceStore& preferences, int age);
// The player finished the first-run tutorial before: the home opens on the pet, not its intro.
void passTheTutorial(platform::PreferenceStore& preferences);

} // namespace paw::test
