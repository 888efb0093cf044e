#pragma once

#include "engine/objects/Component.hpp"

namespace paw {

// Leaving the breed choice without a download lets the idle download object go.
class destroyDownloadObjectIfCan : public engine::Component {
public:
    void callOnClickDestroyDownload();
};

} // namespace paw
