#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
} // namespace paw::engine

namespace paw {

class splashyLogicNew;

// The terms window of the start; accepting stores "terms" and hands over to the splash.
class TermsLogic : public engine::Component {
public:
    static constexpr float safetyAcceptDelay = 9;
    static constexpr std::string_view longLoadEvent = "OnAcceptLongLoad=Ver=";

    engine::Ref<splashyLogicNew> splashyLogicNewS;
    engine::Ref<engine::Text> textObjectSet;
    engine::Ref<engine::Text> titleWindow;
    engine::Ref<engine::Text> termsText;
    engine::Ref<engine::Text> acceptButtonText;
    engine::Ref<engine::Text> termsButtonText;

    void start() override { setAllTexts(); }

    void setAllTexts();
    void onAcceptButtonCLick();
    void safetyAccept();
};

} // namespace paw
