#pragma once

#include "game/ads/listeners/AdListenerBase.hpp"

#include <string_view>

namespace paw {

class GAME;

// The jigsaw end's ad listener: the completion reward again for a watched ad.
class AdsNetworkListenerPuzzle : public AdListenerBase {
public:
    static constexpr std::string_view loadingTextName = "LoadingAddText_NOFF";
    static constexpr float loadingTextDelay = 0.1f;

    // ---- set in the scene ----
    bool mainActivity = true;
    engine::Ref<GAME> gameS;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void onEnable() override;
    void lateUpdate() override;
    void handleRewardIfHave();
    void disableLoadingBugFix();
};

} // namespace paw
