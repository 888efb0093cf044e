/*
 * Sets one line at start from one of two texts; playGames is read only then, so it has to be set
 * before.
 */
#include "game/texts/widgets/account/translateExtraInfoInvites.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateExtraInfoInvites::start() {
    const WidgetTexts texts = WidgetTexts::current();
    if (!texts) return;
    putText(textInfoextra, playGames ? texts.extra->extraInfoPlayGames(texts.code)
                                     : texts.extra->extraInfoTwoInvites(texts.code));
}

} // namespace paw
