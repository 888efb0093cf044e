/*
 * Shows the cat's letter at start in the preferred language. The letter is held in a table here,
 * so WidgetTexts::current() is not needed. start keeps the language code in getLanguageInfo, and
 * translateCatoMessage finds the text for it.
 */
#include "game/texts/widgets/vehicle/translateMessageCato.hpp"

#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

constexpr TextRow rows[] = {
    {"translateCatoMessage",
     {},
     {"Yes! This is your arch-nemesis NEIGHBOURS CAT!\nIf you are reading this I am quite impressed!\n"
      "You have come far not bad for a spoiled house pet!\n\n"
      "A long road awaits ahead and guess what?\nI'll be there to make things harder for you!\n"
      "I'm a wild cat, I scratch first and ask later,\nI hiss and then I p...You get the point.\n\n"
      "You'll be seeing me more often in the path ahead of you so you better be ready!\n"
      "A very NOT kind reminder, signed",
      "Ja! Hier schreibt dein Erzfeind, die KATZE VON NEBENAN!\n"
      "Wenn du das liest, bin ich ziemlich beeindruckt!\n"
      "Du bist weit gekommen, nicht schlecht für ein verwöhntes Haustier!\n\n"
      "Ein langer Weg liegt vor dir, und weißt du was?\nIch werde da sein und ihn dir schwer machen!\n"
      "Ich bin eine wilde Katze, ich kratze zuerst und frage später,\n"
      "ich fauche und dann p...Du weißt schon.\n\n"
      "Du wirst mich auf deinem Weg noch öfter sehen, also sei lieber bereit!\n"
      "Eine ganz und gar NICHT freundliche Erinnerung, gezeichnet",
      "Oui\u00A0! C’est moi, ton ennemi juré, le CHAT DES VOISINS\u00A0!\n"
      "Si tu lis ceci, je suis plutôt impressionné\u00A0!\n"
      "Tu es allé loin, pas mal pour un animal de compagnie pourri gâté\u00A0!\n\n"
      "Une longue route t’attend et devine quoi\u00A0?\nJe serai là pour te compliquer la vie\u00A0!\n"
      "Je suis un chat sauvage, je griffe d’abord et je pose les questions après,\n"
      "je crache et puis je fais p...Tu vois le genre.\n\n"
      "Tu vas me croiser de plus en plus souvent sur ton chemin, alors tu ferais mieux d’être prêt\u00A0!\n"
      "Un rappel PAS DU TOUT aimable, signé",
      "¡Sí! ¡Soy tu archienemigo, el GATO DE LOS VECINOS!\n"
      "Si estás leyendo esto, estoy bastante impresionado.\n"
      "¡Has llegado lejos, nada mal para una mascota mimada!\n\n"
      "Te espera un largo camino y ¿adivina qué?\n¡Estaré allí para ponértelo más difícil!\n"
      "Soy un gato salvaje, primero araño y luego pregunto,\nbufo y luego hago p...Ya me entiendes.\n"
      "\nMe verás cada vez más a menudo en tu camino, ¡así que más te vale estar preparado!\n"
      "Un recordatorio NADA amable, firmado"}},
};

} // namespace

// The span refers to the static table, so it stays valid after the call.
std::span<const TextRow> translateMessageCato::textRows() {
    return rows;
}

void translateMessageCato::start() {
    getLanguageInfo = preferredLanguage();
    putText(catoMsgTxt, translateCatoMessage(getLanguageInfo));
}

// Uses the code it is given, not getLanguageInfo, so asking for another language leaves the
// component unchanged. The key must match the row's name in the table above.
std::string_view translateMessageCato::translateCatoMessage(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "translateCatoMessage"));
}

} // namespace paw
