/*
 * Picks the title of a pet's memory by breed and number, and gives three fixed labels for the
 * memories, the diary and the secrets. All texts sit in one constant table whose rows are grouped
 * by the name in their first field. A title is looked up by breed and number together and falls
 * back to a translated row of the same group, while a label is the single row of its name. The
 * methods share only that table and change nothing, so their order doesn't matter.
 */
#include "game/texts/families/progress/MemoryTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Shared by the title rows and by memorytext, so that the two can't drift apart. The labels have
// no such constant: their names are written out in the table and again in their methods.
constexpr std::string_view titles = "memorytext";
// Callers send the breed as text, so this spelling, without a final e, is part of the agreement
// with them and can't be changed here alone.
constexpr std::string_view collie = "bordercolli";
// Has its own titles under the same numbers as the other breed, which is why a number alone
// doesn't identify a title.
constexpr std::string_view shiba = "shibainu";

constexpr TextRow rows[] = {
    {titles,
     {.breed = collie, .line = 1},
     {"My very first walk", "Mein allererster Spaziergang", "Ma toute première promenade",
      "Mi primerísimo paseo"}},
    {titles,
     {.breed = collie, .line = 2},
     {"Dreaming of snacks", "Ich träume von Leckerlis", "Rêver de friandises", "Soñando con golosinas"}},
    {titles,
     {.breed = collie, .line = 3},
     {"Young and Wild!", "Jung und wild!", "Jeune et sauvage\u00A0!", "¡Joven y salvaje!"}},
    {titles,
     {.breed = collie, .line = 4},
     {"Found a lake!", "Einen See gefunden!", "J’ai trouvé un lac\u00A0!", "¡Encontré un lago!"}},
    {titles,
     {.breed = collie, .line = 5},
     {"What are you saying?", "Was sagst du da?", "Qu’est-ce que tu dis\u00A0?", "¿Qué estás diciendo?"}},
    {titles,
     {.breed = collie, .line = 6},
     {"The best snack!", "Das beste Leckerli!", "La meilleure friandise\u00A0!", "¡La mejor golosina!"}},
    {titles,
     {.breed = collie, .line = 7},
     {"Snow is fun", "Schnee macht Spaß", "La neige, c’est rigolo", "La nieve es divertida"}},
    {titles, {.breed = collie, .line = 8}, {"Getting bigger", "Ich werde größer", "Je grandis", "Creciendo"}},
    {titles,
     {.breed = collie, .line = 9},
     {"Action-Reaction", "Aktion-Reaktion", "Action-Réaction", "Acción-Reacción"}},
    {titles,
     {.breed = collie, .line = 10},
     {"Friday night :)", "Freitagabend :)", "Vendredi soir :)", "Viernes por la noche :)"}},
    {titles,
     {.breed = collie, .line = 11},
     {"Catching snowballs", "Schneebälle fangen", "J’attrape des boules de neige",
      "Atrapando bolas de nieve"}},
    {titles,
     {.breed = collie, .line = 12},
     {"Autumn playtime", "Spielzeit im Herbst", "Jeux d’automne", "Juegos de otoño"}},
    {titles,
     {.breed = collie, .line = 13},
     {"Road to new adventures", "Auf zu neuen Abenteuern", "En route vers de nouvelles aventures",
      "Rumbo a nuevas aventuras"}},
    {titles,
     {.breed = collie, .line = 14},
     {"Out of fuel", "Kein Sprit mehr", "Panne d’essence", "Sin gasolina"}},
    {titles,
     {.breed = collie, .line = 15},
     {"Wanna play? Please?", "Spielen wir? Bitte?", "On joue\u00A0? S’il te plaît\u00A0?",
      "¿Jugamos? ¿Por favor?"}},
    {titles,
     {.breed = collie, .line = 16},
     {"Rest in the fields", "Pause auf dem Feld", "Repos dans les champs", "Descanso en el campo"}},
    {titles,
     {.breed = collie, .line = 17},
     {"Glorious day", "Ein herrlicher Tag", "Une journée magnifique", "Un día glorioso"}},
    {titles,
     {.breed = collie, .line = 18},
     {"Everything ok?", "Alles okay?", "Tout va bien\u00A0?", "¿Todo bien?"}},
    {titles,
     {.breed = collie, .line = 19},
     {"Older and Wiser", "Älter und weiser", "Plus vieux et plus sage", "Más viejo y más sabio"}},
    // The second breed's own name stands in two of its titles in every language.
    {titles,
     {.breed = shiba, .line = 1},
     {"Arriving home", "Ankunft zu Hause", "Arrivée à la maison", "Llegando a casa"}},
    {titles,
     {.breed = shiba, .line = 2},
     {"My first adventure", "Mein erstes Abenteuer", "Ma première aventure", "Mi primera aventura"}},
    {titles,
     {.breed = shiba, .line = 3},
     {"Food is good", "Futter ist toll", "La nourriture, c’est bon", "La comida es buena"}},
    {titles,
     {.breed = shiba, .line = 4},
     {"Meeting neighbours", "Die Nachbarn kennenlernen", "Rencontre avec les voisins",
      "Conociendo a los vecinos"}},
    {titles,
     {.breed = shiba, .line = 5},
     {"Scratchy scratch", "Kratz, kratz", "Gratte, gratte", "Rasca, rasca"}},
    {titles,
     {.breed = shiba, .line = 6},
     {"Exploring the backyard", "Den Garten erkunden", "J’explore le jardin", "Explorando el patio"}},
    {titles,
     {.breed = shiba, .line = 7},
     {"Born to model", "Zum Model geboren", "Né pour être mannequin", "Nacido para ser modelo"}},
    {titles,
     {.breed = shiba, .line = 8},
     {"Beautiful lake", "Wunderschöner See", "Un lac magnifique", "Un lago precioso"}},
    {titles,
     {.breed = shiba, .line = 9},
     {"Found a ball", "Einen Ball gefunden", "J’ai trouvé une balle", "Encontré una pelota"}},
    {titles,
     {.breed = shiba, .line = 10},
     {"Feeling awesome", "Ich fühl mich großartig", "Au top de ma forme", "Me siento increíble"}},
    {titles,
     {.breed = shiba, .line = 11},
     {"Sleepy time", "Schlafenszeit", "L’heure de la sieste", "Hora de dormir"}},
    {titles, {.breed = shiba, .line = 12}, {"Getting tan", "Sonnenbaden", "Bronzette", "Tomando el sol"}},
    {titles,
     {.breed = shiba, .line = 13},
     {"Snack is life!", "Leckerli ist Leben!", "La friandise, c’est la vie\u00A0!",
      "¡Las golosinas son la vida!"}},
    {titles,
     {.breed = shiba, .line = 14},
     {"Bramzo meditation", "Bramzo-Meditation", "Méditation de Bramzo", "Meditación de Bramzo"}},
    {titles, {.breed = shiba, .line = 15}, {"Mondays...", "Montage...", "Les lundis...", "Los lunes..."}},
    {titles, {.breed = shiba, .line = 16}, {"Party boy", "Partylöwe", "Fêtard", "Fiestero"}},
    {titles,
     {.breed = shiba, .line = 17},
     {"My first selfie", "Mein erstes Selfie", "Mon premier selfie", "Mi primera selfie"}},
    {titles,
     {.breed = shiba, .line = 18},
     {"Have a nice day!", "Einen schönen Tag!", "Bonne journée\u00A0!", "¡Que tengas un buen día!"}},
    {titles,
     {.breed = shiba, .line = 19},
     {"My owner+Bramzo=Heaven!", "Mein Mensch+Bramzo=Himmel!", "Mon humain+Bramzo=Paradis\u00A0!",
      "¡Mi humano+Bramzo=Paraíso!"}},
    // Any other node or breed.
    {titles,
     {},
     {"True friendship!", "Wahre Freundschaft!", "Une amitié sincère\u00A0!", "¡Amistad verdadera!"}},

    {"memoriestext", {}, {"Memories", "Erinnerungen", "Souvenirs", "Recuerdos"}},
    {"diaryOfName", {}, {"Diary of:", "Tagebuch von:", "Journal de\u00A0:", "Diario de:"}},
    {"secretsunlocked",
     {},
     {"Secrets unlocked", "Geheimnisse freigeschaltet", "Secrets débloqués", "Secretos desbloqueados"}},
};

} // namespace

