#pragma once

#include "engine/Component.hpp"

namespace paw {

// The text table of the pet's lines and the minigame texts; the hub's object carries it.
// TODO(texts): not built yet
class LanguageChangeClass : public engine::Component {};

} // namespace paw
