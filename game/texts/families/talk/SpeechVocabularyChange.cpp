/*
 * Looks up the words the pet listens for and the labels of the voice settings, in English, German,
 * French or Spanish. Both kinds sit in one constant table and are kept apart by a group name in
 * the first column, with a key choosing the row inside the group. translatewords replaces an empty
 * result with noWord, since its words are meant for matching, while voiceSettings returns its
 * label just as the lookup gives it. The class keeps no state, so calls do not depend on each
 * other.
 */
#include "game/texts/families/talk/SpeechVocabularyChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Group name of the listening words. It is needed besides the key because the key "voice" exists
// in both groups: here its English text is "voice", while under voiceSettings it is "Voice *-*".
constexpr std::string_view tw = "translatewords";
// Group name of the settings labels. All six of them have a text in each of the four languages,
// unlike the listening words.
constexpr std::string_view vs = "voiceSettings";

// An empty word is one the language lacks. A few entries look odd and stay as they are, since what
// the pet reacts to depends on them: "bro" is "rowe" in English, the German "favorite" has a capital
// and never matches a lower-cased sentence, two French words are letter strings no one says.
constexpr TextRow rows[] = {
    {tw, {.key = "voice"}, {"voice", "brummen", "aboie", "voz"}},
    {tw, {.key = "speak"}, {"speak", "sprechen", "parle", "ladrar"}},
    {tw, {.key = "bark"}, {"bark", "gib laut", "piste", "sonorizar"}},
    {tw, {.key = "how"}, {"how", "wie", "combien", "cuánto"}},
    {tw, {.key = "get"}, {"get", "erhalten", "obtenir", ""}, Untranslated::spanish},
    {tw, {.key = "rich"}, {"rich", "reich", "riche", "rico"}},
    {tw, {.key = "rich2"}, {"", "wird", "devenir", "hacerme"}, Untranslated::english},
    {tw, {.key = "rich3"}, {"", "werden", "devenir", "hacerse"}, Untranslated::english},
    {tw, {.key = "meaning"}, {"meaning", "sinn", "sens", "significado"}},
    {tw, {.key = "life"}, {"life", "lebens", "la vie", "la vida"}},
    {tw, {.key = "your"}, {"your", "ihre", "votre", ""}, Untranslated::spanish},
    {tw, {.key = "name"}, {"name", "name", "prénom", ""}, Untranslated::german | Untranslated::spanish},
    {tw, {.key = "what"}, {"what", "was", "quoi", ""}, Untranslated::spanish},
    {tw, {.key = "you"}, {"you", "dich", "vous", ""}, Untranslated::spanish},
    {tw, {.key = "goodnight"}, {"", "gute", "bonne", "buenas"}, Untranslated::english},
    {tw, {.key = "good"}, {"good", "gut", "bien", "bueno"}},
    {tw, {.key = "good2"}, {"", "guter", "bon", "buen"}, Untranslated::english},
    {tw, {.key = "boy"}, {"boy", "junge", "garçon", "chico"}},
    {tw, {.key = "night"}, {"night", "nacht", "nuit", "noches"}},
    {tw, {.key = "sit"}, {"sit", "sitz", "assis", "sentado"}},
    {tw, {.key = "sick"}, {"sick", "sitzen", "asdasdwwd3r5r", "siéntate"}},
    {tw, {.key = "suit"}, {"suit", "zitsen", "debout", "sentar"}},
    {tw, {.key = "roll"}, {"roll", "umdrehen", "rouleau", "vueltas"}},
    {tw, {.key = "row"}, {"row", "bauch", "jajcanaokoimamrad", "rodar"}},
    {tw, {.key = "bro"}, {"rowe", "tot", "tour", "giro"}},
    {tw, {.key = "jump"}, {"jump", "springen", "saut", ""}, Untranslated::spanish},
    {tw, {.key = "loveme1"}, {"", "liebst", "que", "amas"}, Untranslated::english},
    {tw, {.key = "loveme2"}, {"", "mich", "tu m'aimes", "me"}, Untranslated::english},
    {tw, {.key = "whatlove1"}, {"", "was", "que", "que"}, Untranslated::english},
    {tw, {.key = "whatlove2"}, {"", "liebe", "l'amour", "amor"}, Untranslated::english},
    {tw, {.key = "love"}, {"love", "liebe dich", "je t'aime", "te quiero"}},
    {tw, {.key = "iloveyou"}, {"", "liebe dich", "je t'aime", "te quiero"}, Untranslated::english},
    {tw, {.key = "do"}, {"do", "tun", "faire", "me"}},
    {tw, {.key = "me"}, {"me", "mich", "moi", "amas"}},
    {tw, {.key = "pool"}, {"pool", "fuß", "bassin", ""}, Untranslated::spanish},
    {tw, {.key = "hand"}, {"hand", "pfote", "patte", "patita"}},
    {tw, {.key = "paw"}, {"paw", "gib fuss", "donne la patte", "patita"}},
    {tw, {.key = "shake"}, {"shake", "pfötchen", "donne", "dame la pat"}},
    {tw, {.key = "give"}, {"give", "gib", "donne", "la"}},
    {tw, {.key = "hello"}, {"hello", "hallo", "bonjour", "hola"}},
    {tw, {.key = "hi"}, {"hi", "hi", "salut", "ola"}, Untranslated::german},
    {tw, {.key = "flat"}, {"flat", "flach", "plate", "plana"}},
    {tw, {.key = "earth"}, {"earth", "erde", "terre", "tierra"}},
    {tw, {.key = "whatname1"}, {"", "wie heißen sie", "votre", "nombre"}, Untranslated::english},
    {tw, {.key = "whatname2"}, {"", "dein name", "nom", "tu"}, Untranslated::english},
    {tw,
     {.key = "whatnameg1"},
     {"", "wie heißen sie", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw,
     {.key = "whatnameg2"},
     {"", "dein name", "", "como te llamas"},
     Untranslated::english | Untranslated::french},
    {tw, {.key = "iron"}, {"iron", "eisenmann", "fer", "acero"}},
    {tw, {.key = "man"}, {"man", "eisenmann", "homme", "hombre"}},
    {tw, {.key = "who"}, {"who", "wer", "qui", ""}, Untranslated::spanish},
    {tw, {.key = "food"}, {"food", "lieblingsessen", "plat", "comida"}},
    {tw, {.key = "much"}, {"much", "viel", "coûte", "cuesta"}},
    {tw, {.key = "howru"}, {"", "wie geht", "comment vas-tu", "cómo estás"}, Untranslated::english},
    {tw, {.key = "is"}, {"is", "ist", "est", ""}, Untranslated::spanish},
    {tw,
     {.key = "colorg"},
     {"", "lieblingsfarbe", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw, {.key = "color"}, {"color", "", "couleur", "color"}, Untranslated::german | Untranslated::spanish},
    {tw, {.key = "favorite"}, {"favorite", "Was ist", "préféré", "favorita"}},
    {tw, {.key = "colour"}, {"colour", "farbe", "couleur", "color"}},
    {tw, {.key = "drink"}, {"drink", "", "boisson", "bebida"}, Untranslated::german},
    {tw,
     {.key = "vodanemsk"},
     {"", "lieblingsgetränk", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw,
     {.key = "foodgerman"},
     {"", "lieblingsessen", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw,
     {.key = "songgerman"},
     {"", "lieblingsmusik", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw, {.key = "favourite"}, {"favourite", "liebling", "favorita", "préféré"}},
    {tw, {.key = "song"}, {"song", "lieblingslied", "chanson", "canción"}},
    {tw,
     {.key = "songgermandva"},
     {"", "lieblingsmusik", "", ""},
     Untranslated::english | Untranslated::french | Untranslated::spanish},
    {tw, {.key = "music"}, {"music", "lieblingsmusik", "musique", "musica"}},
    {tw, {.key = "are"}, {"are", "sind", "sont", ""}, Untranslated::spanish},
    {tw,
     {.key = "idiot"},
     {"idiot", "", "", ""},
     Untranslated::german | Untranslated::french | Untranslated::spanish},
    {tw,
     {.key = "stupid"},
     {"stupid", "", "", ""},
     Untranslated::german | Untranslated::french | Untranslated::spanish},
    {tw, {.key = "neumn1"}, {"", "dummkopf", "idiot", "idiota"}, Untranslated::english},
    {tw, {.key = "neumn2"}, {"", "dumm", "stupide", "estúpido"}, Untranslated::english},
    {tw, {.key = "dumb"}, {"dumb", "dumm", "stupide", ""}, Untranslated::spanish},
    {vs, {.key = "voice"}, {"Voice *-*", "Stimme *-*", "Voix *-*", "Voz *-*"}},
    {vs, {.key = "pitch"}, {"Funny :)", "Lustig :)", "Marrant :)", "Graciosa :)"}},
    {vs, {.key = "language"}, {"Language", "Sprache", "La langue", "Idioma"}},
    {vs, {.key = "speed"}, {"Speed", "Geschwindigkeit", "La vitesse", "Velocidad"}},
    {vs, {.key = "volume"}, {"Volume", "Lautstärke", "Le volume", "Volumen"}},
    {vs, {.key = "title"}, {"Voice settings", "Stimmeinstellungen", "Paramètres de voix", "Ajustes de voz"}},
};

} // namespace

// Hands out both groups together, words and labels, so a reader has to tell them apart by the
// first column. Each empty cell carries an Untranslated flag for its language, and a flag can also
// stand on a word that equals the English one, such as the German "name" and "hi". A new row with
// a gap has to keep to this. The span points into static constant storage and stays valid for the
// whole run.
std::span<const TextRow> SpeechVocabularyChange::textRows() {
    // The length comes from the array itself, so new rows need no change here.
    return rows;
}

// Turns a key into the word to listen for in the given language. The word comes first and the
// language second, the reverse of voiceSettings, and as both are string views, swapped arguments
// still compile. The key is a label and not always the English word: "vodanemsk" has a text in
// German only, "lieblingsgetränk".
std::string_view SpeechVocabularyChange::translatewords(std::string_view word,
                                                        std::string_view Language) const {
    // Only the key is set as a condition, as the words do not depend on the breed. "paw" in French
    // gives "donne la patte", while "get" in Spanish reaches a cell that is empty.
    const std::string_view found = lineIn(Language, linesOf(rows, tw), {.key = word});
    // An empty text counts as found in any sentence when searched for as a substring, so a
    // language without the word would seem to hear it all the time. Handing back noWord keeps the
    // empty text from reaching the caller, for example for "rich2" in English or "jump" in
    // Spanish.
    return found.empty() ? noWord : found;
}

// Returns the label of one voice option, such as "Lautstärke" for "volume" in German. The key
// "title" belongs to the same group and gives the heading of the settings, not an option.
std::string_view SpeechVocabularyChange::voiceSettings(std::string_view izberijezikan,
                                                       std::string_view option) const {
    // No noWord step follows here, because a label is text to show and not a word to match. A new
    // option needs its row in the vs group, as a row under tw with the same key is not considered.
    return lineIn(izberijezikan, linesOf(rows, vs), {.key = option});
}

} // namespace paw
