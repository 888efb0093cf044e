#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
}

namespace paw {

class DogPlayLogic;
class FleaLogic;
class MainButtonsLogic;
class SelectItemsLogic;
class flyLogicTogether;
class moveDragTick;
class moveDragTickTool;
class moveSponge;
class moveTooth;
class statsLogic;

// The bathroom's hub: starts the shower, the tooth brushing, the flea spray and the tick hunt,
// hands the tool picked on the shelf to its game and applies the gains when a game ends.
class bathroomLogic : public engine::Component {
public:
    static constexpr int spongeKind = 4, toothKind = 5, magnifierKind = 6, sprayKind = 7;
    static constexpr int firstSponge = 200, firstSpray = 180, firstMagnifier = 140;
    static constexpr float shelfDelay = 0.5f, toothShelfDelay = 1.5f;
    static constexpr float showerHandDelay = 0.9f, toothHandDelay = 1.9f, fleaTickHandDelay = 0.8f;
    // Up to this level the hand points at the shelf.
    static constexpr int handLevel = 2;
    static constexpr std::string_view shelfName = "Items_General_NOFF";
    static constexpr float handOffsetX = 0.55f, handOffsetY = -0.45f;

    // ---- set in the scene ----
    engine::Ref<flyLogicTogether> flyLogicS;
    engine::Ref<statsLogic> statsLogicS;
    engine::Ref<SelectItemsLogic> selectItemsLogic;
    engine::Ref<DogPlayLogic> dogPlayLogic;
    engine::Ref<MainButtonsLogic> mainBtnsLogic;
    engine::Ref<FleaLogic> fleaLogic;
    engine::Ref<moveDragTick> moveDragTickS;
    engine::Ref<moveDragTickTool> moveDragTickToolS;
    engine::Ref<moveTooth> moveToothS;
    engine::Ref<moveSponge> moveSpongeS;
    engine::Ref<engine::GameObject> sprayCan, magnifyGlass, ToothBrush, Sponge;

    int itemSet = 0;
    int lastItemSaved = 0;

    void onShowerBtnClicked();
    void onShowerBtnRandomClicked();
    void onToothClicked();
    void onFleaBtnClicked();
    void onFleaBtnClickedFromWhine();
    void onTickBtnClicked();

    void setItemColorAndStuff(int item);
    void showSelector();
    void hideSelector();
    void hideSelectorNow();
    void onEndGameSetStast();
    void cancelAllInvokeForReal();
    void delayedShowClickOnItems();
    void onItemSelectorSelectItemClick() {}
    void requiredReferences(engine::RequiredReferences& needs) const override;

private:
    void prepare(int kind, int firstItem);
    void startShower();
    void startFleas();
    void scheduleShelf(float shelfAfter, float handAfter);
    void clickAction();
};

} // namespace paw
