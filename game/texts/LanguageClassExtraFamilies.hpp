#pragma once

// The families of LanguageClassExtra. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/CoreScreenTextsExtra.hpp"

namespace paw {

using LanguageClassExtraFamilies = TextFamilies<CoreScreenTextsExtra>;

} // namespace paw
