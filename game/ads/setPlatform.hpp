#pragma once

#include "engine/Component.hpp"

namespace paw {

// The platform's review request.
class setPlatform : public engine::Component {
public:
    // TODO(ads): not built yet
    void inAppReviewAndroid() {}
};

} // namespace paw
