/*
 * Fills the three texts of the sign-in window once, at start, from the hub's extra table. A
 * language change after that isn't picked up here.
 */
#include "game/texts/widgets/account/translateAwesomeSignIn.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateAwesomeSignIn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(titleTxt, texts.extra->translateAwesome(texts.code));
    putText(mainTxt, texts.extra->translateSignInForExtraFeatures(texts.code));
    putText(unlockSignInTxt, texts.extra->unlockSignInFeatures(texts.code));
}

} // namespace paw
