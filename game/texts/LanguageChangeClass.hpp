#pragma once

#include "engine/objects/Component.hpp"
#include "game/texts/LanguageChangeClassFamilies.hpp"

namespace paw {

// The text table of the pet's lines per breed, the minigame, achievement and daily-activity texts,
// the speech keywords and the voice-settings labels. It has no state, so every copy gives the same
// texts; the hub's object carries the shared one.
class LanguageChangeClass : public engine::Component, public LanguageChangeClassFamilies {};

} // namespace paw
