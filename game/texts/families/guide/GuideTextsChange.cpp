/*
 * Keeps a constant table of texts in four languages and answers a request by finding one row and
 * taking its wording for the language passed in. A row carries a name, a selector that is empty or
 * holds a line number, and the wordings. Methods with a single text go through rowOf and textIn;
 * those with several lines narrow the table to one name with linesOf, then pick by number with
 * lineIn or let randomLineIn draw. The class declares no fields, so no call has to prepare
 * another.
 */
#include "game/texts/families/guide/GuideTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Each of these names is needed twice, in its rows and in the method that looks them up; sharing a
// constant keeps the two spellings from drifting apart.
constexpr std::string_view yesOrNo = "yesNo";
constexpr std::string_view moreTo = "owlyocalasaychoosebreedMoreTo";
constexpr std::string_view lobby = "walkLobbyZaru";
// Begins with the whole of the lobby name, so names have to be compared in full; matching on a
// prefix would mix the vehicle lines into the lobby's.
constexpr std::string_view vehicle = "walkLobbyZaruVehicle";

// The wordings stand in a fixed order, English, German, French, Spanish, with nothing in the row
// to label them. Neighbouring string literals are joined by the compiler: a long text may be split
// anywhere as long as its spaces stay inside the quotes, but a lost comma would fuse two languages
// and move the later ones up a place. The Spanish "No" equals the English word, and that row
// carries Untranslated::spanish.
constexpr TextRow rows[] = {
    {yesOrNo, {.line = 0}, {"Yes", "Ja", "Oui", "Sí"}},
    {yesOrNo, {.line = 1}, {"No", "Nein", "Non", "No"}, Untranslated::spanish},

    {"welcomefirstrun",
     {},
     {"Welcome to\n*Paw Ville*", "Willkommen in\n*Paw Ville*", "Bienvenue à\n*Paw Ville*",
      "Bienvenidos a\n*Paw Ville*"}},

    // Drawn for every carousel position past the four breeds.
    {moreTo,
     {.line = 0},
     {"You can adopt a new dog! \n Zaru likes people who take care of animals.",
      "Du kannst einen neuen Hund adoptieren! \n Zaru mag Menschen, die sich um Tiere kümmern.",
      "Tu peux adopter un nouveau chien\u00A0! \n Zaru aime les gens qui prennent soin des animaux.",
      "¡Puedes adoptar un perro nuevo! \n A Zaru le gustan las personas que cuidan a los animales."}},
    {moreTo,
     {.line = 1},
     {"There are a lot more dogs waiting for an adoption! Check back to see my new friends.",
      "Es warten noch viel mehr Hunde auf ein neues Zuhause! Schau wieder vorbei, um meine neuen Freunde zu "
      "sehen.",
      "Beaucoup d’autres chiens attendent d’être adoptés\u00A0! Reviens voir mes nouveaux amis.",
      "¡Hay muchos más perros esperando ser adoptados! Vuelve para ver a mis nuevos amigos."}},
    {moreTo,
     {.line = 2},
     {"Currently only 2 of my friends\nare waiting for an adoption. But more are sure to come!",
      "Im Moment warten nur 2 meiner Freunde\nauf eine Adoption. Aber es kommen bestimmt noch mehr!",
      "Pour l’instant, seuls 2 de mes amis\nattendent d’être adoptés. Mais d’autres vont sûrement "
      "arriver\u00A0!",
      "Por ahora solo 2 de mis amigos\nesperan ser adoptados. ¡Pero seguro que vendrán más!"}},
    {moreTo,
     {.line = 3},
     {"I have a feeling a cute kitten will come meowing at our doors soon!",
      "Ich habe das Gefühl, dass bald ein süßes Kätzchen an unserer Tür miaut!",
      "J’ai l’impression qu’un adorable chaton va bientôt venir miauler à notre porte\u00A0!",
      "¡Tengo el presentimiento de que pronto un gatito lindo vendrá a maullar a nuestra puerta!"}},
    {moreTo,
     {.line = 4},
     {"To all my friends that want to be adopted: I'm drowning in papers and working hard!",
      "An alle meine Freunde, die adoptiert werden wollen: Ich ertrinke in Papierkram und arbeite hart!",
      "À tous mes amis qui veulent être adoptés\u00A0: je croule sous la paperasse et je travaille "
      "dur\u00A0!",
      "A todos mis amigos que quieren ser adoptados: ¡estoy hasta el cuello de papeles y trabajando duro!"}},

    // Lines 1 to 3 take turns in the adventure lobby; 4 greets a new level.
    {lobby,
     {.line = 1},
     {"It's super Adventure time! A long road of adventuring awaits!",
      "Es ist Super-Abenteuerzeit! Brich zu einer großen Reise auf und besuche deinen besten Freund!",
      "C’est l’heure de la super aventure\u00A0! Pars pour un grand voyage et rends visite à ton meilleur "
      "ami\u00A0!",
      "¡Es la hora de la súper aventura! ¡Empieza un gran viaje y visita a tu mejor amigo!"}},
    {lobby,
     {.line = 2},
     {"Your journey won't be easy, but with leveling up your skate you can overcome everything :)",
      "Deine Reise wird nicht leicht, aber wenn du dein Skateboard verbesserst, schaffst du alles :)",
      "Ton voyage ne sera pas facile, mais en améliorant ton skate, tu pourras tout surmonter :)",
      "Tu viaje no será fácil, pero si mejoras tu patineta podrás superarlo todo :)"}},
    {lobby,
     {.line = 3},
     {"Many obstacles you shall find! Many lands you shall travel! But most of all you'll have FUN FUN FUN!",
      "Viele Hindernisse wirst du finden! Viele Länder wirst du bereisen! Aber vor allem wirst du SPASS "
      "SPASS "
      "SPASS haben!",
      "De nombreux obstacles tu trouveras\u00A0! De nombreux pays tu parcourras\u00A0! Mais surtout, tu vas "
      "t’AMUSER, t’AMUSER, t’AMUSER\u00A0!",
      "¡Muchos obstáculos encontrarás! ¡Muchas tierras recorrerás! ¡Pero sobre todo tendrás DIVERSIÓN, "
      "DIVERSIÓN, DIVERSIÓN!"}},
    {lobby,
     {.line = 4},
     {"Bravo! You unlocked a new level :)", "Bravo! Du hast ein neues Level freigeschaltet :)",
      "Bravo\u00A0! Tu as débloqué un nouveau niveau :)", "¡Bravo! Desbloqueaste un nuevo nivel :)"}},

    {vehicle,
     {.line = 1},
     {"Choose your doggo transporter :)", "Wähle deinen Hundetransporter :)",
      "Choisis ton transporteur à toutou :)", "Elige tu transportador perruno :)"}},
    {vehicle,
     {.line = 2},
     {"You can upgrade your current doggo transporter or buy a brand new one!",
      "Du kannst deinen jetzigen Hundetransporter verbessern oder einen ganz neuen kaufen!",
      "Tu peux améliorer ton transporteur à toutou actuel ou en acheter un tout neuf\u00A0!",
      "¡Puedes mejorar tu transportador perruno actual o comprar uno nuevecito!"}},
    {vehicle,
     {.line = 3},
     {"Pick up as many coins as possible! Spend coins to upgrade your transporter or even buy your pet cool "
      "things :)",
      "Gib Münzen aus, um deinen Hundetransporter zu verbessern, oder kauf deinem Haustier sogar coole "
      "Sachen :)",
      "Dépense tes pièces pour améliorer ton transporteur à toutou ou même acheter des trucs géniaux à ton "
      "animal :)",
      "Gasta monedas para mejorar tu transportador o incluso comprarle cosas geniales a tu mascota :)"}},

    {"somethingFishy",
     {},
     {"Something is fishy :(", "Hier ist doch was faul :(", "Il y a anguille sous roche :(",
      "Aquí hay gato encerrado :("}},
};

} // namespace

