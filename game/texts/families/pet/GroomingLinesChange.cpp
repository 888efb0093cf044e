/*
 * Looks up the pet's spoken line in one constexpr table by getter name, breed, line number and
 * moment key. A getter first narrows the table to its own rows with linesOf. It then takes one of
 * three routes: lineIn where breed and key already settle the row, randomLineIn where a group has
 * several variants, and momentLineIn where the number of variants also depends on the moment. The
 * getters touch no member, so what can change between two equal calls is the random draw. Rows and
 * draw limits are written in different places and have to be changed together.
 */
#include "game/texts/families/pet/GroomingLinesChange.hpp"

#include "engine/math/Random.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/texts/TextLookup.hpp"
#include "game/texts/families/pet/PetLineRules.hpp"

#include <algorithm>

namespace paw {

namespace {

// Short names that keep the table's designators readable. The breed handed to a getter is compared
// with these strings as plain text, so a different spelling or letter case counts as another breed
// and ends in the fallback.
constexpr std::string_view bc = breeds::borderCollie;
constexpr std::string_view shiba = breeds::shibaInu;
using petlines::fallback;
using petlines::variantsFor;

constexpr TextRow rows[] = {
    {"showergameinstruct",
     {.breed = bc},
     {"I love showers and bubbles!", "Ich liebe Duschen und Schaum!",
      "J’adore les douches et les bulles\u00A0!", "¡Me encantan las duchas y las burbujas!"}},
    {"showergameinstruct",
     {.breed = shiba},
     {"I hate showers and I hate bubbles even more!", "Ich hasse Duschen, und Schaum hasse ich noch mehr!",
      "Je déteste les douches, et les bulles encore plus\u00A0!",
      "¡Odio las duchas, y las burbujas todavía más!"}},

    {"showergamesaymoreb",
     {.line = 0},
     {"Not enough bubbles.", "Nicht genug Schaum.", "Pas assez de bulles.", "No hay suficientes burbujas."}},
    {"showergamesaymoreb",
     {.line = 1},
     {"More bubbles, please.", "Mehr Schaum, bitte.", "Plus de bulles, s’il te plaît.",
      "Más burbujas, por favor."}},
    {"showergamesaymoreb",
     {.line = 2},
     {"Please, make more bubbles.", "Bitte mach mehr Schaum.", "S’il te plaît, fais plus de bulles.",
      "Por favor, haz más burbujas."}},
    {"showergamesaymoreb",
     {.line = 3},
     {"More bubbles is what I need.", "Mehr Schaum, das brauche ich.",
      "Des bulles en plus, voilà ce qu’il me faut.", "Más burbujas, eso es lo que necesito."}},

    {"showergamesaymorew",
     {.line = 0},
     {"There are still some bubbles on me.", "Ich hab noch Schaum im Fell.", "Il me reste encore des bulles.",
      "Todavía tengo burbujas encima."}},
    {"showergamesaymorew",
     {.line = 1},
     {"Wash away all bubbles, please.", "Spül bitte den ganzen Schaum ab.",
      "Rince toutes les bulles, s’il te plaît.", "Quítame todas las burbujas, por favor."}},

    {"showergamesayclean",
     {.breed = bc, .line = 0},
     {"Yes, I feel clean now.", "Ja, jetzt fühle ich mich sauber.", "Oui, je me sens propre maintenant.",
      "Sí, ahora me siento limpio."}},
    {"showergamesayclean",
     {.breed = bc, .line = 1},
     {"I feel like a princess now.", "Ich fühle mich jetzt wie eine Prinzessin.",
      "Je me sens comme une princesse maintenant.", "Ahora me siento como una princesa."}},
    {"showergamesayclean",
     {.breed = bc, .line = 2},
     {"Dogs are cleaner than cats!", "Hunde sind sauberer als Katzen!",
      "Les chiens sont plus propres que les chats\u00A0!", "¡Los perros son más limpios que los gatos!"}},
    {"showergamesayclean",
     {.breed = bc, .line = 3},
     {"All clean again, thank you!", "Wieder ganz sauber, danke!", "Tout propre à nouveau, merci\u00A0!",
      "¡Otra vez limpito, gracias!"}},
    {"showergamesayclean",
     {.breed = shiba, .line = 0},
     {"I guess I, really needed, a shower.", "Ich glaube, ich, hab wirklich, eine Dusche gebraucht.",
      "Je crois que j’avais, vraiment, besoin, d’une douche.",
      "Supongo que, de verdad, necesitaba, una ducha."}},
    {"showergamesayclean",
     {.breed = shiba, .line = 1},
     {"That was...That was actually not as bad as I thought.",
      "Das war...Das war eigentlich gar nicht so schlimm, wie ich dachte.",
      "C’était...C’était en fait moins terrible que je pensais.",
      "Eso fue...Eso no fue tan horrible como pensaba."}},

    {"fleehelp",
     {.breed = bc},
     {"Help! These things are making me itchy.", "Hilfe! Diese Viecher jucken so!",
      "Au secours\u00A0! Ces bestioles me grattent.", "¡Socorro! Estos bichos me dan comezón."}},
    {"fleehelp",
     {.breed = shiba},
     {"Scratchy scratch! What are those! Help!", "Kratz, kratz! Was sind das für Dinger! Hilfe!",
      "Gratte, gratte\u00A0! C’est quoi, ces trucs\u00A0! Au secours\u00A0!",
      "¡Rasca, rasca! ¿Qué son esas cosas? ¡Socorro!"}},

    {"fleegamemoresay",
     {.breed = bc},
     {"More spray, please.", "Mehr Spray, bitte.", "Encore du spray, s’il te plaît.",
      "Más espray, por favor."}},
    {"fleegamemoresay",
     {.breed = shiba},
     {"Not enough spray! Need more!", "Nicht genug Spray! Ich brauche mehr!",
      "Pas assez de spray\u00A0! Il en faut plus\u00A0!", "¡No hay suficiente espray! ¡Necesito más!"}},

    {"fleegameendsay",
     {.breed = bc, .line = 0},
     {"I feel great again!", "Ich fühle mich wieder super!", "Je me sens à nouveau super bien\u00A0!",
      "¡Vuelvo a sentirme genial!"}},
    {"fleegameendsay",
     {.breed = bc, .line = 1},
     {"THANK YOU SO MUCH! I FEEL GOOD :)", "VIELEN, VIELEN DANK! MIR GEHT ES GUT :)",
      "MERCI MILLE FOIS\u00A0! JE ME SENS BIEN :)", "¡MUCHÍSIMAS GRACIAS! ME SIENTO BIEN :)"}},
    {"fleegameendsay",
     {.breed = bc, .line = 2},
     {"Yes, flea free again!", "Ja, endlich wieder flohfrei!", "Oui, enfin plus de puces\u00A0!",
      "¡Sí, otra vez sin pulgas!"}},
    {"fleegameendsay",
     {.breed = shiba, .line = 0},
     {"Feel so much better now! No more scratchy!", "Jetzt geht’s mir viel besser! Kein Kratzi-Kratz mehr!",
      "Je me sens tellement mieux\u00A0! Fini le gratte-gratte\u00A0!",
      "¡Me siento mucho mejor! ¡Se acabó el rasca-rasca!"}},
    {"fleegameendsay",
     {.breed = shiba, .line = 1},
     {"My fur is now magnificent once more!", "Mein Fell ist wieder einmal prachtvoll!",
      "Ma fourrure est de nouveau magnifique\u00A0!", "¡Mi pelaje vuelve a ser magnífico!"}},

    {"tickgameinstruct",
     {.breed = bc},
     {"Yes, I think I just may have some ticks on me.",
      "Ja, ich glaube, ich habe vielleicht ein paar Zecken.",
      "Oui, je crois bien que j’ai quelques tiques sur moi.",
      "Sí, creo que puede que tenga algunas garrapatas."}},
    {"tickgameinstruct",
     {.breed = shiba},
     {"These little buggers again? Ticks are the worst!",
      "Schon wieder diese kleinen Biester? Zecken sind das Allerletzte!",
      "Encore ces petites bestioles\u00A0? Les tiques, c’est le pire\u00A0!",
      "¿Otra vez estos bichitos? ¡Las garrapatas son lo peor!"}},

    {"dogsaytickgame",
     {.breed = bc, .key = "stillmore"},
     {"There are still more ticks to be found!", "Es gibt noch mehr Zecken zu finden!",
      "Il reste encore des tiques à trouver\u00A0!", "¡Todavía quedan garrapatas por encontrar!"}},
    {"dogsaytickgame",
     {.breed = bc, .key = "foundall"},
     {"You found all of them, now pull them out!", "Du hast alle gefunden, jetzt zieh sie raus!",
      "Tu les as toutes trouvées, maintenant retire-les\u00A0!", "¡Las encontraste todas, ahora sácalas!"}},
    {"dogsaytickgame",
     {.breed = bc, .key = "pullmore"},
     {"I feel like I still have ticks on me.", "Ich glaube, ich habe immer noch Zecken.",
      "J’ai l’impression d’avoir encore des tiques.", "Creo que todavía tengo garrapatas."}},
    {"dogsaytickgame",
     {.breed = bc, .key = "end"},
     {"Ugh ticks...I don't like them...Thank you!", "Igitt, Zecken...Die mag ich nicht...Danke!",
      "Beurk, des tiques...Je ne les aime pas...Merci\u00A0!",
      "Puaj, garrapatas...No me gustan...¡Gracias!"}},
    {"dogsaytickgame",
     {.breed = shiba, .key = "stillmore"},
     {"We are not done yet!", "Wir sind noch nicht fertig!", "On n’a pas encore fini\u00A0!",
      "¡Todavía no hemos terminado!"}},
    {"dogsaytickgame",
     {.breed = shiba, .key = "foundall"},
     {"There they are! Now pull, pull, pull!", "Da sind sie! Jetzt zieh, zieh, zieh!",
      "Les voilà\u00A0! Maintenant tire, tire, tire\u00A0!", "¡Ahí están! ¡Ahora jala, jala, jala!"}},
    {"dogsaytickgame",
     {.breed = shiba, .key = "pullmore"},
     {"Nah nah nah! Ticks are still biting me!", "Nee nee nee! Die Zecken beißen mich immer noch!",
      "Non non non\u00A0! Les tiques me mordent encore\u00A0!",
      "¡No, no, no! ¡Las garrapatas todavía me pican!"}},
    {"dogsaytickgame",
     {.breed = shiba, .key = "end"},
     {"This is how we do it! You sure know how to pull out ticks :)",
      "So macht man das! Du weißt echt, wie man Zecken rauszieht :)",
      "Voilà comment on fait\u00A0! Tu sais vraiment retirer les tiques :)",
      "¡Así se hace! Sí que sabes quitar garrapatas :)"}},

    {"toothbrushsaystill",
     {.breed = bc, .line = 0, .key = "start"},
     {"If this keeps me away from the dentist I'm all in!",
      "Wenn ich dafür nicht zum Zahnarzt muss, bin ich dabei!",
      "Si ça m’évite le dentiste, je suis partant\u00A0!", "¡Si así me salvo del dentista, cuenta conmigo!"}},
    {"toothbrushsaystill",
     {.breed = bc, .line = 1, .key = "start"},
     {"Here you go, brush my teeth, please.", "Bitte schön, putz mir die Zähne.",
      "Vas-y, brosse-moi les dents, s’il te plaît.", "Aquí tienes, cepíllame los dientes, por favor."}},
    {"toothbrushsaystill",
     {.breed = bc, .key = "toothmore"},
     {"My teeth still hurt.", "Meine Zähne tun noch weh.", "J’ai encore mal aux dents.",
      "Todavía me duelen los dientes."}},
    {"toothbrushsaystill",
     {.breed = bc, .line = 0, .key = "toothok"},
     {"Remember: clean your teeth everyday!", "Denk dran: Putz dir jeden Tag die Zähne!",
      "N’oublie pas\u00A0: brosse-toi les dents tous les jours\u00A0!",
      "Recuerda: ¡lávate los dientes todos los días!"}},
    {"toothbrushsaystill",
     {.breed = bc, .line = 1, .key = "toothok"},
     {"All better now!", "Jetzt ist alles wieder gut!", "Tout va mieux maintenant\u00A0!",
      "¡Ya estoy mucho mejor!"}},
    {"toothbrushsaystill",
     {.breed = bc, .line = 2, .key = "toothok"},
     {"I can chew like a champ again!", "Ich kann wieder kauen wie ein Champion!",
      "Je peux de nouveau mâcher comme un champion\u00A0!", "¡Ya puedo masticar otra vez como un campeón!"}},
    {"toothbrushsaystill",
     {.breed = shiba, .line = 0, .key = "start"},
     {"Chomper cleaning time.", "Zeit fürs Beißerchen-Putzen.", "C’est l’heure de nettoyer mes crocs.",
      "Hora de limpiar mis colmillos."}},
    {"toothbrushsaystill",
     {.breed = shiba, .line = 1, .key = "start"},
     {"Brush left and right and left and some more right!",
      "Putz links und rechts und links und noch mehr rechts!",
      "Brosse à gauche et à droite, et à gauche, et encore un peu à droite\u00A0!",
      "¡Cepilla a la izquierda y a la derecha, y a la izquierda, y un poco más a la derecha!"}},
    {"toothbrushsaystill",
     {.breed = shiba, .key = "toothmore"},
     {"Nischt nischt! My teeth still hurt!", "Nischt, nischt! Meine Zähne tun immer noch weh!",
      "Nan nan\u00A0! J’ai encore mal aux dents\u00A0!",
      "¡Ni hablar, ni hablar! ¡Todavía me duelen los dientes!"}},
    {"toothbrushsaystill",
     {.breed = shiba, .line = 0, .key = "toothok"},
     {"My chompers are clean again! very nice!", "Meine Beißerchen sind wieder sauber! Sehr schön!",
      "Mes crocs sont de nouveau propres\u00A0! Très bien\u00A0!",
      "¡Mis colmillos vuelven a estar limpios! ¡Muy bien!"}},
    {"toothbrushsaystill",
     {.breed = shiba, .line = 1, .key = "toothok"},
     {"Ahya! I can chew the sofa...Ya?", "Ahja! Jetzt kann ich am Sofa knabbern...Ja?",
      "Ahya\u00A0! Je peux mâchouiller le canapé...Ouais\u00A0?", "¡Ajá! Puedo morder el sofá...¿Sí?"}},
};

// Like randomLineIn, for the rows of one moment key: draws only where the breed has variants
// under that key.
std::string_view momentLineIn(std::string_view code, std::span<const TextRow> lines, std::string_view breed,
                              std::string_view key, int variants) {
    // A draw needs a known language and at least two rows for this breed and key. For the first
    // breed "toothok" has three rows and draws, while "toothmore" has one and does not. An unknown
    // breed or key counts 0 rows, so it takes no random value either and goes straight on to the
    // fallback.
    const bool drawn =
        languageIndex(code) && std::count_if(lines.begin(), lines.end(), [&](const TextRow& r) {
                                   // The line number is left out of this test on purpose of the
                                   // count: rows that differ only by line are the variants to be
                                   // counted.
                                   return r.pick.breed == breed && r.pick.key == key;
                               }) > 1;
    // The row count above only decides whether to draw; the limit comes from the variants
    // argument, which is one past the highest line. With variants 3 the draw gives 0, 1 or 2. Rows
    // without variants carry no line number, so they are asked for with noLine; a drawn 0 or 1
    // would name a line that the "toothmore" rows do not have.
    const int line = drawn ? engine::Random::range(0, variants) : TextPick::noLine;
    // Both cases share this lookup, so a breed or key without a row ends here in the same fallback
    // as in the other getters.
    return lineIn(code, lines, {.breed = breed, .line = line, .key = key}, fallback);
}

} // namespace

// The span covers the whole table, all getters' rows together. The table is a namespace-scope
// constant, so the span stays valid for as long as the program runs.
std::span<const TextRow> GroomingLinesChange::textRows() {
    return rows;
}

// One row per breed and no line number, so the breed alone settles the text and no random value is
// used.
std::string_view GroomingLinesChange::showergameinstruct(std::string_view Language,
                                                         std::string_view breed) const {
    return lineIn(Language, linesOf(rows, "showergameinstruct"), {.breed = breed}, fallback);
}

std::string_view GroomingLinesChange::showergamesaymoreb(std::string_view Language) const {
    return randomLineIn(Language, linesOf(rows, "showergamesaymoreb"), {}, 0, 4);
}

std::string_view GroomingLinesChange::showergamesaymorew(std::string_view Language) const {
    return randomLineIn(Language, linesOf(rows, "showergamesaymorew"), {}, 0, 2);
}

std::string_view GroomingLinesChange::showergamesayclean(std::string_view Language,
                                                         std::string_view breed) const {
    return randomLineIn(Language, linesOf(rows, "showergamesayclean"), breed, 0, variantsFor(breed, 4, 2),
                        fallback);
}

std::string_view GroomingLinesChange::fleehelp(std::string_view Language, std::string_view breed) const {
    return lineIn(Language, linesOf(rows, "fleehelp"), {.breed = breed}, fallback);
}

std::string_view GroomingLinesChange::fleegamemoresay(std::string_view Language,
                                                      std::string_view breed) const {
    return lineIn(Language, linesOf(rows, "fleegamemoresay"), {.breed = breed}, fallback);
}

// The counts 3 and 2 mirror the rows above, three endings for the first breed and two for the
// second. A new ending needs the next free line number in the table and a higher count here.
std::string_view GroomingLinesChange::fleegameendsay(std::string_view Language,
                                                     std::string_view breed) const {
    return randomLineIn(Language, linesOf(rows, "fleegameendsay"), breed, 0, variantsFor(breed, 3, 2),
                        fallback);
}

std::string_view GroomingLinesChange::tickgameinstruct(std::string_view Language,
                                                       std::string_view breed) const {
    return lineIn(Language, linesOf(rows, "tickgameinstruct"), {.breed = breed}, fallback);
}

// The moment goes into the lookup as the key, and each pair of breed and moment has exactly one
// row, so nothing is drawn. The key is matched as text: "foundall" finds its row, while a word
// that the table does not hold gets the fallback.
std::string_view GroomingLinesChange::dogsaytickgame(std::string_view Language, std::string_view breed,
                                                     std::string_view dogsaytick) const {
    return lineIn(Language, linesOf(rows, "dogsaytickgame"), {.breed = breed, .key = dogsaytick}, fallback);
}

// The group mixes moments with and without variants, which is why it goes through momentLineIn and
// not through randomLineIn.
std::string_view GroomingLinesChange::toothbrushsaystill(std::string_view Language, std::string_view breed,
                                                         std::string_view actionsay) const {
    // Only "toothok" differs by breed, with three rows against two. "start" has two rows for both
    // breeds, so 2 fits it. The same 2 is also passed for "toothmore" and for unknown moments, but
    // momentLineIn does not use it there, as it finds fewer than two rows.
    const int variants = actionsay == "toothok" ? variantsFor(breed, 3, 2) : 2;
    return momentLineIn(Language, linesOf(rows, "toothbrushsaystill"), breed, actionsay, variants);
}

} // namespace paw
