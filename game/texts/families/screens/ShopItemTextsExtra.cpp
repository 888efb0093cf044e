/*
 * Turns the shop's numbers (kinds, sub-kinds, item ids and page positions) into captions in four
 * languages. The numbered lookups share one pattern: linesOf gathers the rows of a key, and lineIn
 * picks one by line number, mostly with a second lookup as the fallback for numbers without a row.
 * Item ids and shop pages are first translated into line numbers by itemNameLine and pageLine, so
 * those two helpers and the table must be changed together. Keys with a single text go through
 * rowOf and textIn. All data is constant, and no lookup depends on an earlier one.
 */
#include "game/texts/families/screens/ShopItemTextsExtra.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// The highest kind that has a shop page, and also the line of the toys row that
// itemGeneralNamesBuy falls back to. The range check, the row and the fallback share this name, so
// changing the number moves all three.
constexpr int toysKind = 10;
// The line subITemNamesGeneral falls back to. The row itself is numbered with this constant, so
// the fallback keeps pointing at an existing row if the number changes.
constexpr int meatSubKind = 1;
// An item with a name of its own whose row also stands in for ids without one: asking for 124 and
// asking for 46 give the same text.
constexpr int goodBoyTreat = 124;
// Negative, so it can't meet the line of a real page, which is 0 or more.
constexpr int outsideShop = -1;

// Item ids that share one name have the row of the first id of their range; every other named
// item has a row of its own id.
struct SharedName {
    // Both ends belong to the range, so {1, 6} covers six ids.
    int first;
    int last;
};
// The ranges don't overlap, so at most one matches an id and their order doesn't matter. The first
// id of each has a row under itemSpecificNamesBuy. A new range needs one too, or all its items
// would get the treat's name.
constexpr SharedName sharedNames[] = {{1, 6},     {20, 25},   {140, 145}, {160, 165}, {180, 185},
                                      {200, 205}, {700, 711}, {800, 815}, {900, 920}, {1000, 1011}};

// A shop page's row: the kind times 100, plus the sub-kind for the food and garden pages (309 and
// 899 for their sub-kinds without a page of their own); -1 outside the shop.
constexpr int pageLine(int kind, int sub) {
    // Has to come before the arithmetic: kind 11 would otherwise become 1100, a line that no
    // storeName row carries.
    if (kind < 0 || kind > toysKind) return outsideShop;
    if (kind == 1) return 0; // both sleep kinds share a page
    // Sub-kind 2 gives 302, the vegetables, while 7 or -1 gives 309. The sub-kind is checked at
    // both ends, so a negative one can't slide down into the 200s.
    if (kind == 3) return 300 + (sub >= 0 && sub <= 4 ? sub : 9);
    // The garden's sub-kinds have a gap: 0 and 5 to 8 keep their number, 1 to 4 and all others go
    // to 899. So 6 gives 806, the butterflies, and 3 gives 899, which still lies below 900, where
    // the next kind begins.
    if (kind == 8) return 800 + (sub == 0 || (sub >= 5 && sub <= 8) ? sub : 99);
    // The sub-kind plays no part for the remaining kinds: kind 4 gives 400 whatever sub is.
    return kind * 100;
}

