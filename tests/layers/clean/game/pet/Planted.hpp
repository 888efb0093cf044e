#pragma once
// Down a layer and along a table edge.
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/DogReactsToTalk.hpp"
