#pragma once

#include "engine/objects/Component.hpp"
#include "game/texts/LanguageClassExtraFamilies.hpp"

namespace paw {

// The text table of the screen texts: captions, windows and notices, item and shop names, social,
// consent, guide and notification texts, jokes and part of the pet's lines. It has no state, so
// every copy gives the same texts; the hub's object carries the shared one.
class LanguageClassExtra : public engine::Component, public LanguageClassExtraFamilies {};

} // namespace paw
