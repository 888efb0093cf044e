#pragma once

#include "engine/Component.hpp"

namespace paw {

// The text table of the screen texts; the hub's object carries it.
// TODO(texts): not built yet
class LanguageClassExtra : public engine::Component {};

} // namespace paw