constexpr TextRow rows[] = {
    sameInAll("itemGeneralNamesBuy", {.line = 0}, "Sleep mask"),
    sameInAll("itemGeneralNamesBuy", {.line = 1}, "Blanket"),
    sameInAll("itemGeneralNamesBuy", {.line = 2}, "Drinks"),
    sameInAll("itemGeneralNamesBuy", {.line = 3}, "Food"),
    {"itemGeneralNamesBuy", {.line = 4}, {"Shampoo", "Fellshampoo", "Shampooing", "Champú"}},
    {"itemGeneralNamesBuy", {.line = 5}, {"Toothpaste", "Zahnpasta", "Dentifrice", "Pasta dental"}},
    {"itemGeneralNamesBuy",
     {.line = 6},
     {"Health kit", "Gesundheits-Kit", "Trousse de santé", "Botiquín de salud"}},
    {"itemGeneralNamesBuy", {.line = 7}, {"Flea spray", "Flohspray", "Spray anti-puces", "Spray antipulgas"}},
    {"itemGeneralNamesBuy", {.line = 8}, {"Gardening", "Gartenarbeit", "Jardinage", "Jardinería"}},
    {"itemGeneralNamesBuy",
     {.line = 9},
     {"Your Room :)", "Dein Zimmer :)", "Ta chambre :)", "Tu habitación :)"}},
    {"itemGeneralNamesBuy", {.line = toysKind}, {"Toys :)", "Spielzeug :)", "Jouets :)", "Juguetes :)"}},

    sameInAll("subITemNamesGeneral", {.line = meatSubKind}, "Meat"),
    sameInAll("subITemNamesGeneral", {.line = 2}, "Vegetables"),
    sameInAll("subITemNamesGeneral", {.line = 3}, "Candy"),
    sameInAll("subITemNamesGeneral", {.line = 4}, "Fruit"),
    {"subITemNamesGeneral", {.line = 5}, {"Flowers", "Blumen", "Fleurs", "Flores"}},
    {"subITemNamesGeneral", {.line = 6}, {"Butterflies", "Schmetterlinge", "Papillons", "Mariposas"}},
    {"subITemNamesGeneral", {.line = 7}, {"Fertilizer", "Dünger", "Engrais", "Fertilizante"}},
    sameInAll("subITemNamesGeneral", {.line = 8}, "Extra :)"),
    {"subITemNamesGeneral", {.line = 9}, {"Wallpaper", "Tapete", "Papier peint", "Papel pintado"}},
    {"subITemNamesGeneral", {.line = 11}, {"Decor", "Deko", "Déco", "Decoración"}},
    {"subITemNamesGeneral", {.line = 12}, {"Toys :)", "Spielzeug :)", "Jouets :)", "Juguetes :)"}},

    sameInAll("itemSpecificNamesBuy", {.line = 1}, "Sleep mask"),
    sameInAll("itemSpecificNamesBuy", {.line = 20}, "Blanket"),
    sameInAll("itemSpecificNamesBuy", {.line = 40}, "Water"),
    sameInAll("itemSpecificNamesBuy", {.line = 41}, "Dog tea :)"),
    sameInAll("itemSpecificNamesBuy", {.line = 42}, "Carrot Juice"),
    sameInAll("itemSpecificNamesBuy", {.line = 43}, "Vitamin Water"),
    sameInAll("itemSpecificNamesBuy", {.line = 44}, "Mineral Water"),
    sameInAll("itemSpecificNamesBuy", {.line = 45}, "Energy Drink"),
    sameInAll("itemSpecificNamesBuy", {.line = 60}, "Chicken"),
    sameInAll("itemSpecificNamesBuy", {.line = 61}, "Beef"),
    sameInAll("itemSpecificNamesBuy", {.line = 62}, "Pork"),
    sameInAll("itemSpecificNamesBuy", {.line = 63}, "Turkey"),
    sameInAll("itemSpecificNamesBuy", {.line = 64}, "Shrimp"),
    sameInAll("itemSpecificNamesBuy", {.line = 65}, "Tuna"),
    sameInAll("itemSpecificNamesBuy", {.line = 66}, "Salmon"),
    sameInAll("itemSpecificNamesBuy", {.line = 80}, "Cucumber"),
    sameInAll("itemSpecificNamesBuy", {.line = 81}, "Broccoli"),
    sameInAll("itemSpecificNamesBuy", {.line = 82}, "Carrot"),
    sameInAll("itemSpecificNamesBuy", {.line = 83}, "Green Beans"),
    sameInAll("itemSpecificNamesBuy", {.line = 84}, "Green Peas"),
    sameInAll("itemSpecificNamesBuy", {.line = 85}, "Zucchini"),
    sameInAll("itemSpecificNamesBuy", {.line = 86}, "Pumpkin"),
    sameInAll("itemSpecificNamesBuy", {.line = 100}, "Apple"),
    sameInAll("itemSpecificNamesBuy", {.line = 101}, "Banana"),
    sameInAll("itemSpecificNamesBuy", {.line = 102}, "Blueberries"),
    sameInAll("itemSpecificNamesBuy", {.line = 103}, "Strawberries"),
    sameInAll("itemSpecificNamesBuy", {.line = 104}, "Watermelon"),
    sameInAll("itemSpecificNamesBuy", {.line = 120}, "Gummy Bears"),
    sameInAll("itemSpecificNamesBuy", {.line = 121}, "Pie"),
    sameInAll("itemSpecificNamesBuy", {.line = 122}, "Cake"),
    sameInAll("itemSpecificNamesBuy", {.line = 123}, "Sweet Jelly"),
    sameInAll("itemSpecificNamesBuy", {.line = goodBoyTreat}, "Good Boy Treat :O"),
    {"itemSpecificNamesBuy",
     {.line = 125},
     {"Energy Bar", "Energieriegel", "Barre énergétique", "Barrita energética"}},
    {"itemSpecificNamesBuy",
     {.line = 140},
     {"Health kit", "Gesundheits-Kit", "Trousse de santé", "Botiquín de salud"}},
    {"itemSpecificNamesBuy", {.line = 160}, {"Toothpaste", "Zahnpasta", "Dentifrice", "Pasta dental"}},
    {"itemSpecificNamesBuy",
     {.line = 180},
     {"Flea spray", "Flohspray", "Spray anti-puces", "Spray antipulgas"}},
    {"itemSpecificNamesBuy", {.line = 200}, {"Shampoo", "Fellshampoo", "Shampooing", "Champú"}},
    {"itemSpecificNamesBuy",
     {.line = 600},
     {"Garden hose", "Gartenschlauch", "Tuyau d’arrosage", "Manguera de jardín"}},
    {"itemSpecificNamesBuy", {.line = 601}, {"Sprinkler", "Rasensprenger", "Arroseur", "Aspersor"}},
    {"itemSpecificNamesBuy", {.line = 602}, {"Fountain", "Brunnen", "Fontaine", "Fuente"}},
    {"itemSpecificNamesBuy", {.line = 603}, {"Clouds", "Wolken", "Nuages", "Nubes"}},
    {"itemSpecificNamesBuy", {.line = 604}, {"Shovel", "Schaufel", "Pelle", "Pala"}},
    {"itemSpecificNamesBuy", {.line = 605}, {"Catcher", "Kescher", "Filet", "Red"}},
    {"itemSpecificNamesBuy", {.line = 700}, {"Wallpaper", "Tapete", "Papier peint", "Papel pintado"}},
    {"itemSpecificNamesBuy", {.line = 800}, {"Carpet", "Teppich", "Tapis", "Alfombra"}},
    {"itemSpecificNamesBuy", {.line = 900}, {"Decor", "Deko", "Déco", "Decoración"}},
    {"itemSpecificNamesBuy", {.line = 1000}, {"Toys :)", "Spielzeug :)", "Jouets :)", "Juguetes :)"}},

    {"shopOfGoods", {}, {"Best Shop :)", "Bester Shop :)", "Meilleur magasin :)", "Mejor tienda :)"}},

    sameInAll("storeName", {.line = 0}, "Sleep Accessories"),
    sameInAll("storeName", {.line = 200}, "Drinks"),
    sameInAll("storeName", {.line = 300}, "Food"),
    sameInAll("storeName", {.line = 301}, "Food-Meats"),
    sameInAll("storeName", {.line = 302}, "Food-Vegetables"),
    sameInAll("storeName", {.line = 303}, "Food-Candy :)"),
    sameInAll("storeName", {.line = 304}, "Food-Fruit :)"),
    sameInAll("storeName", {.line = 309}, "Food\nCandy :)"),
    // The English prefix stays in every language; only the item word is translated.
    {"storeName",
     {.line = 400},
     {"Hygiene Accessories-Shampoo", "Hygiene Accessories-Shampoo", "Hygiene Accessories-Shampooing",
      "Hygiene Accessories-Champú"},
     Untranslated::german},
    {"storeName",
     {.line = 500},
     {"Hygiene Accessories-Toothpaste", "Hygiene Accessories-Zahnpasta", "Hygiene Accessories-Dentifrice",
      "Hygiene Accessories-Pasta dental"}},
    {"storeName",
     {.line = 600},
     {"Health Accessories-Health kit", "Health Accessories-Gesundheits-Kit",
      "Health Accessories-Trousse de santé", "Health Accessories-Botiquín de salud"}},
    {"storeName",
     {.line = 700},
     {"Health Accessories-Flea spray", "Health Accessories-Flohspray", "Health Accessories-Spray anti-puces",
      "Health Accessories-Spray antipulgas"}},
    {"storeName", {.line = 800}, {"Garden :)", "Garten :)", "Jardin :)", "Jardín :)"}},
    {"storeName", {.line = 805}, {"Flowers", "Blumen", "Fleurs", "Flores"}},
    {"storeName", {.line = 806}, {"Butterflies", "Schmetterlinge", "Papillons", "Mariposas"}},
    {"storeName", {.line = 807}, {"Fertilizer", "Dünger", "Engrais", "Fertilizante"}},
    sameInAll("storeName", {.line = 808}, "Extra :)"),
    sameInAll("storeName", {.line = 899}, "Garden :)"),
    {"storeName", {.line = 900}, {"Your Room :)", "Dein Zimmer :)", "Ta chambre :)", "Tu habitación :)"}},
    {"storeName", {.line = 1000}, {"Toys :)", "Spielzeug :)", "Jouets :)", "Juguetes :)"}},
    sameInAll("storeName", {.line = outsideShop}, "Living Room"),

    {"zaruSayCoinsGet",
     {},
     {"Play games or watch an add to earn coins :)",
      "Spiel Minispiele oder schau dir Werbung an, um Münzen zu verdienen :)",
      "Joue à des jeux ou regarde une pub pour gagner des pièces :)",
      "Juega o mira un anuncio para ganar monedas :)"}},
    {"purchaseSuccess",
     {},
     {"Purchase completed :)", "Kauf abgeschlossen :)", "Achat terminé :)", "Compra completada :)"}},
    {"lockedFeatureTranslate",
     {.line = 1},
     {"Locked Feature!", "Gesperrte Funktion!", "Fonctionnalité verrouillée\u00A0!", "¡Función bloqueada!"}},
    {"lockedFeatureTranslate",
     {.line = 2},
     {"Reach Level ", "Erreiche Level ", "Atteindre le niveau ", "Alcanza el nivel "}},
    {"lockedFeatureTranslate", {.line = 3}, {"OR", "ODER", "OU", "O"}},
    {"featureUnlocked",
     {},
     {"Feature unlocked :)", "Funktion freigeschaltet :)", "Fonctionnalité débloquée :)",
      "Característica desbloqueada :)"}},
};