// The span takes its length from the array, 16 rows now, and stays valid for the whole run because
// the table has static storage.
std::span<const TextRow> GuideTextsChange::textRows() {
    return rows;
}

// Folding other numbers to 1 keeps the request on the two stored lines: 7 and -1 both become 1,
// while 7 passed through would ask for a line that has no row. Inside the body the parameter hides
// the method's name, and the key is reached as yesOrNo.
std::string_view GuideTextsChange::yesNo(std::string_view izberijezikan, int yesNo) const {
    return lineIn(izberijezikan, linesOf(rows, yesOrNo), {.line = yesNo == 0 ? 0 : 1});
}

std::string_view GuideTextsChange::welcomefirstrun(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "welcomefirstrun"));
}

std::string_view GuideTextsChange::owlyocalasaychoosebreedMoreTo(std::string_view izberijezikan) const {
    return randomLineIn(izberijezikan, linesOf(rows, moreTo), {}, 0, 5);
}

// Numbering starts at 1 here, not at 0 as in the two groups above, and cifra goes through
// unchanged. Rows exist for 1 to 4, so taking turns is the caller's work.
std::string_view GuideTextsChange::walkLobbyZaru(std::string_view izberijezikan, int cifra) const {
    return lineIn(izberijezikan, linesOf(rows, lobby), {.line = cifra});
}

// Ends at 3, so a caller that shares one counter with the lobby must not carry the lobby's 4 over.
std::string_view GuideTextsChange::walkLobbyZaruVehicle(std::string_view izberijezikan, int cifra) const {
    return lineIn(izberijezikan, linesOf(rows, vehicle), {.line = cifra});
}

std::string_view GuideTextsChange::somethingFishy(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "somethingFishy"));
}

} // namespace paw
