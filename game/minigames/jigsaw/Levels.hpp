#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

namespace paw {

class Settings;

// The jigsaw menus' picture list: an entry per picture of the store.
class Levels : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<engine::GameObject> ParentPanel;
    // One entry, with a LevelSelect on its root.
    engine::Prefab ObjLevel;
    engine::Ref<engine::GameObject> PanelComplexitis;
    engine::Ref<Settings> settings;

    void start() override;
};

} // namespace paw
