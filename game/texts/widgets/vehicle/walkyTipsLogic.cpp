/*
 * Shows one of three tips about the vehicle under a translated heading. At start it reads the
 * preferred language, draws a tip number and fills both texts from the table below: the heading by
 * row name, the tip by row name and line number. The drawn number isn't kept, so a later start may
 * show the same tip again.
 */
#include "game/texts/widgets/vehicle/walkyTipsLogic.hpp"

#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"

namespace paw {

namespace {

constexpr int firstTip = 1;
constexpr int tipsEnd = 4;

// Texts in the order English, German, French, Spanish. The tips share one row name and differ in
// .line, which is what lineIn picks by.
constexpr TextRow rows[] = {
    {"tipsyTranslate", {}, {"Tip:", "Tipp:", "Astuce\u00A0:", "Consejo:"}},
    {"tipyWalkGameGet",
     {.line = 1},
     {"Upgrade your doggo transporter to make it go faster and further!",
      "Verbessere deinen Hundetransporter, damit er schneller und weiter fährt!",
      "Améliore ton transporteur à toutou pour qu’il aille plus vite et plus loin\u00A0!",
      "¡Mejora tu transportador perruno para que vaya más rápido y más lejos!"}},
    {"tipyWalkGameGet",
     {.line = 2},
     {"You can upgrade your doggo transporter, but if you get really stuck maybe it's time to buy a brand "
      "new one!",
      "Du kannst deinen Hundetransporter verbessern, aber wenn du wirklich nicht weiterkommst, ist es "
      "vielleicht Zeit für einen brandneuen!",
      "Tu peux améliorer ton transporteur à toutou, mais si tu es vraiment bloqué, il est peut-être temps "
      "d’en acheter un tout neuf\u00A0!",
      "Puedes mejorar tu transportador perruno, pero si te quedas atascado de verdad, ¡quizá sea hora de "
      "comprar uno nuevo!"}},
    {"tipyWalkGameGet",
     {.line = 3},
     {"Don't hold down the gas button all the time!The GAS button rotates your doggo to the left while the "
      "BRAKE button rotates your doggo to the right!",
      "Halte den Gasknopf nicht die ganze Zeit gedrückt! Der GAS-Knopf kippt deinen Hund nach links, der "
      "BREMS-Knopf kippt ihn nach rechts!",
      "Ne garde pas le bouton d’accélération enfoncé tout le temps\u00A0! Le bouton GAZ fait basculer ton "
      "toutou vers la gauche et le bouton FREIN le fait basculer vers la droite\u00A0!",
      "¡No mantengas presionado el acelerador todo el tiempo! ¡El botón GAS inclina a tu perrito hacia la "
      "izquierda y el botón FRENO lo inclina hacia la derecha!"}},
};

} // namespace

std::span<const TextRow> walkyTipsLogic::textRows() {
    return rows;
}

void walkyTipsLogic::start() {
    defaultLanguage = preferredLanguage();
    const int tip = engine::Random::range(firstTip, tipsEnd);
    putText(tipyTitle, tipsyTranslate(defaultLanguage));
    putText(tipyText, tipyWalkGameGet(defaultLanguage, tip));
}

std::string_view walkyTipsLogic::tipsyTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "tipsyTranslate"));
}

std::string_view walkyTipsLogic::tipyWalkGameGet(std::string_view izberijezikan, int getTipN) const {
    return lineIn(izberijezikan, linesOf(rows, "tipyWalkGameGet"), {.line = getTipN});
}

} // namespace paw
