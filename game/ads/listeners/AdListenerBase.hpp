#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

// The shape every ad listener shares: switched on by the offer that starts a request, it shows the
// loading overlay, reads the mediator's result once per frame after the other updates, acts once
// and switches itself off again.
class AdListenerBase : public engine::Component {
public:
    static constexpr std::string_view rewardEvent = "AdRewardGot";

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> loadingAnAdd;
    engine::Ref<engine::GameObject> sorryNoAds;

    void onEnable() override;
    // The switch-off: the loading overlay goes, the component rests.
    void disableScript();

protected:
    // The result the mediator holds: over (2), no ad (-1, -2) or none yet.
    static bool adOver();
    static bool noAd();
    // Cancels a pending switch-off first, so only the last one counts.
    void switchOffIn(float seconds);
    void showLoading(bool shown);
    // The notice with its no-ads text, or with the one asking to watch until the end.
    void showNotice();
    void showNoticeWatchTillEnd();
    static void adEndStep();
    static void sendRewardEvent(std::string_view word);
    static void sendEvent(std::string_view name);
};

} // namespace paw
