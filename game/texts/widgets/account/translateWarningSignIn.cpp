/*
 * Puts the sign-in warning into its text once, at start, in the language then in force.
 */
#include "game/texts/widgets/account/translateWarningSignIn.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateWarningSignIn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(translateText, texts.extra->translateWarningSignIn(texts.code));
}

} // namespace paw
