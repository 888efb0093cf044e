/*
 * Prepares the end of the level map and handles the clicks there. On start it reads the breed,
 * level and language, then sets the pet and prize pictures and the background's position. A click
 * on the final node shows the bravo object, and a click on the prize saves a flag and leaves for
 * the breed choice. currentLevel has to be read before the background is placed.
 */
#include "game/memories/nodeLogicNewLevel.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/minigames/BoxChoiceOutLogic.hpp"
#include "game/pet/breed/DogChoiceBreedLogic.hpp"
#include "game/texts/LanguageClassExtra.hpp"

#include <array>
#include <utility>

namespace paw {

// Each of these is used later without a null test, so a new reference used that way belongs in
// this list.
void nodeLogicNewLevel::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("dogPosition", dogPosition);
    needs.need("scenChangeTuk", scenChangeTuk);
    needs.need("Bravo", Bravo);
    needs.need("infoPrize", infoPrize);
    needs.need("infoPrizeText", infoPrizeText);
    needs.need("finalPrize", finalPrize);
    needs.need("backMem", backMem);
    needs.need("choicePopOut", choicePopOut);
    needs.need("lockedNodeText", lockedNodeText);
    needs.need("handShowClick", handShowClick);
}

void nodeLogicNewLevel::start() {
    if (ReturnInfo::getBreed == breeds::borderCollie) dogPosition->setSprite("pbordercolli");
    if (ReturnInfo::getBreed == breeds::shibaInu) dogPosition->setSprite("pshibainu");
    ReturnInfo* info = ReturnInfo::Instance();
    currentLevel = info ? info->currentLevelGet() : 1;
    getLanguage = info ? info->returnLanguage() : std::string();
    // Written to nodeLogic's shared value, not to this class's own field of the same name.
    nodeLogic::nodeclicked = currentLevel;
    lockUnlockNode();
    setPositionOfScroll();
    setfinalPrizePicture();
}

// The rows must stay in falling order, since the first one reached wins: level 17 passes over 18
// and takes the -3 of 16. Below 11 it returns false and leaves x untouched.
bool nodeLogicNewLevel::scrollXAt(int level, float& x) {
    // From the highest level down: the first row the level reaches.
    static constexpr std::array<std::pair<int, float>, 6> kRows{
        {{18, -4.7f}, {16, -3}, {14, -1}, {13, 0}, {12, 2}, {11, 3}}};
    for (const auto& [from, at] : kRows)
        if (level >= from) {
            x = at;
            return true;
        }
    return false;
}

std::string_view nodeLogicNewLevel::finalPrizePictureFor(std::string_view breed) {
    if (breed == breeds::borderCollie) return "pshibainu";
    if (breed == breeds::shibaInu) return "pCassy";
    return "finalprizebramzo";
}

void nodeLogicNewLevel::setPositionOfScroll() {
    float x = 0;
    if (!scrollXAt(currentLevel, x)) return;
    engine::Vector3 at = backMem->localPosition();
    at.x = x;
    backMem->setLocalPosition(at);
}

void nodeLogicNewLevel::setfinalPrizePicture() {
    finalPrize->setSprite(std::string(finalPrizePictureFor(ReturnInfo::getBreed)));
}

void nodeLogicNewLevel::onNodeClick() {
    nodeclicked = NodeNumber;
    if (NodeNumber >= finalLevel) {
        setfinalPrizePicture();
        Bravo->setActive(true);
        return;
    }
    if (auto* box = choicePopOut->getComponent<BoxChoiceOutLogic>()) box->activateOverTime();
}

// Needs exactly level 20, read afresh instead of taken from start(). Clearing isClickable before
// leaving means a second tap cannot start the scene change again.
void nodeLogicNewLevel::OnFinalPrizeClickTuk() {
    ReturnInfo* info = ReturnInfo::Instance();
    const int level = info ? info->currentLevelGet() : currentLevel;
    if (!isClickable || level != finalLevel) return;
    isClickable = false;
    ReturnInfo::E3saveInt(DogChoiceBreedLogic::bramzoGetKey, 1);
    handShowClick->setActive(false);
    scenChangeTuk->goToBreedChoice();
}

void nodeLogicNewLevel::extraDogYouWillGet() {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageClassExtra* extra = info ? info->languageClassExtra.get() : nullptr;
    // Without the texts the window still opens, with whatever text it already had.
    if (extra) infoPrizeText->setText(std::string(extra->workinghardfornewdogs(getLanguage)));
    infoPrize->setActive(true);
}

void nodeLogicNewLevel::NodeLockedDo() {
    lockedNodeText->gameObject().setActive(true);
}

} // namespace paw
