/*
 * Supplies the wording of notifications, the daily routine, the sale windows, timers and sponsor
 * links from one constant table. Methods that take a number narrow the table to their rows with
 * linesOf and let lineIn match the line; the others fetch their single row with rowOf and have
 * textIn choose the language. Two methods first map the number to a line that has a row, and the
 * rest pass it on as given. No state is kept between calls. Several texts are parts of a sentence,
 * so the caller has to add the pet's name, a time or a blank around them.
 */
#include "game/texts/families/progress/RewardTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// These names are used both in the rows and in the lookups, so a constant keeps the two spellings
// the same. Names with a single row are written out in both places instead and must be changed
// together.
constexpr std::string_view routineTitle = "scheduleNotificationsTitle";
constexpr std::string_view routineText = "scheduleNotificationsMainTxt";
constexpr std::string_view missingYou = "scheduleNotificationsMissingYouSeventhDay";
constexpr std::string_view shelter = "scheduleNotificationsDogShelter";
constexpr std::string_view pickUp = "scheduleNotificationsDogShelterTAKENaway";
constexpr std::string_view giftTitle = "scheduleNotificationsRewardTitle";
constexpr std::string_view giftText = "scheduleNotificationsReward";
constexpr std::string_view buyEarnWords = "buyOrEarn";
// The lines under this name are 1 for minutes, 3 for hours and 4 for days; the numbers are the ids
// callers pass, so they must not be renumbered to close the gap.
constexpr std::string_view units = "minutesSecondsHoursDaysTranslate";
// Lines under this name start at 0, where the other numbered names in this table start at 1.
constexpr std::string_view facebook = "facebookLikeTexts";

