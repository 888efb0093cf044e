/*
 * Holds the table of words the pet listens for, and the labels of the voice settings, to exact
 * texts. Both lookups need a key and a language code that match to the letter, but they differ on
 * a miss: translatewords answers "default" and voiceSettings an empty text.
 */
#include "game/texts/LanguageChangeClass.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace paw::test {
namespace {

struct Word {
    std::string_view key;
    std::string_view code;
    std::string_view expected;
};

TEST(SpeechVocabulary, KeepsTheWordsThePetReactsTo) {
    const LanguageChangeClass texts;
    // A text need not resemble its key, and two keys may share one, as "love" and "iloveyou" do in
    // Spanish. Correcting an entry changes what the pet reacts to, so it has to show up here.
    const Word words[] = {
        {"bro", "USA", "rowe"},            // not "bro"
        {"favorite", "GERMAN", "Was ist"}, // a capital: never in a lower-cased sentence
        {"sick", "FRANCE", "asdasdwwd3r5r"},
        {"row", "FRANCE", "jajcanaokoimamrad"},
        {"do", "MEXICO", "me"},
        {"me", "MEXICO", "amas"},
        {"love", "MEXICO", "te quiero"},
        {"iloveyou", "MEXICO", "te quiero"},
        {"loveme2", "FRANCE", "tu m'aimes"},
        {"whatname1", "GERMAN", "wie heißen sie"},
        {"shake", "MEXICO", "dame la pat"},
        {"name", "GERMAN", "name"},
    };
    for (const Word& w : words)
        EXPECT_EQ(texts.translatewords(w.key, w.code), w.expected) << w.key << " " << w.code;
}

TEST(SpeechVocabulary, AWordALanguageLacksOrAnUnknownKeyGivesDefault) {
    const LanguageChangeClass texts;
    // The rows cover words a language lacks, a key with a capital or a blank at its end, an empty
    // key, and a code that is unknown or in lower case.
    const Word words[] = {
        {"get", "MEXICO", "default"},    {"rich2", "USA", "default"},  {"idiot", "GERMAN", "default"},
        {"colorg", "FRANCE", "default"}, {"Voice", "USA", "default"},  {"jump ", "GERMAN", "default"},
        {"", "FRANCE", "default"},       {"get", "mexico", "default"}, {"voice", "ITALY", "default"},
    };
    for (const Word& w : words)
        EXPECT_EQ(texts.translatewords(w.key, w.code), w.expected) << w.key << " " << w.code;
}

TEST(SpeechVocabulary, VoiceSettingsLabelsInGerman) {
    const LanguageChangeClass texts;
    const std::pair<std::string_view, std::string_view> labels[] = {
        {"voice", "Stimme *-*"},      {"pitch", "Lustig :)"},   {"language", "Sprache"},
        {"speed", "Geschwindigkeit"}, {"volume", "Lautstärke"}, {"title", "Stimmeinstellungen"},
    };
    for (const auto& [option, label] : labels) {
        EXPECT_EQ(texts.voiceSettings("GERMAN", option), label) << option;
        // The language's own name is not its code, so it finds no label.
        EXPECT_EQ(texts.voiceSettings("Deutsch", option), "") << option;
    }
    EXPECT_EQ(texts.voiceSettings("GERMAN", "pitch "), "");
}

} // namespace
} // namespace paw::test
