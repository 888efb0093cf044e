#pragma once

#include "engine/Component.hpp"

namespace paw {

// The terms window of the start; accepting stores "terms" and hands over to the splash.
// TODO(ads): not built yet
class TermsLogic : public engine::Component {};

} // namespace paw
