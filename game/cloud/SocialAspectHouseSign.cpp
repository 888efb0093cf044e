#include "game/cloud/SocialAspectLogic.hpp"

#include "engine/ui/Text.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/SaveFile.hpp"

#include <string>

namespace paw {

namespace {
constexpr engine::Color kSignedInColor{0, 1, 0, 1};
constexpr engine::Color kSignedOutColor{1, 0, 0, 1};
constexpr float kTutorialMove = 0.75f;
// The tutorial's step that asks for the sign-in, the one after it and the one for a failure.
constexpr int kSignInStep = 5, kSignedInStep = 6, kFailedStep = 69;

// A name in green, or "not signed in" in red.
void showSignedIn(engine::Text& label, bool signedIn, const std::string& name) {
    if (signedIn) {
        label.setText(name);
        label.setColor(kSignedInColor);
        return;
    }
    ReturnInfo* hub = ReturnInfo::Instance();
    if (hub && hub->languageClassExtra)
        label.setText(std::string(hub->languageClassExtra->notsignedin(hub->returnLanguage())));
    label.setColor(kSignedOutColor);
}
} // namespace

void SocialAspectLogic::setSignedInHouseSign() {
    engine::GameObject* object = world().find(houseSignName);
    engine::Text* sign = object ? object->getComponent<engine::Text>() : nullptr;
    if (!sign) return;
    const platform::GameService& service = device::cloud().gameService();
    const bool signedIn = service.isAuthenticated();
    showSignedIn(*sign, signedIn, service.playerName());
    if (!socialTutorialRunning) return;
    if (signedIn && currentTutPosition >= kSignInStep)
        moveTutorial(kTutorialMove, kSignedInStep);
    else if (!signedIn && currentTutPosition >= kSignedInStep)
        moveTutorial(kTutorialMove, kFailedStep);
}

void SocialAspectLogic::setSignedInLocal() {
    if (!playerNameId) return;
    const CloudGet* cloud = CloudGet::instance;
    const bool signedIn = cloud && cloud->isSignedIn();
    std::string name = device::saveFile().loadString(CloudGet::playerNameKey);
    if (name.empty()) name = device::cloud().gameService().playerName();
    // Signed in without any name to show: the label keeps what it says.
    if (signedIn && name.empty()) return;
    showSignedIn(*playerNameId, signedIn, name);
}

} // namespace paw
