#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageChangeClass.hpp"

#include <string>

namespace paw {

// The caption of the voice window's test button: the pet's love line.
class setTextLanguageLoveYou : public engine::Component {
public:
    engine::Ref<engine::Text> setTextTestSay; // set in the scene

    void start() override {
        ReturnInfo* hub = ReturnInfo::Instance();
        if (!hub || !hub->languagechangeclass || !setTextTestSay) return;
        std::string language = ReturnInfo::getLanguageInfo->empty() ? "USA" : *ReturnInfo::getLanguageInfo;
        setTextTestSay->setText(
            std::string(hub->languagechangeclass->loveyoutoo(language, ReturnInfo::getBreed)));
    }
};

} // namespace paw
