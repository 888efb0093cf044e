#pragma once
// The top sees every subsystem.
#include "game/memories/nodeLogic.hpp"
