#pragma once

// The families of LanguageClassExtra. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/screens/AdsConsentTextsExtra.hpp"
#include "game/texts/families/screens/ButtonCaptionsExtra.hpp"
#include "game/texts/families/screens/CloudSocialTextsExtra.hpp"
#include "game/texts/families/screens/CoreScreenTextsExtra.hpp"
#include "game/texts/families/pet/GardenRewardLinesExtra.hpp"
#include "game/texts/families/guide/GuideTextsExtra.hpp"
#include "game/texts/families/screens/HomeCaptionsExtra.hpp"
#include "game/texts/families/progress/MemoryTextsExtra.hpp"
#include "game/texts/families/play/MinigameRoutineTextsExtra.hpp"
#include "game/texts/families/pet/PetCareLinesExtra.hpp"
#include "game/texts/families/progress/PetProgressTextsExtra.hpp"
#include "game/texts/families/progress/PetRoomTextsExtra.hpp"
#include "game/texts/families/progress/RewardTextsExtra.hpp"
#include "game/texts/families/screens/ShopItemTextsExtra.hpp"
#include "game/texts/families/talk/TalkBoxTextsExtra.hpp"
#include "game/texts/families/play/VehicleWalkArenaTextsExtra.hpp"
#include "game/texts/families/screens/WindowTextsExtra.hpp"

namespace paw {

using LanguageClassExtraFamilies =
    TextFamilies<CoreScreenTextsExtra, GuideTextsExtra, RewardTextsExtra, MemoryTextsExtra,
                 CloudSocialTextsExtra, AdsConsentTextsExtra, VehicleWalkArenaTextsExtra,
                 MinigameRoutineTextsExtra, PetCareLinesExtra, GardenRewardLinesExtra, TalkBoxTextsExtra,
                 ButtonCaptionsExtra, WindowTextsExtra, PetRoomTextsExtra, PetProgressTextsExtra,
                 ShopItemTextsExtra, HomeCaptionsExtra>;

} // namespace paw
