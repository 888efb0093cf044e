#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// A button that opens the information video, online or not.
class moreInfoUrlOpen : public engine::Component {
public:
    void onClickOpenUrlInfo();
};

} // namespace paw
