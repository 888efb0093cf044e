#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

class nodeClickySet;

// The close button of a secret window: the map's nodes take no taps while it shows.
class closeButtonWindowsSecrets : public engine::Component {
public:
    engine::Ref<nodeClickySet> clickyScript; // set in the scene

    void onEnable() override;
    void callOnClickCloseEnableNodes();
};

} // namespace paw