// Titles and labels come out in one span, the friendship row among them.
std::span<const TextRow> MemoryTextsChange::textRows() {
    // The table is constant and lives until the program ends, so the span never outlasts its rows.
    return rows;
}

// Breed and language are both string views with the number between them, so exchanging the two
// compiles and finds no title for the breed.
std::string_view MemoryTextsChange::memorytext(std::string_view breed, int lvl,
                                               std::string_view izberijezikan) const {
    // Narrowed at compile time and used for both lookups below. The three label rows have an empty
    // pick as well; leaving them out makes the friendship title the only row that an empty pick
    // can find.
    constexpr auto lines = linesOf(rows, titles);
    // The inner lookup is an argument and therefore runs on each call, even when the title is
    // found. It uses the caller's language, so the fallback is translated. For "shibainu" and 8
    // the outer lookup finds "Beautiful lake"; for 0 or 20 no row fits and "True friendship!" is
    // returned.
    return lineIn(izberijezikan, lines, {.breed = breed, .line = lvl}, lineIn(izberijezikan, lines, {}));
}

// The name has exactly one row, so no number is needed and there is no case to fall back from.
std::string_view MemoryTextsChange::memoriestext(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "memoriestext"));
}

// The colon is part of the text, in French with a no-break space before it, so a caller must not
// add another.
std::string_view MemoryTextsChange::diaryOfName(std::string_view izberijezikan) const {
    return textIn(izberijezikan, rowOf(rows, "diaryOfName"));
}

// Language is the same argument that the other methods call izberijezikan. The text has no colon
// of its own, unlike the diary label.
std::string_view MemoryTextsChange::secretsunlocked(std::string_view Language) const {
    return textIn(Language, rowOf(rows, "secretsunlocked"));
}

} // namespace paw
