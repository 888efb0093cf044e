#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"

namespace paw {

namespace {
constexpr engine::Color kSignedInColor{0, 1, 0, 1};
constexpr engine::Color kSignedOutColor{1, 0, 0, 1};
constexpr float kTutorialMove = 0.75f;
// The tutorial's step that asks for the sign-in, the one after it and the one for a failure.
constexpr int kSignInStep = 5, kSignedInStep = 6, kFailedStep = 69;
} // namespace

void SocialAspectLogic::setSignedInHouseSign() {
    engine::GameObject* object = world().find(houseSignName);
    engine::Text* sign = object ? object->getComponent<engine::Text>() : nullptr;
    if (!sign) return;
    const platform::GameService& service = device::cloud().gameService();
    const bool signedIn = service.isAuthenticated();
    if (signedIn) {
        sign->setText(service.playerName());
        sign->setColor(kSignedInColor);
    } else {
        ReturnInfo* hub = ReturnInfo::Instance();
        if (hub && hub->languageClassExtra)
            sign->setText(std::string(hub->languageClassExtra->notsignedin(hub->returnLanguage())));
        sign->setColor(kSignedOutColor);
    }
    if (!socialTutorialRunning) return;
    if (signedIn && currentTutPosition >= kSignInStep) {
        cancelInvoke(starterTimer);
        socialTutorialStarter(kTutorialMove, kSignedInStep);
    } else if (!signedIn && currentTutPosition >= kSignedInStep) {
        cancelInvoke(starterTimer);
        socialTutorialStarter(kTutorialMove, kFailedStep);
    }
}

} // namespace paw
