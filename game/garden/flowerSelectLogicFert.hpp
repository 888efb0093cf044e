#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Image;
class Transform;
} // namespace paw::engine

namespace paw {

class GardenLogic;
class SelectItemsLogic;

// The fertiliser selector: lifts one garden flower in front of the fertiliser's bag, steps through
// the flowers and spends one unit per apply.
class flowerSelectLogicFert : public engine::Component {
public:
    static constexpr std::string_view canApplyIcon = "checkMark";
    static constexpr std::string_view cannotApplyIcon = "icon_close";
    static constexpr std::string_view bagPath = "Garden/";
    // A flower above this level takes no fertiliser; one above the next level down shows it can't.
    static constexpr int maxFertLevel = 11;
    static constexpr float liftDepth = -7;

    int fertilizerIs = 0;
    int numberFlowersInParent = 0;
    int clickIT = 0;
    engine::Ref<engine::Transform> flowerGet;
    engine::Vector3 flowerOriginalPos;
    engine::Vector3 centerPos;
    bool startLerping = false;
    float startTime = 0;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> flowerParent;
    engine::Ref<engine::Transform> centerIS;
    engine::Ref<engine::GameObject> fertBag;
    engine::Ref<engine::Image> imageSetCheckMark;
    engine::Ref<engine::GameObject> showText;
    engine::Ref<engine::GameObject> upgradeSfx;
    engine::Ref<SelectItemsLogic> selectItemsLogic;
    engine::Ref<GardenLogic> gardenLogic;

    void onEnable() override;
    void lateUpdate() override;

    void setFertSelector(int fertItem);
    void setDefaultImgForItem(int item);
    void onClickSelect(int childIndex);
    void onClickUP();
    void onClickDOWN();
    void onClickApply();
    void returnFlowerToOriginalPosition();
    void showUpdateStuff(int level);

private:
    void setIcon(std::string_view sprite);
    // Hides and shows the message again so its entry plays anew.
    void say(std::string message);
};

} // namespace paw
