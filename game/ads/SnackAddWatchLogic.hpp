#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace paw {

class AdsNetworkListener;
class DogPlayLogic;

// The watch-an-ad offer.
class SnackAddWatchLogic : public engine::Component {
public:
    engine::Ref<DogPlayLogic> dogVideoLogic;
    // TODO(ads): not built yet
    engine::Ref<engine::GameObject> window;
    // TODO(ads): not built yet
    engine::Ref<AdsNetworkListener> listener;
    // The form last opened, 0 before any.
    // TODO(ads): not built yet
    int windowOpened = 0;
    // TODO(ads): not built yet
    void setAddWindowLogic(int form);
    // No ad network serves the offer yet: its yes ends as an ad that did not come.
    // TODO(ads): not built yet
    void onYesButtonClick();
    // The pet takes the snack.
    // TODO(ads): not built yet
    void afterCloseRewardedVideo();
};

} // namespace paw
