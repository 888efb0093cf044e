/*
 * Sets the sign-in request once at start; without a hub the text from the scene stays.
 */
#include "game/texts/widgets/account/translatePleaseSignIn.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translatePleaseSignIn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(textSetObject, texts.extra->downloadPleaseSignIn(texts.code));
}

} // namespace paw
