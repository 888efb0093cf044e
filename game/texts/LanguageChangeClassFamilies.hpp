#pragma once

// The families of LanguageChangeClass. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/AdsConsentTextsChange.hpp"
#include "game/texts/families/CloudSocialTextsChange.hpp"
#include "game/texts/families/CoreScreenTextsChange.hpp"
#include "game/texts/families/DailyChecklistChange.hpp"
#include "game/texts/families/EventFortuneLinesChange.hpp"
#include "game/texts/families/FeedingLinesChange.hpp"
#include "game/texts/families/GreetingRepliesChange.hpp"
#include "game/texts/families/GroomingLinesChange.hpp"
#include "game/texts/families/GuideTextsChange.hpp"
#include "game/texts/families/JokeRepliesChange.hpp"
#include "game/texts/families/MemoryTextsChange.hpp"
#include "game/texts/families/MinigameRoutineTextsChange.hpp"
#include "game/texts/families/PetProgressTextsChange.hpp"
#include "game/texts/families/PetQuestionRepliesChange.hpp"
#include "game/texts/families/RewardTextsChange.hpp"
#include "game/texts/families/ShopItemTextsChange.hpp"
#include "game/texts/families/SpeechVocabularyChange.hpp"
#include "game/texts/families/TreatToyLinesChange.hpp"
#include "game/texts/families/TutorialIdeaLinesChange.hpp"
#include "game/texts/families/VehicleWalkArenaTextsChange.hpp"
#include "game/texts/families/WhinesChange.hpp"
#include "game/texts/families/WindowTextsChange.hpp"

namespace paw {

using LanguageChangeClassFamilies =
    TextFamilies<CoreScreenTextsChange, SpeechVocabularyChange, GreetingRepliesChange,
                 PetQuestionRepliesChange, JokeRepliesChange, WhinesChange, GuideTextsChange,
                 RewardTextsChange, MemoryTextsChange, CloudSocialTextsChange, AdsConsentTextsChange,
                 VehicleWalkArenaTextsChange, MinigameRoutineTextsChange, FeedingLinesChange,
                 GroomingLinesChange, TreatToyLinesChange, EventFortuneLinesChange, TutorialIdeaLinesChange,
                 WindowTextsChange, DailyChecklistChange, PetProgressTextsChange, ShopItemTextsChange>;

} // namespace paw
