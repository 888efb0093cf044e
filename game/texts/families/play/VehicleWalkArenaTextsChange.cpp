/*
 * Supplies the vehicle button's caption and the real walk's notices in four languages from one
 * constant table. Each text method looks up its rows by a key equal to its own name and returns a
 * view in the requested language. The walk heading comes in two parts, walkTranslate and
 * walkTranslateEnd, which the caller joins around the minutes.
 */
#include "game/texts/families/play/VehicleWalkArenaTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The texts stand in the order English, German, French, Spanish. The Untranslated flags on the
// last row name German and Spanish, whose mark is the same as the English one; French differs by
// its no-break space and carries no flag.
constexpr TextRow rows[] = {
    {"UpgradeBuyTranslate", {.line = 1}, {"Upgrade", "Verbessern", "Améliorer", "Mejorar"}},
    {"UpgradeBuyTranslate", {.line = 2}, {"Buy", "Kaufen", "Acheter", "Comprar"}},
    {"realWalkTutorial",
     {},
     {"Start moving and earn coins & Xp points!", "Beweg dich und verdiene Münzen & Xp-Punkte!",
      "Bouge et gagne des pièces et des points d’Xp\u00A0!",
      "¡Empieza a moverte y gana monedas y puntos de Xp!"}},
    {"disciplineRunningToiletRealWalk",
     {},
     {"Your pet needs to go to the toilet!", "Dein Haustier muss aufs Klo!",
      "Ton animal doit aller faire ses besoins\u00A0!", "¡Tu mascota necesita ir al baño!"}},
    // A blank, the routine's minutes, the minutes word and walkTranslateEnd follow: the end carries
    // the French no-break space, the start the Spanish opening mark.
    {"walkTranslate", {}, {"Walk", "Lauf", "Marche", "¡Camina"}},
    {"walkTranslateEnd", {}, {"!", "!", "\u00A0!", "!"}, Untranslated::german | Untranslated::spanish},
};

} // namespace

std::span<const TextRow> VehicleWalkArenaTextsChange::textRows() {
    return rows;
}

std::string_view VehicleWalkArenaTextsChange::UpgradeBuyTranslate(std::string_view izberijezikan,
                                                                  int upgradeBuy) const {
    constexpr std::span<const TextRow> captions = linesOf(rows, "UpgradeBuyTranslate");
    // An upgradeBuy of 2 gives "Buy"; 1 matches "Upgrade" directly, and 0 or 3 reach it through
    // the fallback.
    return lineIn(izberijezikan, captions, {.line = upgradeBuy},
                  lineIn(izberijezikan, captions, {.line = 1}));
}

std::string_view VehicleWalkArenaTextsChange::realWalkTutorial(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "realWalkTutorial"));
}

std::string_view
VehicleWalkArenaTextsChange::disciplineRunningToiletRealWalk(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "disciplineRunningToiletRealWalk"));
}

std::string_view VehicleWalkArenaTextsChange::walkTranslate(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "walkTranslate"));
}

// Used without its partner this is a bare exclamation mark. In Spanish the two parts also have to
// appear together, because walkTranslate opens the exclamation that this one closes.
std::string_view VehicleWalkArenaTextsChange::walkTranslateEnd(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "walkTranslateEnd"));
}

} // namespace paw
