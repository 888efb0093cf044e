#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// Texts of the small windows that the text widgets fill: sign-in and invite notes, the puzzle
// window, ad notices, the secret purchase, rewards and the adventure titles, as LanguageClassExtra
// holds them. A number outside a getter's set gives an empty text.
class WindowTextsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view thisItemIslockedMatchy(std::string_view izberijezikan) const;
    std::string_view extraInfoTwoInvites(std::string_view izberijezikan) const;
    std::string_view extraInfoPlayGames(std::string_view izberijezikan) const;
    // 1 easy, 2 normal, 3 hard.
    std::string_view easyNormalHard(std::string_view izberijezikan, int mode) const;
    // 1 the game's name, 2 the invitation, 3 how to take part in the pet of the day.
    std::string_view puzzleGameStringsmayn(std::string_view izberijezikan, int position) const;
    std::string_view instagramFollow(std::string_view izberijezikan) const;
    std::string_view moreInfoBtnOnly(std::string_view izberijezikan) const;
    std::string_view mainMoreInfo(std::string_view izberijezikan) const;
    std::string_view bravoFinishedAllTxtString(std::string_view izberijezikan) const;
    std::string_view upgradeYouCan(std::string_view izberijezikan) const;
    std::string_view signInCoins(std::string_view izberijezikan) const;
    std::string_view tutorialTranslateWalk(std::string_view izberijezikan) const;
    std::string_view downloadPleaseSignIn(std::string_view izberijezikan) const;
    std::string_view unlockSignInFeatures(std::string_view izberijezikan) const;
    std::string_view translateSignInForExtraFeatures(std::string_view izberijezikan) const;
    std::string_view translateAwesome(std::string_view izberijezikan) const;
    std::string_view translateWarningSignIn(std::string_view izberijezikan) const;
    std::string_view watchAddTillEnd(std::string_view izberijezikan) const;
    std::string_view pleasewaitaddsloading(std::string_view izberijezikan) const;
    std::string_view thisCanTakeAFewSeconds(std::string_view izberijezikan) const;
    std::string_view sorrynoaddstryagainlater(std::string_view izberijezikan) const;
    std::string_view coinsDoYouWantSecret(std::string_view izberjezikan) const;
    std::string_view unlockSecretTextMain(std::string_view izberjezikan) const;
    // 1 an extra life, 2 extra moves.
    std::string_view youGotItemsTranslate(std::string_view izberijezikan, int items) const;
    std::string_view adventuresTranslate(std::string_view izberijezikan) const;
    std::string_view levelTranslate(std::string_view izberijezikan) const;
};

} // namespace paw
