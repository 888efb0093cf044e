#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace paw {

// The confirmation's delete button: with a connection and a signed-in player everything saved goes,
// the cloud node first; a removal that fails leaves everything and says so.
class deleteAllData : public engine::Component {
public:
    engine::Ref<engine::Text> resultText; // set in the scene: where a failure is told

    void callDeleteAllDataOnClick();
};

} // namespace paw
