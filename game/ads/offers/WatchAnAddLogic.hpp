#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Text;
}

namespace paw {

class DogPlayLogic;
class RandomEventsLogic;
class SleepLogic;
class randomEventsAddListener;

// The home's offer window in two forms: another try of a lost random event for an ad, or the room
// colour for coins or an ad.
class WatchAnAddLogic : public engine::Component {
public:
    static constexpr int retryReward = -4;
    static constexpr std::string_view retryPlacement = "random_event_tryagain";
    static constexpr int colorPriceReward = 28;

    // ---- set in the scene ----
    engine::Ref<SleepLogic> sleepLogicS;
    engine::Ref<randomEventsAddListener> randEaddListener;
    engine::Ref<RandomEventsLogic> randomEventsLogicS;
    engine::Ref<DogPlayLogic> dogVideoLogic;
    engine::Ref<engine::Text> textTop, textBottom;
    engine::Ref<engine::GameObject> ColorBtn, watchAddColorBtn, watchAddRandomEventBtn;
    engine::Ref<engine::Text> colorPriceText;
    engine::Ref<engine::GameObject> loadingAnAdd;
    engine::Ref<engine::GameObject> noInternet_NOFF;

    // The pet slept when the offer opened.
    bool sleepIsOn = false;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void setSleepIsONoff(bool onOFF);
    void startSnoringAgain();
    void onWatchAddColorSet();
    void onWatchAddRandomEventsSet();
    void onClickWatchAddRandomE();

private:
    void setTexts(std::string_view top, std::string_view bottom);
};

} // namespace paw
