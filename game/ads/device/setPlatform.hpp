#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class GameObject;
}

namespace paw {

class DogPlayLogic;
class DogReactsToTalk;
class plsRateUsLogic;

// The platform's flags and objects, its permission checks, the decision to ask for a rating and
// the in-app review request. Created with each home load.
class setPlatform : public engine::Component {
public:
    static constexpr std::string_view day1Key = "day1";
    static constexpr std::string_view daysKey = "days";
    static constexpr std::string_view openedYesKey = "openedYes";
    // Shown when the review request cannot even be made.
    static constexpr std::string_view reviewFailedNotice = "*******O*******";

    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        bool Android = false;
        bool iPhone = false;
    };
    static inline engine::StateField<&PerGame::Android> Android;
    static inline engine::StateField<&PerGame::iPhone> iPhone;

    bool Iphone_set = false; // set in the scene
    engine::Ref<engine::GameObject> AndroidStuff, iPhoneStuff;
    engine::Ref<DogPlayLogic> dogPlayLogicS;
    engine::Ref<DogReactsToTalk> dogTalksScript;
    engine::Ref<plsRateUsLogic> scriptRateUs;
    bool clickedRate = false;
    bool testRateMe = false; // set only in the scene

    void awake() override;

    bool checkMicPermission() const;
    bool checkStoragePermission() const;
    void shouldShowRateUs();
    void setBoolClicked() { clickedRate = true; }
    void inAppReviewAndroid();
};

} // namespace paw
