/*
 * Writes a returning player's preference keys; answerTheGate also saves them, while
 * passTheTutorial leaves saving to whoever calls it.
 */
#include "tests/support/ReturningPlayer.hpp"

#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw::test {

void answerTheGate(platform::PreferenceStore& preferences, int age) {
    preferences.setInt(keys::terms, 1);
    preferences.setInt(keys::ageSet, age);
    preferences.save();
}

void passTheTutorial(platform::PreferenceStore& preferences) {
    preferences.setInt(keys::tutDoneN, 1);
}

} // namespace paw::test
