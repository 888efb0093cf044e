#pragma once

// The families of LanguageClassExtra. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/AdsConsentTextsExtra.hpp"
#include "game/texts/families/ButtonCaptionsExtra.hpp"
#include "game/texts/families/CloudSocialTextsExtra.hpp"
#include "game/texts/families/CoreScreenTextsExtra.hpp"
#include "game/texts/families/GardenRewardLinesExtra.hpp"
#include "game/texts/families/GuideTextsExtra.hpp"
#include "game/texts/families/MemoryTextsExtra.hpp"
#include "game/texts/families/MinigameRoutineTextsExtra.hpp"
#include "game/texts/families/PetCareLinesExtra.hpp"
#include "game/texts/families/PetProgressTextsExtra.hpp"
#include "game/texts/families/PetRoomTextsExtra.hpp"
#include "game/texts/families/RewardTextsExtra.hpp"
#include "game/texts/families/ShopItemTextsExtra.hpp"
#include "game/texts/families/TalkBoxTextsExtra.hpp"
#include "game/texts/families/VehicleWalkArenaTextsExtra.hpp"
#include "game/texts/families/WindowTextsExtra.hpp"

namespace paw {

using LanguageClassExtraFamilies =
    TextFamilies<CoreScreenTextsExtra, GuideTextsExtra, RewardTextsExtra, MemoryTextsExtra,
                 CloudSocialTextsExtra, AdsConsentTextsExtra, VehicleWalkArenaTextsExtra,
                 MinigameRoutineTextsExtra, PetCareLinesExtra, GardenRewardLinesExtra, TalkBoxTextsExtra,
                 ButtonCaptionsExtra, WindowTextsExtra, PetRoomTextsExtra, PetProgressTextsExtra,
                 ShopItemTextsExtra>;

} // namespace paw
