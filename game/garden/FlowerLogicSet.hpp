#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>

namespace paw::engine {
class Image;
class Transform;
} // namespace paw::engine

namespace paw {

class floweTouchLogic;

// The root of a flower copy: turns a flower record into the flower's look, size and coin value.
class FlowerLogicSet : public engine::Component {
public:
    // Where a flower's look is loaded from: "Garden/" + its material name.
    static constexpr std::string_view materialPath = "Garden/";

    // ---- set in the template ----
    engine::Ref<engine::GameObject> flower;
    engine::Ref<floweTouchLogic> floweTouchLogicS;
    engine::Ref<engine::GameObject> imgMove;
    engine::Ref<engine::Image> meshRenderer;
    engine::Ref<engine::Transform> parentSet;
    engine::Ref<engine::Transform> thisTransform;

    void setFlowerStuff(const std::string& materialName, float flowerID, float flowerType, float xPos,
                        float yPos, float lvl);
    // Right after fertilising: the new level's size and bursts, until the garden is built again.
    void updateFlowerNow(int flowerID, int flowerType, int lvl);
    void enableImgMove();
    void disableImgMove();

    // Coin bursts of a harvest at a level, with the base of one burst per level 1 flower.
    static int burstsForLevel(int lvl, int base);
    static int burstsAfterFertiliser(int lvl);
    static float containerScale(int lvl);
};

} // namespace paw
