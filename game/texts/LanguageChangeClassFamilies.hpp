#pragma once

// The families of LanguageChangeClass. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/CoreScreenTextsChange.hpp"
#include "game/texts/families/SpeechVocabularyChange.hpp"

namespace paw {

using LanguageChangeClassFamilies = TextFamilies<CoreScreenTextsChange, SpeechVocabularyChange>;

} // namespace paw
