#pragma once

#include <optional>

namespace paw::platform {

// The screen's shape for the engine's orientation flag: landscape as the display was found,
// portrait as the phone shape that fits its height (405 x 720 on a 720-high screen). AutoRotation
// turns to landscape where a landscape is allowed, as a desktop lies on its side.
class OrientationShape {
public:
    struct Size {
        int width = 0, height = 0;
        bool operator==(const Size&) const = default;
    };

    // The portrait width to a height: a 9:16 phone.
    static int portraitWidth(int height);

    // The size to give the screen when the flag turned since the last call, else none. Landscape
    // comes back at the size the screen had when it turned to portrait.
    std::optional<Size> follow();

private:
    bool portrait_ = false;
    Size landscape_;
};

} // namespace paw::platform
