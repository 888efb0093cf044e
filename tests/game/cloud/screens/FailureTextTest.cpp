/*
 * Checks failureText for five language names: German, French and Spanish texts for GERMAN, FRANCE
 * and MEXICO, and the English one for USA, for ITALY, which has no text of its own, and for an
 * empty name.
 */
#include "game/cloud/screens/somethingWentWrongCall.hpp"

#include <gtest/gtest.h>

namespace paw::test {
namespace {

TEST(FailureText, TwoLinesInThePreferredLanguageAndEnglishForAnyOther) {
    const struct {
        const char* language;
        const char* text;
    } cases[] = {
        {"", "Something went wrong :(\nPlease try again *_*"},
        {"USA", "Something went wrong :(\nPlease try again *_*"},
        {"GERMAN", "Etwas ist schief gelaufen.\nBitte versuche es erneut *_*"},
        {"FRANCE", "Une erreur s'est produite.\nVeuillez réessayer *_*"},
        {"MEXICO", "Algo salió mal.\nPor favor, vuelva a intentarlo *_*"},
        {"ITALY", "Something went wrong :(\nPlease try again *_*"},
    };
    // The language is streamed into the message, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(somethingWentWrongCall::failureText(c.language), c.text) << c.language;
}

} // namespace
} // namespace paw::test
