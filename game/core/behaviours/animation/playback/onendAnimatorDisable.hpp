#pragma once

#include "game/core/behaviours/animation/playback/setAnimatorOff.hpp"

namespace paw {

// The same hook under the name other states use.
class onendAnimatorDisable : public setAnimatorOff {};

} // namespace paw
