/*
 * Tints the background from a preset number, restoring the saved one whenever the component is
 * enabled.
 */
#include "game/pet/changelCollor.hpp"

#include "engine/objects/SpriteRenderer.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <array>

namespace paw {

namespace {
// Presets 2-6 in 0-255; the first is white.
constexpr std::array<std::array<float, 3>, 5> kPresets{{
    {116, 185, 255},
    {250, 177, 160},
    {255, 234, 167},
    {99, 110, 114},
    {223, 230, 233},
}};
} // namespace

void changelCollor::onEnable() {
    // With nothing saved the number is 1, white. The restored number takes the same path as a new
    // choice, so it is also written back.
    onSliderChangeCollor(device::preferences().getInt(Pcolor, 1));
}

void changelCollor::onSliderChangeCollor(int i) {
    if (spriteBackground && i == 1) spriteBackground->setColor({1, 1, 1, 1});
    if (spriteBackground && i >= 2 && i <= 6) {
        // Preset 2 is entry 0: its red 116 over 255 becomes about 0.455.
        const auto& p = kPresets[static_cast<size_t>(i - 2)];
        spriteBackground->setColor({p[0] / divide, p[1] / divide, p[2] / divide, 1});
    }
    auto& prefs = device::preferences();
    prefs.setInt(Pcolor, i);
    prefs.save();
}

} // namespace paw
