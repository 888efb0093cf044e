#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <array>

namespace paw::engine {
class Animator;
class Camera;
class Collider2D;
class Image;
class Transform;
} // namespace paw::engine

namespace paw {

class GardenLogic;
class coinAnimateGetCoinsLogic;
class timerLogic;

// The flower inside a flower copy: dragged while the garden's flower move mode is on, harvested by
// a tap otherwise. A tap or a shovel touch blocks the flower for 2 s.
class floweTouchLogic : public engine::Component {
public:
    static constexpr std::string_view grabTag = "pedastool";
    static constexpr std::string_view bedTag = "Floor";
    static constexpr std::string_view noFlowerTag = "extra6";
    // The soil line in the container.
    static constexpr float soilY = -1;
    static constexpr float blockedSeconds = 2;

    int coinAmount = 1;
    int flowerID = 1;
    int flowerType = 1;
    int lvl = 1;
    bool moveObject = false;
    engine::Ref<engine::Transform> transformMove;
    bool movieDummy = false;
    float ySizeMesh = 0;
    float extraY = 1;
    engine::Ref<engine::Transform> moveTrans; // set in the template
    float xPosStart = 0;
    float yPosStart = 0;
    bool passIsOnFloor = false;
    bool canCollect = true;
    bool canCollectIs = false;
    engine::Ref<engine::Animator> animator;             // set in the template
    engine::Ref<engine::Collider2D> boxColider2D;       // set in the template
    engine::Ref<engine::Image> colorMaterial;           // the flower's "_Color"; set in the template
    engine::Ref<GardenLogic> gardenLogic;               // set in the scene
    engine::Ref<timerLogic> timerLogicS;                // set in the scene
    engine::Ref<coinAnimateGetCoinsLogic> coinsUpdateS; // set in the scene

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;

    void collectCoinsIfCan();
    void collectCoinsNow();
    void collectCoinsShowel();
    void enableBackCol();
    void setNotActiveDummyTouch() { movieDummy = true; }
    std::array<float, 6> getFLowerStats() const;
    void updatePositionForFert();
    void afterFertResetFlowerPos();
    void setCoinGiveAmountAndID(int coinsGive, int flowerIDpass, int flowerTypePass, int lvlPass);

private:
    // Whether the spot under the probe takes a flower; tints the flower to say so.
    bool dropProbe();
    void setColor(bool valid);
    void restartBlock();
    void saveRecord(float x, float y);
};

} // namespace paw
