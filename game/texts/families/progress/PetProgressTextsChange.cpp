/*
 * Supplies the texts around a pet's progress: naming and adopting it, the levels to the next one,
 * its feelings at a level and the daily rewards. Single messages are rows found by name alone; the
 * others are numbered lines within a named group. Several lines are only parts of a sentence,
 * which the caller joins around a name or a number. The methods differ in what they do with an
 * unknown number: one gives a fixed word, one first maps the level to a line that exists, and one
 * returns an empty text.
 */
#include "game/texts/families/progress/PetProgressTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The fallback of levelsaway. It is one constant for all languages and therefore has no row in the
// table.
constexpr std::string_view anyOtherAction = "OK";
// Serves both as the number of a row and as the upper bound in levelLine. Raising it needs rows
// for the levels in between, or those levels would find no line.
constexpr int lovesForever = 20;
// Zero is free for this line because the feelings tied to a level start at 1.
constexpr int excited = 0;

constexpr TextRow rows[] = {
    {"translatenamepet",
     {},
     {"Please, name your pet!", "Bitte gib deinem Haustier einen Namen!",
      "Donne un nom à ton animal, s’il te plaît\u00A0!", "¡Por favor, ponle un nombre a tu mascota!"}},
    {"yournewdogbravo",
     {},
     {"Congratulations!\nYou adopted a new pet: ",
      "Herzlichen Glückwunsch!\nDu hast ein neues Haustier adoptiert: ",
      "Félicitations\u00A0!\nTu as adopté un nouvel animal\u00A0: ",
      "¡Felicidades!\nAdoptaste una nueva mascota: "}},
    {"unlockedNewPet",
     {},
     {"Bravo!\nYou have unlocked a new pet!", "Bravo!\nDu hast ein neues Haustier freigeschaltet!",
      "Bravo\u00A0!\nTu as débloqué un nouvel animal\u00A0!",
      "¡Bravo!\n¡Has desbloqueado una nueva mascota!"}},
    // 1, a blank, the number and 2 make one sentence.
    {"levelsaway", {.line = 1}, {"You are", "Du bist noch", "Tu es à", "¡Estás a"}},
    {"levelsaway",
     {.line = 2},
     {" levels away from adopting a new pet!", " Level davon entfernt, ein neues Haustier zu adoptieren!",
      " niveaux d’adopter un nouvel animal\u00A0!", " niveles de adoptar una nueva mascota!"}},
    {"levelsaway",
     {.line = 3},
     {"Finishing daily activities and playing games are the best way to get there faster!",
      "Tägliche Aufgaben erledigen und Spiele spielen ist der beste Weg, um schneller ans Ziel zu kommen!",
      "Terminer les activités du jour et jouer à des jeux, c’est le meilleur moyen d’y arriver plus "
      "vite\u00A0!",
      "¡Completar las actividades diarias y jugar es la mejor manera de llegar antes!"}},
    {"levelsaway",
     {.line = 4},
     {"Get your Shiba Inu to Level 20 to unlock your next pet!",
      "Bring deinen Shiba Inu auf Level 20, um dein nächstes Haustier freizuschalten!",
      "Amène ton Shiba Inu au niveau 20 pour débloquer ton prochain animal\u00A0!",
      "¡Lleva a tu Shiba Inu al nivel 20 para desbloquear tu próxima mascota!"}},
    // After the pet's name; a Spanish exclamation could not open behind it, so those lines do without.
    {"infosettext",
     {.line = 1},
     {"needs more attention!", "braucht mehr Aufmerksamkeit!", "a besoin de plus d’attention\u00A0!",
      "necesita más atención"}},
    {"infosettext", {.line = 2}, {"likes you :)", "mag dich :)", "t’aime bien :)", "te tiene cariño :)"}},
    {"infosettext", {.line = 3}, {"enjoys you", "hat Spaß mit dir", "s’amuse avec toi", "disfruta contigo"}},
    {"infosettext", {.line = 4}, {"appreciates you", "schätzt dich", "t’apprécie", "te aprecia"}},
    {"infosettext",
     {.line = 5},
     {"cares for you", "sorgt sich um dich", "tient à toi", "se preocupa por ti"}},
    {"infosettext", {.line = 6}, {"respects you", "respektiert dich", "te respecte", "te respeta"}},
    {"infosettext", {.line = 7}, {"is devoted to you", "ist dir treu ergeben", "t’est dévoué", "te es fiel"}},
    {"infosettext", {.line = 8}, {"adores you", "betet dich an", "t’adore", "te adora"}},
    {"infosettext", {.line = 9}, {"admires you", "bewundert dich", "t’admire", "te admira"}},
    {"infosettext",
     {.line = 10},
     {"admires you a lot!", "bewundert dich sehr!", "t’admire beaucoup\u00A0!", "te admira muchísimo"}},
    {"infosettext", {.line = 11}, {"loves you", "liebt dich", "t’aime", "te quiere"}},
    {"infosettext",
     {.line = 12},
     {"loves you a lot!", "liebt dich sehr!", "t’aime beaucoup\u00A0!", "te quiere muchísimo"}},
    {"infosettext",
     {.line = 13},
     {"thinks #13 brings luck", "glaubt, dass die #13 Glück bringt", "pense que le #13 porte bonheur",
      "cree que el #13 trae suerte"}},
    {"infosettext",
     {.line = 14},
     {"can't live without you", "kann nicht ohne dich leben", "ne peut pas vivre sans toi",
      "no puede vivir sin ti"}},
    {"infosettext",
     {.line = 15},
     {"is a happy dog!", "ist ein glücklicher Hund!", "est un chien heureux\u00A0!", "es un perro feliz"}},
    {"infosettext",
     {.line = 16},
     {"is the happiest dog!", "ist der glücklichste Hund!", "est le chien le plus heureux\u00A0!",
      "es el perro más feliz"}},
    {"infosettext",
     {.line = 17},
     {"thinks the best of you", "hält große Stücke auf dich", "pense le plus grand bien de toi",
      "piensa lo mejor de ti"}},
    {"infosettext", {.line = 18}, {"idolizes you", "vergöttert dich", "t’idolâtre", "te idolatra"}},
    {"infosettext",
     {.line = 19},
     {"- Woof! Woof! Almost there!-", "- Wuff! Wuff! Fast geschafft!-",
      "- Ouaf\u00A0! Ouaf\u00A0! Presque arrivé\u00A0!-", "- ¡Guau! ¡Guau! ¡Ya casi!-"}},
    {"infosettext",
     {.line = lovesForever},
     {"loves you forever (^-^)", "liebt dich für immer (^-^)", "t’aime pour toujours (^-^)",
      "te ama para siempre (^-^)"}},
    {"infosettext",
     {.line = excited},
     {"is excited (^-^)", "freut sich riesig (^-^)", "est tout joyeux (^-^)", "está emocionado (^-^)"}},
    {"memoriesreachlvl",
     {},
     {"Reach a higher level to open this memory!",
      "Erreiche ein höheres Level, um diese Erinnerung zu öffnen!",
      "Atteins un niveau plus élevé pour ouvrir ce souvenir\u00A0!",
      "¡Alcanza un nivel más alto para abrir este recuerdo!"}},
    {"dailyRewards",
     {.line = 1},
     {"Daily Rewards", "Tägliche Belohnungen", "Récompenses du jour", "Recompensas diarias"}},
    {"dailyRewards", {.line = 2}, {"Claim", "Abholen", "Récupérer", "Reclamar"}},
    {"dailyRewards", {.line = 3}, {"Close", "Schließen", "Fermer", "Cerrar"}},
    // 4, the time left and 5 make one sentence, as do 7, the coins and 8, and 12, the XP and 13.
    {"dailyRewards", {.line = 4}, {"Come back in ", "Komm wieder in ", "Reviens dans ", "Vuelve en "}},
    {"dailyRewards",
     {.line = 5},
     {" for your next reward.", " für deine nächste Belohnung.", " pour ta prochaine récompense.",
      " para tu próxima recompensa."}},
    {"dailyRewards", {.line = 6}, {"Reward", "Belohnung", "Récompense", "Recompensa"}},
    {"dailyRewards", {.line = 7}, {"Got ", "Du hast ", "Tu as reçu ", "Has recibido "}},
    {"dailyRewards", {.line = 8}, {" Coins :)", " Münzen bekommen :)", " pièces :)", " monedas :)"}},
    {"dailyRewards",
     {.line = 9},
     {"You can claim your reward!", "Du kannst deine Belohnung abholen!",
      "Tu peux récupérer ta récompense\u00A0!", "¡Puedes reclamar tu recompensa!"}},
    {"dailyRewards", {.line = 10}, {"You got ", "Du bekommst ", "Tu as gagné ", "Has conseguido "}},
    {"dailyRewards", {.line = 11}, {"Day ", "Tag ", "Jour ", "Día "}},
    {"dailyRewards",
     {.line = 12},
     {"Congratulations! You got ", "Herzlichen Glückwunsch! Du hast ", "Félicitations\u00A0! Tu as gagné ",
      "¡Felicidades! ¡Conseguiste "}},
    {"dailyRewards",
     {.line = 13},
     {" Xp points!", " XP-Punkte bekommen!", " points XP\u00A0!", " puntos XP!"}},
};

