/*
 * Supplies the labels of the pet's info, the parts of its diploma and the messages about a fine.
 * The labels and messages are single rows found by name. The diploma text takes a detour: the part
 * and the pet's level are first turned into a line number, which then picks the row, so the
 * wording of the third part grows with the level. The table is constant and shared by all methods,
 * and none depends on an earlier call.
 */
#include "game/texts/families/progress/PetProgressTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The third part of the diploma has a row per band of levels: 31 for levels 1-4 up to 34 for
// 15-19, and 35 for the rest, where the pet has learnt it all.
constexpr int lastPart = 3;
// The start that diplomaLine counts up from, one line per five levels. The rows of the four bands
// must therefore keep consecutive numbers from here on.
constexpr int firstBandLine = 31;
// Reached by level 20 and above, and also by 0 and negative levels, since diplomaLine counts only
// 1 to 19 as banded.
constexpr int topBandLine = 35;

// The blanks mark where a name belongs: the second diploma part ends in one and the third part
// opens with one, which gives "With this diploma, " then the name, then " shows basic knowledge".
// The label for the XP points ends in a blank too, while those for rank and discipline stop at the
// colon, so there the caller provides the gap.
constexpr TextRow rows[] = {
    {"buttoninfo", {}, {"Doggo Info :)", "Hunde-Info :)", "Infos toutou :)", "Info perruna :)"}},
    {"xplevelto",
     {},
     {"Xp to next level", "XP bis zum nächsten Level", "XP jusqu’au niveau suivant",
      "XP para el siguiente nivel"}},
    {"currentxppoints",
     {},
     {"Your pets Xp points: ", "XP-Punkte deines Haustiers: ", "Points XP de ton animal\u00A0: ",
      "Puntos XP de tu mascota: "}},
    {"scoretxt",
     {},
     {"Are you the best pet owner ever?", "Bist du der beste Haustierbesitzer aller Zeiten?",
      "Es-tu le meilleur maître du monde\u00A0?", "¿Eres el mejor dueño de mascota de todos los tiempos?"}},
    {"rankTranslate", {}, {"Rank:", "Rang:", "Rang\u00A0:", "Rango:"}},
    {"diplomaText",
     {.line = 1},
     {" has completed Quibbo course Level 1.", " hat den Quibbo-Kurs Level 1 abgeschlossen.",
      " a terminé le cours Quibbo niveau 1.", " ha completado el curso Quibbo nivel 1."}},
    // German puts the verb before the name, so its sentence opens with a colon.
    {"diplomaText",
     {.line = 2},
     {"With this diploma, ", "Dieses Diplom bestätigt: ", "Avec ce diplôme, ", "Con este diploma, "}},
    {"diplomaText",
     {.line = 31},
     {" shows basic knowledge and understanding of how to take care of a real-life pet.",
      " hat Grundwissen und versteht, wie man sich um ein echtes Haustier kümmert.",
      " montre des connaissances de base et comprend comment s’occuper d’un vrai animal.",
      " demuestra conocimientos básicos y entiende cómo cuidar de una mascota de verdad."}},
    {"diplomaText",
     {.line = 32},
     {" shows Intermediate knowledge and understanding of how to take care of a real-life pet.",
      " hat gutes Wissen und versteht, wie man sich um ein echtes Haustier kümmert.",
      " montre des connaissances intermédiaires et comprend comment s’occuper d’un vrai animal.",
      " demuestra conocimientos intermedios y entiende cómo cuidar de una mascota de verdad."}},
    {"diplomaText",
     {.line = 33},
     {" shows advanced knowledge and understanding of how to take care of a real-life pet",
      " hat fortgeschrittenes Wissen und versteht, wie man sich um ein echtes Haustier kümmert",
      " montre des connaissances avancées et comprend comment s’occuper d’un vrai animal",
      " demuestra conocimientos avanzados y entiende cómo cuidar de una mascota de verdad"}},
    {"diplomaText",
     {.line = 34},
     {" has all the needed knowledge and is almost ready to adopt a real-life pet!",
      " hat das ganze nötige Wissen und ist fast bereit, ein echtes Haustier zu adoptieren!",
      " a toutes les connaissances nécessaires et est presque prêt à adopter un vrai animal\u00A0!",
      " tiene todos los conocimientos necesarios y está casi listo para adoptar una mascota de verdad."}},
    {"diplomaText",
     {.line = 35},
     {" has shown enough care, knowledge, and love to take care of a real-life pet :)",
      " hat genug Fürsorge, Wissen und Liebe gezeigt, um sich um ein echtes Haustier zu kümmern :)",
      " a montré assez d’attention, de connaissances et d’amour pour s’occuper d’un vrai animal :)",
      " ha demostrado suficiente cariño, conocimiento y amor para cuidar de una mascota de verdad :)"}},
    {"disciplineTranslate", {}, {"Discipline:", "Disziplin:", "Discipline\u00A0:", "Disciplina:"}},
    // The French text is the game's own; Spanish had been given the French one too.
    {"shelterInfo",
     {},
     {"You received a fine from the local pet shelter for neglecting your pet!",
      "Du hast vom Tierheim in deiner Nähe eine Strafe bekommen, weil du dein Haustier vernachlässigt hast!",
      "Tu as reçu une amende du refuge pour animaux de ton quartier pour avoir négligé ton animal\u00A0!",
      "¡Has recibido una multa del refugio de animales de tu zona por descuidar a tu mascota!"}},
    {"shelterInfoPayOrThis",
     {},
     {"Pay the fine to restore your pet's level!",
      "Bezahle die Strafe, um das Level deines Haustiers wiederherzustellen!",
      "Paie l’amende pour rétablir le niveau de ton animal\u00A0!",
      "¡Paga la multa para recuperar el nivel de tu mascota!"}},
    {"watchAnAdd", {}, {"Watch an Add?", "Werbung ansehen?", "Regarder une pub\u00A0?", "¿Ver un anuncio?"}},
};

