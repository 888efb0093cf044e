/*
 * Writes the trouble notice once at start, in the language the hub reports at that moment.
 */
#include "game/texts/widgets/account/translateSmthngWrong.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateSmthngWrong::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(textToSetObject, texts.extra->somethingWentWrong(texts.code));
}

} // namespace paw
