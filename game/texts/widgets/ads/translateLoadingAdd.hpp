#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// The wait line while an ad loads, on its object's text; with translate2 the line that it may take
// a few seconds.
class translateLoadingAdd : public engine::Component {
public:
    bool translate2 = false;

    void start() override;
};

} // namespace paw
