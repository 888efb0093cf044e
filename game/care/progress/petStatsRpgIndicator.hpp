#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <string>

namespace paw {

// Shows a gain of 0.5 in one character stat as a badge and adds it.
class petStatsRpgIndicator : public engine::Component {
public:
    static constexpr float gain = 0.5f;
    static constexpr float badgeStep = 265;

    // ---- set in the scene ----
    engine::Prefab StatRpgFab; // first child: the icon; its first child: the text
    engine::Ref<engine::GameObject> canvasRpgStatsGlobal_NOFF;

    void rpgStatShowAndSave(int statID, float delayA);
    // The icon of a stat id 1..5, none for another id.
    static std::string statIcon(int statID);

private:
    void showAndSave(int statID);
};

} // namespace paw
