#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

namespace paw {

// The social hub, on the home's object "SocialAspect_NON". It drives the friends-screen tutorial
// with a step counter of its own (SocialAspectLogic.cpp); Zaru's part of each step is the guide's.
class SocialAspectLogic : public engine::Component {
public:
    static constexpr std::string_view objectName = "SocialAspect_NON";
    // The name sign on the house outdoors.
    static constexpr std::string_view houseSignName = "SignedInHouseText";
    // Preference: 1 once the friends tutorial reached its step 8.
    static constexpr std::string_view socialTutorialKey = "socialTutorial";
    static constexpr std::string_view starterTimer = "socialTutorialStarter";

    // The tutorial's overlay template; its first child tells what an invited friend has to do.
    engine::Prefab tutorialGeneralFab;
    // The friends tutorial's step, 0 while idle.
    int currentTutPosition = 0;
    bool socialTutorialRunning = false;
    engine::Ref<engine::GameObject> socialTutorialObject;

    // 0 moves to the next step, another number to that step.
    void socialTutorial(int forcePosition);
    // Sets a forced step at once, then runs it (or the next step) after `delay`.
    void socialTutorialStarter(float delay, int forcePosition);
    // Every activity stop: a running friends tutorial ends, Zaru leaves.
    void safetySocialTutorialCancel();
    // The add-friend button; the preview window it opens is not built yet.
    void onSendNewFriendInviteBtnClick();

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        SocialAspectLogic* instance = nullptr;
    };
    // The first hub of the scene; a later one leaves it in place.
    static inline engine::StateField<&PerGame::instance> instance;
    // The label with the player's name as friends see it; set in the scene.
    engine::Ref<engine::Text> playerNameId;

    void awake() override;
    void onDestroy() override;
    // The cloud hub's outcomes arrive here.
    // TODO(cloud): not built yet
    void changeSocialStatus(int /*statusSet*/, const std::string& /*optionalInfo*/) {}
    // TODO(cloud): not built yet
    void checkAndRunSocial() {}
    // TODO(cloud): not built yet
    void onSendNaughtyGiftBtnClick() {}
    // TODO(cloud): not built yet
    void sendNaughtyItemNow() {}
    // TODO(cloud): not built yet
    void onSendGiftBtnClick() {}
    // TODO(cloud): not built yet
    void onSendWalkInviteBtnClick() {}
    // The house's sign outdoors names the signed-in player (green) or says nobody is (red); a running
    // tutorial moves on with the sign-in (SocialAspectHouseSign.cpp).
    void setSignedInHouseSign();
    // The player-name label: the stored or the game service's name in green, or "not signed in" in red.
    void setSignedInLocal();
    // TODO(cloud): not built yet
    void onSwitchHouseSetItemsSocialWdelay() {}
    // TODO(cloud): not built yet
    bool onNewRewardForNewFriendShow() { return false; }
    // TODO(cloud): not built yet
    void deletePreviewWindow() {}
    // TODO(cloud): not built yet
    void onEndTutorialCheckIfFriendInvite() {}

private:
    bool gateOpen(bool closingRun) const;
    void createTutorialOverlay();
};

} // namespace paw
