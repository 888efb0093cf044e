#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw::engine {
class Button;
class Toggle;
} // namespace paw::engine

namespace paw {

class LOADING;
class Settings;

// The jigsaw menus' difficulty list: an entry per grid, the back button and the rotation switch.
class Complexities : public engine::Component {
public:
    // ---- set in the scene ----
    // One entry, with a ComplexitySelect on its root.
    engine::Prefab ObjCompl;
    engine::Ref<LOADING> load;
    engine::Ref<engine::Button> Back;
    engine::Ref<engine::Toggle> TrPovorot;
    engine::Ref<Settings> settings;

    void start() override;
};

} // namespace paw
