#pragma once

#include "game/core/behaviours/animation/playback/setAnimatorOff.hpp"

namespace paw {

// The same hook under the name other states use.
class onEndDisableAnimator : public setAnimatorOff {};

} // namespace paw
