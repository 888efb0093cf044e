#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw {

// Coming back to the breed choice while the second breed downloads shows its progress again.
class checkIfDownloading : public engine::Component {
public:
    engine::Ref<engine::GameObject> downloadProgress; // set in the scene
    bool doOnce = false;

    void start() override;
};

} // namespace paw
