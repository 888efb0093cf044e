/*
 * Writes the sign-in warning at start in the language of the moment, or nothing without current
 * texts.
 */
#include "game/texts/widgets/translateWarningSignIn.hpp"

#include "engine/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateWarningSignIn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(translateText, texts.extra->translateWarningSignIn(texts.code));
}

} // namespace paw
