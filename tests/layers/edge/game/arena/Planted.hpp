#pragma once
// The arena has no business with the memories.
#include "game/memories/nodeLogic.hpp"
