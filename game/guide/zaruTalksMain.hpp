#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "game/guide/StartTutorial.hpp"

#include <string>

namespace paw {

// The guide Zaru's controller, on the root of Zaru's template; the first child is where Zaru is drawn.
class zaruTalksMain : public engine::Component {
public:
    // TODO(guide): not built yet
    void zaruGoOutAndDisable() {}
    // Called by the shop.
    // TODO(guide): not built yet
    void goToThisPositionWithOffsetTutorial(engine::GameObject* /*target*/, float /*offsetX*/,
                                            float /*offsetY*/, float /*speed*/) {}
    // TODO(guide): not built yet
    void zaruForceDisable() {}
    // TODO(guide): not built yet
    void delayedForceDisable() {}
    // TODO(guide): not built yet
    void onClickToiletBtnZaru() {}
    // TODO(guide): not built yet
    void onClickShopZaru() {}
    // TODO(guide): not built yet
    void zaruSaySomething(const std::string& /*text*/, int /*stars*/) {}
    // TODO(guide): not built yet
    void zaruSayPlayGames() {}
    // TODO(guide): not built yet
    void callOnShowBuycoinsZaruGoLeft() {}
    // TODO(guide): not built yet
    void onWalkGameDailyShowZaru() {}
    // TODO(guide): not built yet
    StartTutorial& startTutorialGet() {
        if (auto* tutorial = getComponent<StartTutorial>()) return *tutorial;
        return gameObject().addComponent<StartTutorial>();
    }
};

} // namespace paw
