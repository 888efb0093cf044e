/*
 * Serves two spoken shop lines and the buy button's word from one constant table in four
 * languages. The lookups differ only in their key: rowOf finds the row and textIn picks the text
 * for the language given.
 */
#include "game/texts/families/screens/ShopItemTextsChange.hpp"

#include "game/texts/TextLookup.hpp"

namespace paw {

namespace {

// Long texts are written as neighbouring literals that the compiler joins into one. A comma
// slipped between two pieces would split the text in two, and one lost after a text would glue two
// languages together.
constexpr TextRow rows[] = {
    {"zaruBuyItemsWithCoinsSay",
     {},
     {"Here you can buy awesome gadgets for your pet! You can also get your pet a new - mini - friend :)",
      "Hier kannst du tolle Sachen für dein Haustier kaufen! Du kannst ihm auch einen neuen - Mini - Freund "
      "besorgen :)",
      "Ici, tu peux acheter des gadgets géniaux pour ton animal\u00A0! Tu peux aussi lui offrir un nouveau - "
      "mini - ami :)",
      "¡Aquí puedes comprar cosas geniales para tu mascota! También puedes conseguirle un nuevo - mini - "
      "amigo :)"}},
    {"owlCoinsRandomSay",
     {},
     {"You can get free coins by taking good care of your pet! Playing games with your pet helps too :)",
      "Du bekommst gratis Münzen, wenn du dich gut um dein Haustier kümmerst! Mit deinem Haustier zu spielen "
      "hilft auch :)",
      "Tu peux gagner des pièces gratuites en prenant bien soin de ton animal\u00A0! Jouer avec lui aide "
      "aussi :)",
      "¡Puedes conseguir monedas gratis cuidando bien de tu mascota! Jugar con tu mascota también ayuda :)"}},
    {"buyWord", {}, {"Buy ", "Kaufen ", "Acheter ", "Comprar "}},
};

} // namespace

std::span<const TextRow> ShopItemTextsChange::textRows() {
    return rows;
}

std::string_view ShopItemTextsChange::zaruBuyItemsWithCoinsSay(std::string_view language) const {
    return textIn(language, rowOf(rows, "zaruBuyItemsWithCoinsSay"));
}

std::string_view ShopItemTextsChange::owlCoinsRandomSay(std::string_view language) const {
    return textIn(language, rowOf(rows, "owlCoinsRandomSay"));
}

// The word ends in a space in all four languages, which parts it from the name: "Buy " and
// "Blanket" give "Buy Blanket".
std::string_view ShopItemTextsChange::buyWord(std::string_view language) const {
    return textIn(language, rowOf(rows, "buyWord"));
}

} // namespace paw