constexpr TextRow rows[] = {
    // The notifications, with their emoji; a text for after the pet's name has no blank of its own.
    {routineTitle,
     {.line = 1},
     {"Morning routine!", "Morgenroutine!", "Routine du matin\u00A0!", "¡Rutina de la mañana!"}},
    {routineTitle,
     {.line = 2},
     {"Midday routine!", "Mittagsroutine!", "Routine de midi\u00A0!", "¡Rutina del mediodía!"}},
    {routineTitle,
     {.line = 3},
     {"Evening routine!", "Abendroutine!", "Routine du soir\u00A0!", "¡Rutina de la noche!"}},
    {routineText,
     {.line = 1},
     {"needs to go outside to the toilet!🐕", "muss nach draußen zur Toilette gehen!🐕",
      "doit sortir faire ses besoins\u00A0!🐕", "necesita salir al baño 🐕"}},
    {routineText,
     {.line = 2},
     {"is full of energy. Time for a walk!🐾", "ist voller Energie. Zeit für einen Spaziergang!🐾",
      "est plein d’énergie. C’est l’heure de la promenade\u00A0!🐾",
      "está lleno de energía. ¡Hora de dar un paseo!🐾"}},
    sameInAll(missingYou, {.line = 1}, "!-🐕-!"),
    {missingYou,
     {.line = 2},
     {"is crying and waiting for you🙄 to come back every day😢",
      "weint und wartet darauf, dass du🙄 jeden Tag zurückkommst😢",
      "pleure et attend chaque jour que tu🙄 reviennes😢",
      "está llorando y esperando que🙄 regreses todos los días😢"}},
    {shelter,
     {.line = 1},
     {"🐾Pet shelter alert!🙄", "🐾Tierheimalarm!🙄", "🐾Alerte du refuge pour animaux\u00A0!🙄",
      "🐾¡Alerta del refugio de mascotas!🙄"}},
    {shelter,
     {.line = 2},
     {"You got a ticket for neglecting your pet!😢",
      "Du hast eine Strafe bekommen, weil du dein Haustier vernachlässigt hast!😢",
      "Tu as reçu une amende pour avoir négligé ton animal\u00A0!😢",
      "¡Te pusieron una multa por descuidar a tu mascota!😢"}},
    {pickUp,
     {.line = 1},
     {"🐾Pet shelter alert!", "🐾Tierheimalarm!", "🐾Alerte du refuge pour animaux\u00A0!",
      "🐾¡Alerta del refugio de mascotas!"}},
    {pickUp,
     {.line = 2},
     {"will be taken by the pet shelter if you do not take care of him right now 😢",
      "wird vom Tierheim abgeholt, wenn du dich nicht sofort um ihn kümmerst 😢",
      "sera emmené au refuge pour animaux si tu ne t’en occupes pas tout de suite 😢",
      "será llevado al refugio de mascotas si no lo cuidas ahora mismo 😢"}},
    {giftTitle,
     {.line = 1},
     {"Claim your 🎁gift: 1 x 🌻Flower", "Hol dir dein 🎁Geschenk: 1 x 🌻Blume",
      "Récupère ton 🎁cadeau\u00A0: 1 x 🌻Fleur", "Reclama tu 🎁regalo: 1 x 🌻Flor"}},
    {giftTitle,
     {.line = 2},
     {"Claim your 🎁gift: 1 x 🦋Butterfly", "Hol dir dein 🎁Geschenk: 1 x 🦋Schmetterling",
      "Récupère ton 🎁cadeau\u00A0: 1 x 🦋Papillon", "Reclama tu 🎁regalo: 1 x 🦋Mariposa"}},
    {giftText,
     {.line = 1},
     {"Visit your pet🐾 and claim the gift :)", "Besuch dein Haustier🐾 und hol dir das Geschenk :)",
      "Va voir ton animal🐾 et récupère le cadeau :)", "Visita a tu mascota🐾 y reclama el regalo :)"}},

    {"scheduleTextTitle",
     {},
     {"*Daily Routine*", "*Tagesroutine*", "*Routine quotidienne*", "*Rutina diaria*"}},
    {"scheduleTextMain",
     {},
     {"Set up your pet's daily routine!\nComplete a task when you get a notification to earn coins!",
      "Stell die Tagesroutine deines Haustiers ein!\nErledige eine Aufgabe, wenn du eine Benachrichtigung "
      "bekommst, und verdiene Münzen!",
      "Organise la routine quotidienne de ton animal\u00A0!\nAccomplis une tâche quand tu reçois une "
      "notification pour gagner des pièces\u00A0!",
      "¡Organiza la rutina diaria de tu mascota!\n¡Completa una tarea cuando recibas una notificación para "
      "ganar monedas!"}},
    {"greatCareOfYourPet",
     {},
     {"Bravo! Your pet is feeling great!", "Bravo! Deinem Haustier geht es super!",
      "Bravo\u00A0! Ton animal est en pleine forme\u00A0!", "¡Bravo! ¡Tu mascota se siente genial!"}},
    {"fullStatsTextWindow",
     {},
     {"Your pet is really happy with you!", "Dein Haustier ist richtig glücklich mit dir!",
      "Ton animal est vraiment heureux avec toi\u00A0!", "¡Tu mascota está muy feliz contigo!"}},
    {"claimTranslate", {}, {"Claim :)", "Abholen :)", "Récupérer :)", "Reclamar :)"}},
    {"returnTommorrow",
     {},
     {"Come back\ntomorrow!", "Komm morgen\nwieder!", "Reviens\ndemain\u00A0!", "¡Vuelve\nmañana!"}},
    {"declineTranslate", {}, {"Decline :(", "Ablehnen :(", "Refuser :(", "Rechazar :("}},
    {"completedTranslate", {}, {"Completed :)", "Geschafft :)", "Terminé :)", "Completado :)"}},

    // The sale window, and the two buttons of the earn-or-buy-coins window.
    {buyEarnWords, {.line = 1}, {"Buy", "Kaufen", "Acheter", "Comprar"}},
    {buyEarnWords, {.line = 2}, {"Play", "Spielen", "Jouer", "Jugar"}},
    {buyEarnWords, {.line = 3}, {"Ads", "Werbung", "Pubs", "Anuncios"}},
    {"salePrice", {}, {"SALE PRICE:", "ANGEBOTSPREIS:", "PRIX SOLDÉ\u00A0:", "PRECIO DE OFERTA:"}},
    {"oldPrice", {}, {"OLD PRICE:", "ALTER PREIS:", "ANCIEN PRIX\u00A0:", "PRECIO ANTERIOR:"}},
    {"saleInfoTxtGet",
     {},
     {"New sale every 4 days!", "Alle 4 Tage ein neues Angebot!",
      "Une nouvelle promo tous les 4 jours\u00A0!", "¡Nueva oferta cada 4 días!"}},
    {"newSaleIn",
     {},
     {"New sale in:", "Neues Angebot in:", "Nouvelle promo dans\u00A0:", "Nueva oferta en:"}},
    {"saleEndsIn",
     {},
     {"Sale ends in:", "Angebot endet in:", "Fin de la promo dans\u00A0:", "La oferta termina en:"}},
    sameInAll("salesBought", {}, ":)"),
    // The timers put a blank on each side; each word is written as its language writes it in a
    // sentence (German nouns keep their capital).
    {units, {.line = 1}, {"minutes", "Minuten", "minutes", "minutos"}, Untranslated::french},
    {units, {.line = 3}, {"hours", "Stunden", "heures", "horas"}},
    {units, {.line = 4}, {"days", "Tage", "jours", "días"}},

    {"sponsorshipClickHere",
     {},
     {"(External link)", "(Externer Link)", "(Lien externe)", "(Enlace externo)"}},
    {"sponsorshipVisiting",
     {},
     {"Visiting sponsor in:", "Sponsorbesuch in:", "Visite du sponsor dans\u00A0:", "Visita del patrocinador en:"}},
    // The title names the game in English and its maker in the other languages.
    {facebook, {.line = 0}, {"Support Paw Ville", "Unterstütze Quibbo", "Soutenir Quibbo", "Apoya a Quibbo"}},
    {facebook, {.line = 1}, {"Visit Facebook", "Besuche Facebook", "Va sur Facebook", "Visita Facebook"}},
    {facebook,
     {.line = 2},
     {"Click 'Like'", "Klicke auf „Gefällt mir“", "Clique sur «\u00A0J’aime\u00A0»",
      "Haz clic en «Me gusta»"}},
    {facebook, {.line = 3}, {"Gift!", "Geschenk!", "Cadeau\u00A0!", "¡Regalo!"}},
    {"balancedDiet",
     {},
     {"Balanced diet\nis crucial!", "Ausgewogene Ernährung\nist superwichtig!",
      "Une alimentation équilibrée,\nc’est essentiel\u00A0!", "¡Una dieta equilibrada\nes fundamental!"}},
};

} // namespace

