/*
 * Puts the same arrow on its text at start, whatever the language.
 */
#include "game/texts/widgets/translateNextPage.hpp"

#include "engine/Text.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateNextPage::start() {
    putText(textSet, "--->");
}

} // namespace paw
