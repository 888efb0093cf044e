#pragma once

// The families of LanguageChangeClass. A new family is its include here and its name in the list.
#include "game/texts/TextFamilies.hpp"
#include "game/texts/families/screens/AdsConsentTextsChange.hpp"
#include "game/texts/families/screens/CloudSocialTextsChange.hpp"
#include "game/texts/families/screens/CoreScreenTextsChange.hpp"
#include "game/texts/families/progress/DailyChecklistChange.hpp"
#include "game/texts/families/pet/EventFortuneLinesChange.hpp"
#include "game/texts/families/pet/FeedingLinesChange.hpp"
#include "game/texts/families/talk/GreetingRepliesChange.hpp"
#include "game/texts/families/pet/GroomingLinesChange.hpp"
#include "game/texts/families/guide/GuideTextsChange.hpp"
#include "game/texts/families/talk/JokeRepliesChange.hpp"
#include "game/texts/families/progress/MemoryTextsChange.hpp"
#include "game/texts/families/play/MinigameRoutineTextsChange.hpp"
#include "game/texts/families/progress/PetProgressTextsChange.hpp"
#include "game/texts/families/talk/PetQuestionRepliesChange.hpp"
#include "game/texts/families/progress/RewardTextsChange.hpp"
#include "game/texts/families/screens/ShopItemTextsChange.hpp"
#include "game/texts/families/talk/SpeechVocabularyChange.hpp"
#include "game/texts/families/pet/TreatToyLinesChange.hpp"
#include "game/texts/families/guide/TutorialIdeaLinesChange.hpp"
#include "game/texts/families/play/VehicleWalkArenaTextsChange.hpp"
#include "game/texts/families/pet/WhinesChange.hpp"
#include "game/texts/families/screens/WindowTextsChange.hpp"

namespace paw {

using LanguageChangeClassFamilies =
    TextFamilies<CoreScreenTextsChange, SpeechVocabularyChange, GreetingRepliesChange,
                 PetQuestionRepliesChange, JokeRepliesChange, WhinesChange, GuideTextsChange,
                 RewardTextsChange, MemoryTextsChange, CloudSocialTextsChange, AdsConsentTextsChange,
                 VehicleWalkArenaTextsChange, MinigameRoutineTextsChange, FeedingLinesChange,
                 GroomingLinesChange, TreatToyLinesChange, EventFortuneLinesChange, TutorialIdeaLinesChange,
                 WindowTextsChange, DailyChecklistChange, PetProgressTextsChange, ShopItemTextsChange>;

} // namespace paw
