/*
 * Writes the sign-in request for downloads at start, in the current language; without current
 * texts it writes nothing.
 */
#include "game/texts/widgets/translatePleaseSignIn.hpp"

#include "engine/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translatePleaseSignIn::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(textSetObject, texts.extra->downloadPleaseSignIn(texts.code));
}

} // namespace paw
