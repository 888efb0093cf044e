/*
 * Fills and opens the diary page for the node held in nodeLogic::nodeclicked. The language and
 * breed are read at start, while the node is read on every click, so one page object serves all
 * nodes.
 */
#include "game/memories/DiaryLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/memories/DiaryStrings.hpp"
#include "game/memories/nodeLogic.hpp"
#include "game/rewards/RewardsTutorial.hpp"
#include "game/texts/LanguageChangeClass.hpp"

namespace paw {

// diaryOnClick() uses these five without checking them, so they are declared required here.
void DiaryLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("Diary", Diary);
    needs.need("DayText", DayText);
    needs.need("DiaryText", DiaryText);
    needs.need("DiaryNameTxt", DiaryNameTxt);
    needs.need("diaryStrings", diaryStrings);
}

void DiaryLogic::setStuffOnStart() {
    ReturnInfo* info = ReturnInfo::Instance();
    currentLevel = info ? info->currentLevelGet() : 1;
    getLanguage = info ? info->returnLanguage() : std::string();
    breed = ReturnInfo::getBreed;
}

void DiaryLogic::diaryOnClick() {
    Diary->setActive(true);
    nodeClicked = nodeLogic::nodeclicked;
    // With the title word Day, node 3 gives Day#3.
    dayText = std::string(diaryStrings->diarytitle(getLanguage)) + "#" + std::to_string(nodeClicked);
    diaryText = std::string(diaryStrings->diarycontent(breed, getLanguage, nodeClicked)) + "\n\n" +
                std::string(tipLabel) + diaryStrings->tipsfordiary(getLanguage, nodeClicked, breed);
    DayText->setText(dayText);
    DiaryText->setText(diaryText);
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageChangeClass* texts = info ? info->languagechangeclass.get() : nullptr;
    // texts is set only when info is, so info needs no check here; without texts the name keeps
    // its earlier words.
    if (texts)
        DiaryNameTxt->setText(std::string(texts->diaryOfName(getLanguage)) + "\n" +
                              info->returnBreedNameForBreed(breed));
    // Moves the tutorial from step 79 to 80, and only when it stands at 79.
    if (rewardsTutorial::runningAt({tutorialOpenStep}))
        rewardsTutorial::get()->tutorialPositions(tutorialOpenStep + 1);
}

} // namespace paw