constexpr int itemNameLine(int id) {
    // 703 lies between 700 and 711 and so becomes 700, the wallpaper row.
    for (const SharedName& range : sharedNames)
        if (id >= range.first && id <= range.last) return range.first;
    // An id outside the ranges goes on unchanged, whether or not it has a row: 61 finds the beef,
    // while 712 finds nothing and leaves the answer to the caller's fallback.
    return id;
}

} // namespace

std::span<const TextRow> ShopItemTextsExtra::textRows() {
    return rows;
}

std::string_view ShopItemTextsExtra::itemGeneralNamesBuy(std::string_view language, int item) const {
    const auto lines = linesOf(rows, "itemGeneralNamesBuy");
    // The toys text is an argument, so it is looked up on each call, even when the kind has a row.
    // It uses the same language, so kind 42 still gives a caption in the language asked for.
    return lineIn(language, lines, {.line = item}, lineIn(language, lines, {.line = toysKind}));
}

std::string_view ShopItemTextsExtra::subITemNamesGeneral(std::string_view language, int subItem) const {
    const auto lines = linesOf(rows, "subITemNamesGeneral");
    return lineIn(language, lines, {.line = subItem}, lineIn(language, lines, {.line = meatSubKind}));
}

std::string_view ShopItemTextsExtra::itemSpecificNamesBuy(std::string_view language, int generalItem) const {
    const auto lines = linesOf(rows, "itemSpecificNamesBuy");
    // The id is reduced to its range's first id before the lookup; without that, most ids of a
    // range would miss their row. 143 becomes 140 and gives the health kit, while 146 stays 146,
    // has no row and gives the treat's name.
    return lineIn(language, lines, {.line = itemNameLine(generalItem)},
                  lineIn(language, lines, {.line = goodBoyTreat}));
}

