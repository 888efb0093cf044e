/*
 * Shows Zaru's closing letter in the preferred language. At start it stores that language, looks
 * the letter up in its own table by row name and writes it to the text set in the scene. The same
 * table is given out through textRows.
 */
#include "game/texts/widgets/vehicle/translateZaruMessage.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"translateCatoMessage",
     {},
     {"This adventure is far from over!\n"
      "More levels, more obstacles, more mysterious mysteries await in the near future!\n\n"
      "In the meantime, try to level up your doggo transporter as the next chapter will be very unforgiving "
      "and EPIC!\n"
      "\nYour true friend zaru",
      "Dieses Abenteuer ist noch lange nicht vorbei!\n"
      "Mehr Level, mehr Hindernisse und noch mehr geheimnisvolle Geheimnisse warten schon bald auf dich!\n"
      "\n"
      "Verbessere in der Zwischenzeit deinen Hundetransporter, denn das nächste Kapitel wird gnadenlos und "
      "EPISCH!\n"
      "\nDein wahrer Freund zaru",
      "Cette aventure est loin d’être terminée\u00A0!\n"
      "Plus de niveaux, plus d’obstacles et encore plus de mystères mystérieux t’attendent très "
      "bientôt\u00A0!\n"
      "\n"
      "En attendant, essaie d’améliorer ton transporteur à toutou, car le prochain chapitre sera impitoyable "
      "et ÉPIQUE\u00A0!\n"
      "\nTon ami fidèle zaru",
      "¡Esta aventura está lejos de terminar!\n"
      "¡Más niveles, más obstáculos y más misterios misteriosos te esperan muy pronto!\n\n"
      "Mientras tanto, intenta mejorar tu transportador perruno, ¡porque el próximo capítulo será implacable "
      "y ÉPICO!\n"
      "\nTu verdadero amigo zaru"}},
};

} // namespace

// The span points into the constant table, so it stays valid for the whole run.
std::span<const TextRow> translateZaruMessage::textRows() {
    return rows;
}

void translateZaruMessage::start() {
    getLanguageInfo = preferredLanguage();
    putText(catoMsgTxt, translateCatoMessage(getLanguageInfo));
}

std::string_view translateZaruMessage::translateCatoMessage(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "translateCatoMessage"));
}

} // namespace paw
