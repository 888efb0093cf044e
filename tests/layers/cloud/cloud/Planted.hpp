#pragma once
// The cloud core is served without the engine.
#include "engine/objects/World.hpp"