// Maps a part of the diploma and a level to a row number, keeping the band arithmetic out of the
// lookup itself.
constexpr int diplomaLine(int pos, int level) {
    // The first two parts read the same at any level, so their number is the row number and the
    // level is ignored.
    if (pos == 1 || pos == 2) return pos;
    // Stops unknown parts before the level is looked at. Without it a part such as 0 or 4 would be
    // given the text of the third part, and 31, though the number of a row, is no valid part
    // either.
    if (pos != lastPart) return TextPick::noLine;
    return level >= 1 && level <= 19 ? firstBandLine + level / 5 : topBandLine;
}

} // namespace

// The diploma rows come out under their table numbers, 1, 2 and 31 to 35, and not under the parts
// that diplomaText takes.
std::span<const TextRow> PetProgressTextsExtra::textRows() {
    return rows;
}

std::string_view PetProgressTextsExtra::buttoninfo(std::string_view language) const {
    return textIn(language, rowOf(rows, "buttoninfo"));
}

std::string_view PetProgressTextsExtra::xplevelto(std::string_view language) const {
    return textIn(language, rowOf(rows, "xplevelto"));
}

// Ends in a blank in each language, so the points can follow at once.
std::string_view PetProgressTextsExtra::currentxppoints(std::string_view language) const {
    return textIn(language, rowOf(rows, "currentxppoints"));
}

std::string_view PetProgressTextsExtra::scoretxt(std::string_view language) const {
    return textIn(language, rowOf(rows, "scoretxt"));
}

// Ends with the colon and no blank, so a value appended directly would touch it.
std::string_view PetProgressTextsExtra::rankTranslate(std::string_view language) const {
    return textIn(language, rowOf(rows, "rankTranslate"));
}

// Takes a part from 1 to 3, and the level counts only for part 3. Part 3 at level 12 gives the
// sentence about advanced knowledge, as 31 + 12 / 5 is 33.
std::string_view PetProgressTextsExtra::diplomaText(std::string_view language, int pos, int level) const {
    // No fallback is passed: an unknown part arrives as noLine, fits none of the diploma rows and
    // gives an empty text.
    return lineIn(language, linesOf(rows, "diplomaText"), {.line = diplomaLine(pos, level)});
}

std::string_view PetProgressTextsExtra::disciplineTranslate(std::string_view language) const {
    return textIn(language, rowOf(rows, "disciplineTranslate"));
}

// States the reason for the fine only; what paying it does is a separate message in
// shelterInfoPayOrThis.
std::string_view PetProgressTextsExtra::shelterInfo(std::string_view language) const {
    return textIn(language, rowOf(rows, "shelterInfo"));
}

std::string_view PetProgressTextsExtra::shelterInfoPayOrThis(std::string_view language) const {
    return textIn(language, rowOf(rows, "shelterInfoPayOrThis"));
}

// A complete question with its own question mark, found by name like the other labels.
std::string_view PetProgressTextsExtra::watchAnAdd(std::string_view language) const {
    return textIn(language, rowOf(rows, "watchAnAdd"));
}

} // namespace paw