// Spans the whole table, all names together; it has static storage, so the span never dangles.
std::span<const TextRow> RewardTextsExtra::textRows() {
    return rows;
}

// 1 is morning, 2 midday and 3 evening. The number is not checked here, so 0 or 4 matches no row
// and gives no title.
std::string_view RewardTextsExtra::scheduleNotificationsTitle(std::string_view izberijezikan,
                                                              int timeOfDay) const {
    return lineIn(izberijezikan, linesOf(rows, routineTitle), {.line = timeOfDay});
}

// There are two wordings for three times of day, so this number is separate from timeOfDay. 2
// gives the walk and every other value the toilet text, so 0 or 3 still yields a usable
// notification instead of an empty one.
std::string_view RewardTextsExtra::scheduleNotificationsMainTxt(std::string_view izberijezikan,
                                                                int rutineRandom) const {
    return lineIn(izberijezikan, linesOf(rows, routineText), {.line = rutineRandom == 2 ? 2 : 1});
}

// 1 is the title, the same signs in every language, and 2 the main text. The main text begins with
// a verb, so it needs the pet's name and a blank before it: "Rex" gives "Rex is crying and waiting
// for you" and so on.
std::string_view RewardTextsExtra::scheduleNotificationsMissingYouSeventhDay(std::string_view izberijezikan,
                                                                             int titleOrMain) const {
    return lineIn(izberijezikan, linesOf(rows, missingYou), {.line = titleOrMain});
}

// 1 is the title and 2 the main text. Here the main text is a whole sentence addressed to the
// player, so no pet's name goes before it.
std::string_view RewardTextsExtra::scheduleNotificationsDogShelter(std::string_view izberijezikan,
                                                                   int titleOrMain) const {
    return lineIn(izberijezikan, linesOf(rows, shelter), {.line = titleOrMain});
}

// Numbered like the shelter notification, 1 title and 2 main text, but this main text starts with
// the verb and has to follow the pet's name and a blank. The title differs from the other one just
// by the missing last emoji.
std::string_view RewardTextsExtra::scheduleNotificationsDogShelterTAKENaway(std::string_view izberijezikan,
                                                                            int titleOrMain) const {
    return lineIn(izberijezikan, linesOf(rows, pickUp), {.line = titleOrMain});
}

// The number chooses the gift named in the title: 1 the flower, 2 the butterfly. The amount, 1 x,
// is part of the text, so a different amount needs new wording in all four languages.
std::string_view RewardTextsExtra::scheduleNotificationsRewardTitle(std::string_view izberijezikan,
                                                                    int rewardID) const {
    return lineIn(izberijezikan, linesOf(rows, giftTitle), {.line = rewardID});
}

