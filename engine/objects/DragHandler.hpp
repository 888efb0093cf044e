#pragma once

#include "engine/objects/PointerEvent.hpp"

namespace paw::engine {

// A component that follows a pressed pointer once it has moved past the drag threshold. The
// event system finds it on the pressed object or its nearest ancestor that has one.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

} // namespace paw::engine
