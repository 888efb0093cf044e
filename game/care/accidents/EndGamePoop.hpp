#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string_view>

namespace paw::engine {
class Animator;
class BoxCollider2D;
struct Collision2D;
class GameObject;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class SwitchHousesLogic;
class catoJumpAndGhostWall;
class coinAnimateGetCoinsLogic;

// The trash bin of an accident: ten poops thrown in end the clean-up with coins; a friend's
// mischievous gift thrown in is gone for good.
class EndGamePoop : public engine::Component {
public:
    static constexpr int poops = 10;
    static constexpr int coinsReward = 130;
    static constexpr std::string_view objectName = "trashbin";
    static constexpr std::string_view poopGameKey = "poopGame"; // save file
    static constexpr std::string_view pooCleanKey = "pooClean"; // save file
    static constexpr std::string_view dropTag = "poopDrop";
    static constexpr std::string_view petItemTag = "petitem";

    // ---- set in the scene ----
    engine::Ref<coinAnimateGetCoinsLogic> coinAnimateGetCoinsLogicS;
    engine::Ref<SwitchHousesLogic> switchHousesLogic;
    engine::Ref<engine::BoxCollider2D> switchHousesCollider;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<MainButtonsLogic> mainButtonsLogic;
    engine::Ref<platform::AudioSourceComponent> playWinSfx;
    engine::Ref<DogReactsToTalk> dogReactsToTalk;
    std::array<engine::Ref<engine::GameObject>, poops> poop;
    engine::Ref<engine::GameObject> enableTouchCollider;
    engine::Ref<catoJumpAndGhostWall> catoJumpGwallScript;

    // ---- state ----
    // Ordinary poops in the bin this game, one count for every bin.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        int countyPoopy = 0;
    };
    static inline engine::StateField<&PerGame::countyPoopy> countyPoopy;
    bool doOnceAn = false;
    int countTimesUp = 0;
    std::array<engine::Vector3, poops> poopPos{};
    bool saveOncePositionPoopy = false;
    engine::Ref<engine::Animator> trashBinAnim;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

    void startGamePoops();
    void onPoopNaughtyGiftThrow();
    void sayThisOnUp();
    void testStopPoop();
    void sayAfterTime2();
    void sayTHisAfterTime() { sayAfterTime2(); }
    void restartWhineSys();
    void endPoopGame();
    void deActivateAllObjects();
    void delayedEndNaughtyItems();
    void pooTutorialA();
    void pooTutorialB();
    engine::GameObject* getPoopForTutorial() const;

private:
    void startPoopGame();
    void triggerEnd();
    void cancelGuidance();
    void leave();
    bool outdoors() const;
};

} // namespace paw