// The wording names no gift, so it relies on the title from scheduleNotificationsRewardTitle to
// say what is waiting.
std::string_view RewardTextsExtra::scheduleNotificationsReward(std::string_view izberijezikan,
                                                               int rewardID) const {
    return lineIn(izberijezikan, linesOf(rows, giftText), {.line = rewardID});
}

std::string_view RewardTextsExtra::scheduleTextTitle(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "scheduleTextTitle"));
}

// One text holds both the heading sentence and the instruction, parted by a line break.
std::string_view RewardTextsExtra::scheduleTextMain(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "scheduleTextMain"));
}

std::string_view RewardTextsExtra::greatCareOfYourPet(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "greatCareOfYourPet"));
}

std::string_view RewardTextsExtra::fullStatsTextWindow(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "fullStatsTextWindow"));
}

std::string_view RewardTextsExtra::claimTranslate(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "claimTranslate"));
}

// The line break sits inside the phrase and its place differs by language, so the text is meant
// for a narrow two-line spot.
std::string_view RewardTextsExtra::returnTommorrow(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "returnTommorrow"));
}

std::string_view RewardTextsExtra::declineTranslate(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "declineTranslate"));
}

// Stands alone and starts with a capital and no blank. The "dayB" label of RewardTextsChange has
// similar words but a leading blank, so the two cannot be exchanged.
std::string_view RewardTextsExtra::completedTranslate(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "completedTranslate"));
}

// The fallback is chosen before the lookup, so every number finds a row: 1 gives "Buy", 2 gives
// "Play", and 3, 0 or 7 give "Ads".
std::string_view RewardTextsExtra::buyOrEarn(std::string_view izberijezikan, int buyEarn) const {
    return lineIn(izberijezikan, linesOf(rows, buyEarnWords),
                  {.line = buyEarn == 1 || buyEarn == 2 ? buyEarn : 3});
}

// Ends with the colon and no blank, as oldPrice does; the caller puts the gap before the amount.
std::string_view RewardTextsExtra::salePrice(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "salePrice"));
}

std::string_view RewardTextsExtra::oldPrice(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "oldPrice"));
}

// The four days are written into each translation and not computed, so a change of the sale's
// length has to be made in this row too.
std::string_view RewardTextsExtra::saleInfoTxtGet(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "saleInfoTxtGet"));
}

// Goes before a countdown until the next sale, where saleEndsIn goes before the time left in the
// running one. Both end with a colon and no blank.
std::string_view RewardTextsExtra::newSaleIn(std::string_view language) const {
    return textIn(language, rowOf(rows, "newSaleIn"));
}

std::string_view RewardTextsExtra::saleEndsIn(std::string_view language) const {
    return textIn(language, rowOf(rows, "saleEndsIn"));
}

// The language is ignored: sameInAll gave the row one text for all languages, so the first serves
// everybody. If the row ever gets real translations, this must go through textIn like the other
// methods, or everyone would see English.
std::string_view RewardTextsExtra::salesBought(std::string_view /*izberjezikan*/) const {
    return rowOf(rows, "salesBought").text.front();
}

// Gives the unit word alone, in the plural and without blanks. With the blanks the timers add, 3
// hours in German reads "3 Stunden". Numbers other than 1, 3 and 4 have no row and give an empty
// text.
std::string_view RewardTextsExtra::minutesSecondsHoursDaysTranslate(std::string_view izberjezikan,
                                                                    int minSec) const {
    return lineIn(izberjezikan, linesOf(rows, units), {.line = minSec});
}

std::string_view RewardTextsExtra::sponsorshipClickHere(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sponsorshipClickHere"));
}

// A label for a countdown, ending with the colon; the remaining time is not part of it.
std::string_view RewardTextsExtra::sponsorshipVisiting(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "sponsorshipVisiting"));
}

// The position comes before the language, unlike in the other numbered methods here. 0 is the
// title, 1 and 2 are the steps to visit the page and like it, and 3 is the gift.
std::string_view RewardTextsExtra::facebookLikeTexts(int position, std::string_view izberijezikan) const {
    return lineIn(izberijezikan, linesOf(rows, facebook), {.line = position});
}

// Has one line break in each language, placed to split the sentence into two short halves; a new
// translation should keep it to fit the same space.
std::string_view RewardTextsExtra::balancedDiet(std::string_view izberjezikan) const {
    return textIn(izberjezikan, rowOf(rows, "balancedDiet"));
}

} // namespace paw
