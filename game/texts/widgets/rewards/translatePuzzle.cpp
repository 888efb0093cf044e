/*
 * Fills the jigsaw window's labels at start from one language's texts, or leaves them all alone
 * when there are none.
 */
#include "game/texts/widgets/rewards/translatePuzzle.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translatePuzzle::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    // Both references point into the local texts, so they are for use within this call only.
    const LanguageClassExtra& t = *texts.extra;
    const std::string& code = texts.code;
    // One lookup serves all three difficulties; the number picks easy, medium or hard.
    putText(easyText, t.easyNormalHard(code, 1));
    putText(mediumText, t.easyNormalHard(code, 2));
    putText(hardText, t.easyNormalHard(code, 3));
    putText(bravoFinishedAllTxt, t.bravoFinishedAllTxtString(code));
    putText(petDayTxt, t.puzzleGameStringsmayn(code, 1));
    putText(winXpsTxt, t.puzzleGameStringsmayn(code, 2));
    putText(submitYourPetTxt, t.puzzleGameStringsmayn(code, 3));
    putText(instagramFollow, t.instagramFollow(code));
    putText(moreInfoBtnTxt, t.moreInfoBtnOnly(code));
    putText(moreInfoMainTxt, t.mainMoreInfo(code));
}

} // namespace paw
