#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"

#include <vector>

namespace paw::engine {
class Collider2D;
class Image;
class Transform;
} // namespace paw::engine

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class MainButtonsLogic;
class RandomEventsLogic;
class SelectItemsLogic;
class SwitchHousesLogic;
class TimerLogicCheckAndSet;
class flowerSelectLogicFert;

// The garden, room 7: builds the planted flowers and the released butterflies when shown, plants
// and releases what the player picks on the shelf, and switches the flower and water-tool move
// modes. It lives on the garden's object, which the room switcher shows and hides.
class GardenLogic : public engine::Component {
public:
    static constexpr std::string_view flowerTemplateName = "FlowerTemplate_NOFF";
    static constexpr std::string_view butterflyTemplateName = "butterfly_NOFF";
    static constexpr int gardenRoom = 7;

    // Flowers may be dragged.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool moveFlower = false;
        bool moveSprinkler = false;
    };
    static inline engine::StateField<&PerGame::moveFlower> moveFlower;
    // True while the player places sprinklers: only then can they be picked up and dragged.
    static inline engine::StateField<&PerGame::moveSprinkler> moveSprinkler;

    // ---- state ----
    bool movieRunning = false;
    bool movieInProgress = false;
    bool movie6Started = false;
    int fertSelected = 0;
    engine::Vector3 screenLimitsTrans;
    engine::Ref<engine::GameObject> newFlower;
    engine::Ref<engine::GameObject> newBut;
    // The tutorial bed: {id, type, x, y, level} and {id, type, x, y}; scene dressing, never saved.
    std::vector<std::vector<float>> createFlowersMovie;
    std::vector<std::vector<float>> createButsMovie;
    engine::Ref<engine::GameObject> catoCar;
    engine::Ref<engine::GameObject> DogSayHolder;

    // ---- set in the scene ----
    engine::Ref<engine::Transform> parentGet;
    engine::Prefab duplicateThis;
    engine::Ref<engine::Transform> parentGetBut;
    engine::Prefab duplicateThisBut;
    engine::Ref<engine::GameObject> sprinkler1, sprinkler2, sprinkler3, sprinkler4;
    engine::Ref<engine::GameObject> showel, netcatch;
    engine::Ref<engine::GameObject> itemSelectorGeneral;
    engine::Ref<SelectItemsLogic> selectItemLogic;
    engine::Ref<engine::GameObject> ribbon;
    engine::Ref<flowerSelectLogicFert> flowerSelectLogicFertyS;
    engine::Ref<engine::Collider2D> edgeColiderFlower, dogColiderFlower;
    engine::Ref<TimerLogicCheckAndSet> timerEnable;
    engine::Ref<MainButtonsLogic> mainBtnLogic;
    engine::Ref<SwitchHousesLogic> switchHouses;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<DogReactsToTalk> dogReactsToTalkS;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<engine::GameObject> selectorUp, selectorDown, minimizeSelector;
    // ---- the tutorial's, set in the scene ----
    engine::Ref<engine::GameObject> handHelper_NOFF;
    engine::Prefab catoCarTemplate;
    engine::Ref<engine::GameObject> coinsBuy, puzzleButton_NOFF, timedTaskBtn, envelopeWorldMsg;
    engine::Ref<engine::Image> imgBonusHolder;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void onDisable() override;

    // ---- the hub's garden buttons ----
    void onFlowerBtnClick();
    void onButBtnClick();
    void onFertBtnClick();
    void onGardenToolsClick();

    // ---- shelf picks ----
    void activateBoughtFlower(int flowerItem);
    void activateBoughtBut(int butBought);
    void onFertClicked(int item);
    void onFertClickCloseSelector();
    void onExtraItemSelect(int item);
    void onCancelGamesCall();
    void hideItemsSel();
    void setSelectorUpDownEnabled(bool enableClick);

    // ---- flowers and their reactions ----
    void onFlowerDown();
    void onFlowerUp();
    void happyReactionFlowerPickup();
    void headReactionFlowerPickupShake();
    bool isMovieRunning() const;
    bool getMovieRunningBool() const { return movieRunning; }
    void checkIfMovieNotDoneSafety();

    // ---- modes ----
    void enableMoveFlowers();
    void disableMoveFlowers();
    void enableAllSprinklersMove();
    void disableAllSprinklersMove();

    // ---- building ----
    void setAllFlowersFromList();
    void setAllButsFromList();
    void enableAllFlowers();
    void enableAllsprinklers();
    void disableAllFlowers();
    void enableAllButs();
    void disableAllButs();
    void buyFlower(int flowerItem);
    void buyBut(int butItem);

    // ---- the garden tutorial (GardenLogicTutorial.cpp) ----
    // The tutorial bed before the first harvest, dressed at every home start until then.
    void createRandomFlowers();
    void showTutorialGarden();
    void movie0();
    void movie1();
    void moveButsMovie();
    void movie2_2();
    void deleteAllMovieFlowers();
    void movie2_1();
    void sayDelay();
    void movie3();
    void delayedLerpToFlowerBtn();
    void movie4();
    void delayedLerpToImageSelector();
    void movie5();
    void movie6();
    void movie7();
    void movieTutorialEnd();
    void showHandAttention();
    void delayedHandAttention();

private:
    void openShelf(int page);
    // The end of the tutorial; one that paid nothing claims no coins.
    void endTutorial(bool harvested);
    void sayMovie(int line);
    void pointHand(engine::GameObject* target, std::string_view trigger);
    // The flower of the first shown copy in the bed, the tutorial's own once the cat has passed.
    engine::GameObject* firstShownFlower();
    void hideFertSelector();
    engine::GameObject& newFlowerCopy(const std::vector<float>& record, float y);
    engine::GameObject& newButterflyCopy(int id, int type, float x, float y);
    void takeScreenLimits();
    void setSprinklersMoveShown(bool shown);
    void setHeldColliders(bool on);
    // Every copy under a holder, the template left out.
    template <class Fn> void forEachCopy(engine::Transform* holder, std::string_view templateName, Fn fn);
};

template <class Fn>
void GardenLogic::forEachCopy(engine::Transform* holder, std::string_view templateName, Fn fn) {
    if (!holder) return;
    for (size_t i = 0; i < holder->childCount(); ++i) {
        engine::Transform* child = holder->getChild(i);
        if (child->gameObject().name() != templateName) fn(*child);
    }
}

} // namespace paw
