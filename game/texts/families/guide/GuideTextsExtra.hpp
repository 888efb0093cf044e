#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// What Zaru says in the first-run and friends tutorials and on the other screens, the pet's lines
// inside the tutorial and the new-pet intro, as LanguageClassExtra holds them. A number or breed
// no screen passes gives the empty text.
class GuideTextsExtra {
public:
    static std::span<const TextRow> textRows();

    std::string_view newTutorialSayZaru(std::string_view izberijezikan, int position) const;
    // Line 3 follows the pet's name and so starts with a blank.
    std::string_view zaruSayNamePet(std::string_view izberijezikan, int pos) const;
    std::string_view newTutorialSayDoggo(std::string_view izberijezikan, int position) const;
    std::string_view zaruTutorialSayExtra(std::string_view izberijezikan, int position) const;
    std::string_view tutorialInteractiveExtra(std::string_view izberijezikan, int position) const;
    std::string_view zaruSocialTutorialSay(std::string_view izberijezikan, int pos) const;
    std::string_view socialTutorialTexts(std::string_view izberijezikan) const;
    std::string_view introNewPetText(std::string_view izberijezikan, std::string_view breed) const;
    // The carousel's keys: "bordercolli", "shibainu", "cassy" and "puppy".
    std::string_view choosebreedowly(std::string_view language, std::string_view breed) const;
    std::string_view zaruSayCongratsShibaInu(std::string_view izberijezikan) const;
    std::string_view zaruMatchyTalk(std::string_view izberijezikan, int random) const;
    std::string_view zaruMiniGames(std::string_view izberijezikan) const;
    // One of two lines, drawn anew on every call.
    std::string_view zaruSayDiploma(std::string_view izberijezikan) const;
    std::string_view scheduleZaruSay(std::string_view izberijezikan) const;
    std::string_view petHelpSystem(std::string_view izberijezikan, int stat) const;
};

} // namespace paw
