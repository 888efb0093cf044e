#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw {

// The shape of the interstitial listeners: they act once on each display code the developer
// tools' ad-state injector writes, and clear it.
class InterstitialCodeListener : public engine::Component {
public:
    static constexpr int closed = 2, failed = 3, showRequested = 11;
    static constexpr float showDelay = 1.5f;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> loadingObject;

    // Shows the first network's interstitial directly, after the delay.
    void showAddWithDelay();

protected:
    explicit InterstitialCodeListener(std::string_view placement) : placement_(placement) {}
    // True once per flag for the code now shown; the code is cleared.
    static bool take(int code, bool& once);
    void showLoading(bool shown);

private:
    std::string_view placement_;
};

} // namespace paw
