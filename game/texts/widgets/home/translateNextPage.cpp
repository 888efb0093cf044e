/*
 * Writes a fixed arrow at start, with no language lookup.
 */
#include "game/texts/widgets/home/translateNextPage.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

void translateNextPage::start() {
    putText(textSet, "--->");
}

} // namespace paw
