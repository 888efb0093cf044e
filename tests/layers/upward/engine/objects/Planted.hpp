#pragma once
// The engine must not see the game.
#include "game/core/hub/ReturnInfo.hpp"
