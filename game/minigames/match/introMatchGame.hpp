#pragma once

#include "engine/math/Math.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <vector>

namespace paw::engine {
class Canvas;
class Graphic;
} // namespace paw::engine

namespace paw {

class textInfoShow;
class ZaruTalksMatchy;

// The first visit's show: Zaru flies up the map with the camera, the three prizes pop out, and back
// down at the first level the pointing hand shows where to start. Each wait counts from the end of
// the one before.
class introMatchGame : public engine::Component {
public:
    static constexpr float firstStep = 0.5f;
    static constexpr float flight = 3.5f, flightBack = 2.5f;
    static constexpr float firstStop = 9.5f, secondStop = 10, landing = 2, handMove = 1, ending = 1;
    static constexpr float zaruX = -4.1f, zaruDrop = -1.5f;
    static constexpr float firstHeight = 87.5f, secondHeight = 198.5f;

    // ---- set in the scene ----
    engine::Prefab handTut;
    engine::Ref<engine::Canvas> CanvasSet;
    engine::Ref<engine::GameObject> prizeA, prizeB, prizeC;
    engine::Ref<engine::GameObject> MagicPoofSfx;
    engine::Ref<textInfoShow> textInfoShowS;

    void start() override;

private:
    void flyUp(float height, int pose, float stop, void (introMatchGame::*next)());
    void step1();
    void step2();
    void step3();
    void step4();
    void pose(int number);
    void prizesStep(int number);
    void say(int line);
    void blockMap(bool on);
    void body(std::string_view trigger);
    void moveTo(engine::GameObject* object, engine::Vector3 to, float yOffset, float time, bool local);

    engine::Ref<engine::GameObject> mapCanvas, sceneCanvas, camera, zaru;
    engine::Vector3 zaruStart;
    // What the blocked canvases had as press targets, given back as they were.
    std::vector<engine::Ref<engine::Graphic>> blockedTargets_;
};

} // namespace paw
