#pragma once
// The game listens through the recogniser's interface, never its backend.
#include "platform/speech/PocketSphinxRecognizer.hpp"
