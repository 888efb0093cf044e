/*
 * Declares the component that closes the daily checklist, with the scene objects it animates and
 * switches off.
 */
#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Button;
class GameObject;
} // namespace paw::engine

namespace paw {

class translateAcitivtesList;

// How the daily checklist closes.
class ActivitesAway : public engine::Component {
public:
    // Seconds from the exit triggers until disableAll() switches the canvas off.
    static constexpr float disableDelay = 1.5f;
    // Seconds between the click sound and the slide sound.
    static constexpr float sfxDelay = 0.1f;

    // Set in the scene.
    engine::Ref<engine::GameObject> line1, line2, line3, line4, line5, line6;
    engine::Ref<engine::GameObject> Title, pen, CanvasEnable;
    engine::Ref<engine::Button> Activitesbutton;
    engine::Ref<translateAcitivtesList> translateAcitivtesListS;
    engine::Ref<engine::GameObject> trophy_getXpOnClick_NOFF, DayShow_NOFF, HandTutorialOld;

    void AwayWeGo();
    void awayWeGoExtra();
    void hideLines();
    void delayedSfx();
    void disableAll();
    void puzzleHide();

private:
    // Gathers the six references so one loop can reach them; entries are null where none is set.
    std::array<engine::GameObject*, 6> lines() const;
};

} // namespace paw