// Turns a pet's level into the number of a feelings row, so that infosettext always asks for one
// that exists. Level 7 stays 7 and 20 stays 20, while 21, 0 and -3 all become 0.
constexpr int levelLine(int lvl) {
    // Both bounds belong to the range. This is no clamp: a level above 20 goes to the excited line
    // and not to the one for 20.
    return lvl >= 1 && lvl <= lovesForever ? lvl : excited;
}

} // namespace

// Gives the messages and all numbered groups in one span; a line number is unique only together
// with the name in the first field.
std::span<const TextRow> PetProgressTextsChange::textRows() {
    // The rows are constant and stay in place for the whole run, so the span can be stored.
    return rows;
}

// Looks up the only row of its name; the language alone decides the text.
std::string_view PetProgressTextsChange::translatenamepet(std::string_view language) const {
    return textIn(language, rowOf(rows, "translatenamepet"));
}

// The text holds a line break after the congratulation and ends in a blank in all four languages,
// so the caller appends the breed directly.
std::string_view PetProgressTextsChange::yournewdogbravo(std::string_view language) const {
    return textIn(language, rowOf(rows, "yournewdogbravo"));
}

// Also two lines in one text, but a complete message to which nothing is added.
std::string_view PetProgressTextsChange::unlockedNewPet(std::string_view language) const {
    return textIn(language, rowOf(rows, "unlockedNewPet"));
}

