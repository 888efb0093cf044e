#pragma once

#include <string_view>

namespace paw {

// What a wheel sensor notes of a contact: the floor and a bridge ("SPIRAL") both carry the wheel.
inline void noteWheelContact(std::string_view tag, bool begins, bool& onFloor, bool& onBridge) {
    if (tag == "Floor") {
        onFloor = begins;
        if (begins) onBridge = false;
    } else if (tag == "SPIRAL") {
        if (begins) onFloor = true;
        onBridge = begins;
    }
}

} // namespace paw
