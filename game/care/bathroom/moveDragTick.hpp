#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace paw::engine {
class Collider2D;
class GameObject;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class bathroomLogic;
class btnInstructionPet;

// The magnifying glass of the tick hunt: dragged over the pet until it has found all eight ticks,
// then the tweezers and the basket come in.
class moveDragTick : public engine::Component {
public:
    static constexpr std::string_view tickTag = "Tick";
    static constexpr size_t tickCount = 8;
    static constexpr float helpDelay = 0.5f, outDelay = 1, enableAgainDelay = 1;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool outOfBounds = false;
    };
    static inline engine::StateField<&PerGame::outOfBounds> outOfBounds;

    // ---- set in the scene ----
    engine::Ref<btnInstructionPet> btnInstructionPetS;
    engine::Ref<bathroomLogic> bathroomLogicS;
    std::string audioSfx = "tickFound";
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::GameObject> touchDisable;
    std::array<engine::Ref<engine::GameObject>, tickCount> ticks; // ticks, ticks1 .. ticks7
    engine::Ref<engine::Collider2D> disableColider;
    engine::Ref<engine::GameObject> tickTool, TicksAll, Basket;
    engine::Ref<engine::GameObject> MagnifyGlass; // the glass with the finder trigger, first child

    careToolDrag drag{careTools::magnifier};
    int countfind = 0;
    std::vector<std::string> ticksFound;
    bool doOnlyOnce = false;
    bool startONCE = true;
    bool saveOnceticks = true;
    std::array<engine::Vector3, tickCount> ticksPos{};
    bool savePosOnce = false;
    engine::Vector3 tickToolPosition;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void activateObjectAndPlayAnim();
    void activateTicks();
    void resetTickGame();
    void onSelectedConsumable(bool on);

private:
    void grab();
    void release();
    void foundAll();
    bool allTicksActive() const;
    void setTouchColliders(bool on);
    void enableTickBoxes();
};

} // namespace paw
