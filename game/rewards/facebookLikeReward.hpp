#pragma once

#include "engine/Component.hpp"

namespace paw {

// The social-page like window's content and button.
// TODO(rewards): not built yet
class facebookLikeReward : public engine::Component {};

} // namespace paw
