#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "game/care/bathroom/careToolDrag.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
} // namespace paw::engine

namespace paw {

class DogReactsToTalk;
class bathroomLogic;
class catoJumpAndGhostWall;

// The tweezers of the tick hunt: they pick the found ticks one at a time and drop them over the
// basket; the eighth drop ends the hunt.
class moveDragTickTool : public engine::Component {
public:
    static constexpr std::string_view dropTag = "DropTick";
    static constexpr std::string_view doneKey = "tickGameDoneOnce";
    static constexpr int lastTick = 7; // a drop count above it ends the hunt
    static constexpr float basketOutAt = 1, bombAt = 1.6f, jumpAt = 2, touchAt = 3, ticksOffAt = 5;
    static constexpr float handOffsetY = -0.5f, handSpeed = 1;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool outOfBounds = false;
        int countTickDrop = 0;
    };
    static inline engine::StateField<&PerGame::outOfBounds> outOfBounds;
    static inline engine::StateField<&PerGame::countTickDrop> countTickDrop;

    // ---- set in the scene ----
    engine::Ref<engine::SpriteRenderer> basketRenderer;
    engine::Ref<bathroomLogic> bathroomLogicS;
    std::string winSfx = "tickWin", audioPopSfx = "tickPop";
    engine::Ref<engine::GameObject> touchDisable;
    engine::Ref<catoJumpAndGhostWall> catoJumpGwallScript;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    engine::Ref<engine::GameObject> TicksTogether, dropCollider, Bomb, basket;
    engine::Ref<engine::Collider2D> disableColider;

    careToolDrag drag{careTools::tweezers};
    bool gotTick = false;
    engine::Ref<engine::GameObject> currentTick;
    bool setOnce = false;
    float basketX = 0, setTickX = 0;
    bool isTablet = false;
    engine::Vector2 startPosition, endPosition;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void start() override;
    void lateUpdate() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void restartThisObjectStuff();
    void onCanceGameTick() { countTickDrop = 0; }

private:
    void grab();
    void release();
    void pick(engine::GameObject& tick);
    void dropTick();
    void endGame();
};

} // namespace paw
