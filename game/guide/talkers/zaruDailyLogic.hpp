#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Text;
}

namespace paw {

class listenerErrorClockyScript;

// Zaru beside the daily activities button: opens the daily window once, and tells of a clock error.
class zaruDailyLogic : public engine::Component {
public:
    static constexpr float openDelay = 0.3f;
    static constexpr float listenFor = 3;

    engine::Ref<engine::GameObject> disableThis;
    engine::Ref<engine::GameObject> dailyActivites;
    engine::Ref<engine::GameObject> NoInternet;
    engine::Ref<engine::GameObject> ThankYouSay;
    engine::Ref<engine::Text> textSetSmthngWrong;
    engine::Ref<listenerErrorClockyScript> enableScriptListener;
    engine::Ref<engine::GameObject> niceLoadingDaily;
    // The daily window's time could not be fetched.
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool errorClocky = false;
    };
    static inline engine::StateField<&PerGame::errorClocky> errorClocky;

    void callOnCLick();
    void callDailyIn();
    void disableScript();
    void callOnError();

private:
    bool windowShown() const { return dailyActivites && dailyActivites->activeSelf(); }
};

} // namespace paw