// The number stands before the language, while dailyRewards has them the other way round. The
// types differ, so a mix-up doesn't compile.
std::string_view PetProgressTextsChange::levelsaway(int action, std::string_view language) const {
    return lineIn(language, linesOf(rows, "levelsaway"), {.line = action}, anyOtherAction);
}

// Returns only the end of a sentence; the pet's name has to be put before it.
std::string_view PetProgressTextsChange::infosettext(int lvl, std::string_view language) const {
    // Needs no fallback: levelLine yields 0 to 20 and each of these has a row. Removing one of the
    // rows would leave that level without a text.
    return lineIn(language, linesOf(rows, "infosettext"), {.line = levelLine(lvl)});
}

// The message names no level, so the caller needs nothing but the language.
std::string_view PetProgressTextsChange::memoriesreachlvl(std::string_view language) const {
    return textIn(language, rowOf(rows, "memoriesreachlvl"));
}

// The caller asks once for each part and joins them: 10 or 12 opens a message, 11 goes before the
// number of the day, and 4 and 5 enclose the time left.
std::string_view PetProgressTextsChange::dailyRewards(std::string_view language, int number) const {
    // The number goes to the table unchecked, so 0 or 14 matches no row; no fallback is passed,
    // unlike in levelsaway.
    return lineIn(language, linesOf(rows, "dailyRewards"), {.line = number});
}

} // namespace paw
