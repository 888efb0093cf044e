/*
 * Puts the please-wait line on its own object's Text, choosing it by preferredLanguage() from a
 * table kept here, so it does not depend on WidgetTexts::current().
 */
#include "game/texts/widgets/home/translateLoading.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

#include <string>

namespace paw {

namespace {

// Best fit must not shrink the line below this size.
constexpr int smallestFontSize = 75;

// The texts stand in the order English, German, French, Spanish.
constexpr TextRow rows[] = {
    {"translateLoading", {}, {"Please wait :)", "Bitte warten :)", "Un instant :)", "Espera un momento :)"}},
};

} // namespace

std::span<const TextRow> translateLoading::textRows() {
    return rows;
}

void translateLoading::onEnable() {
    auto* text = getComponent<engine::Text>();
    if (!text) return;
    text->setResizeTextMinSize(smallestFontSize);
    text->setText(std::string(textIn(preferredLanguage(), rowOf(rows, "translateLoading"))));
}

} // namespace paw
