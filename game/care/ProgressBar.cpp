/*
 * Adds XP to the total saved for the pet's breed, counting from 0 when none is saved.
 */
#include "game/care/ProgressBar.hpp"

#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"

namespace paw {

void ProgressBar::addToProgress(int xp) {
    const std::string key = keys::forBreed(keys::currentxp, ReturnInfo::getBreed);
    ReturnInfo::E3saveInt(key, ReturnInfo::E3getInt(key, 0) + xp);
}

} // namespace paw