std::string_view ShopItemTextsExtra::shopOfGoods(std::string_view language) const {
    return textIn(language, rowOf(rows, "shopOfGoods"));
}

std::string_view ShopItemTextsExtra::storeName(std::string_view language, int generalItem,
                                               int MeatVegCand) const {
    // Needs no fallback text, because pageLine returns only numbers that have a row; a new number
    // there needs a new storeName row. Kind 8 with sub-kind 5 gives 805, the flowers, and kind 12
    // gives -1, the living room.
    return lineIn(language, linesOf(rows, "storeName"), {.line = pageLine(generalItem, MeatVegCand)});
}

std::string_view ShopItemTextsExtra::zaruSayCoinsGet(std::string_view language) const {
    return textIn(language, rowOf(rows, "zaruSayCoinsGet"));
}

std::string_view ShopItemTextsExtra::purchaseSuccess(std::string_view language) const {
    return textIn(language, rowOf(rows, "purchaseSuccess"));
}

std::string_view ShopItemTextsExtra::lockedFeatureTranslate(std::string_view language, int pos) const {
    const auto lines = linesOf(rows, "lockedFeatureTranslate");
    return lineIn(language, lines, {.line = pos}, lineIn(language, lines, {.line = 3}));
}

std::string_view ShopItemTextsExtra::featureUnlocked(std::string_view language) const {
    return textIn(language, rowOf(rows, "featureUnlocked"));
}

} // namespace paw
