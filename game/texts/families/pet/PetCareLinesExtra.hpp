#pragma once

#include "game/texts/TextRow.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace paw {

// The pet's lines that LanguageClassExtra keeps for care, sleep, petting, room design, progress,
// toilet accidents and discipline routines. The random ones draw before they look at the language.
// A breed or number outside a getter's set gets ":)".
class PetCareLinesExtra {
public:
    static std::span<const TextRow> textRows();

    // stat: 1 food (one line), 2 water (one of two).
    std::string_view petTalksStats(std::string_view izberijezikan, std::int32_t stat) const;
    // startOrWhine: 1 when the game starts; any other value for the empty bag or jug.
    std::string_view kitchenFoodSay(std::string_view izberijezikan, std::string_view breed,
                                    std::int32_t startOrWhine) const;
    std::string_view kitchenDrinkSay(std::string_view izberijezikan, std::string_view breed,
                                     std::int32_t startOrWhine) const;
    std::string_view dailyListDoneSay(std::string_view izberijezikan) const;
    std::string_view sayFellReallyGood(std::string_view izberijezikan) const;
    std::string_view ifeelEnergetic(std::string_view izberijezikan) const;
    std::string_view needSleepSay(std::string_view izberijezikan) const;
    std::string_view wakeUp(std::string_view izberjezikan) const;
    std::string_view wakeUpRefreshed(std::string_view izberijezikan) const;
    // The breed comes first here.
    std::string_view comeBackTomorrowSay(std::string_view breedchoice, std::string_view izberjezikan) const;
    std::string_view bozanjesayreaction(std::string_view izberijezikan) const;
    std::string_view whyustopbozanje(std::string_view izberijezikan) const;
    std::string_view momentplease(std::string_view izberijezikan) const;
    std::string_view yourRoomChangeSay(std::string_view izberijezikan) const;
    std::string_view onNewLevelPetSay(std::string_view izberijezikan, std::string_view breed) const;
    std::string_view featureUnlockedDogSay(std::string_view izberijezikan) const;
    // featureID: 4 talking, 7 the parrot game, 10 the fortune teller.
    std::string_view dogSayWeHaveToLevelUp(std::string_view izberjezikan, std::int32_t featureID) const;
    std::string_view dogsayplsrateur(std::string_view izberijezikan) const;
    std::string_view sayThankYouForThisIloveIt(std::string_view izberijezikan) const;

    std::string_view poopups(std::string_view izberijezikan, std::string_view breed) const;
    std::string_view pleasecleanit(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view thankyoupoop(std::string_view izberijezikan, std::string_view breedchoice) const;
    std::string_view donottakeapicture(std::string_view izberijezikan, std::string_view breed) const;
    std::string_view doggoSayDisciplineTime(std::string_view izberijezikan) const;
    std::string_view youLackDiscipline(std::string_view izberijezikan) const;
};

} // namespace paw
