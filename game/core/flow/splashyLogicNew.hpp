#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/World.hpp"

#include <memory>
#include <string_view>

namespace paw::engine {
class Animator;
class Text;
class VideoSurface;
} // namespace paw::engine

namespace paw::platform {
class VideoPlayer;
struct VideoEvent;
} // namespace paw::platform

namespace paw {

// The splash controller: plays the intro video and takes a returning player on to the home after
// it, or a new player through the age and the terms windows first. The ad content rating follows
// the age. Safety timers keep the start going when the video never gets ready.
class splashyLogicNew : public engine::Component {
public:
    static constexpr std::string_view introVideo = "GAMEintroA.mp4";
    static constexpr std::string_view videoNotPreparedEvent = "VideoIntroNotPrepared";
    // The social code of a friend request from an invitation link.
    static constexpr int friendRequestCode = 4;

    // Set in the scene.
    engine::Ref<engine::VideoSurface> videoMesh;
    engine::Ref<engine::GameObject> QuibboLogoIntro;
    engine::Ref<engine::GameObject> CanvasCoins;
    engine::Prefab showTermsAndConditions;
    engine::Ref<engine::GameObject> notSignedInWarning;
    engine::Ref<engine::GameObject> loadingScene_NON;
    engine::Ref<engine::GameObject> pawville;
    engine::Ref<engine::GameObject> signInInfo;
    float delayGoToNextScene = 7;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::GameObject> SkipIntroBtn_NOFF;
    bool videoIsPrepared = false;
    bool introStarted = false;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::GameObject> TermsAndConditionsWindow;
    engine::Ref<engine::GameObject> ageSelectWindow;
    bool acceptedTermsAndConditions = false;
    int ageHasBeenDetermined = 0;
    engine::Ref<engine::Text> PawvilleTxt;
    float breakPoint1 = 1;
    float breakPoint2 = 5;
    engine::Ref<engine::GameObject> installFriendInvite_NOFF;
    int AgePassSelector = 0;
    engine::Ref<engine::GameObject> showTermsAndConditionsSet;

    splashyLogicNew();
    ~splashyLogicNew() override;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    platform::VideoPlayer* videoPlayer() const { return player_.get(); }
    void OnVideoEvent(const platform::VideoEvent& event);
    void onSceneSplashyAsyncLoaded();
    void startIntro();
    void startIntroMovieOUT();
    void startIntroMovieIN();
    void safetyTrans();
    void safetyVideoPreparedSet();
    void setVersionTxt();
    void checkForShowFriendInvite();
    void showPopUpNewFriend();

    // The age and terms windows call these.
    void setAgeGet(int sendAge) { AgePassSelector = sendAge; }
    void onAgeSelectClick();
    void onAceptTermsClick();
    void introGameA();
    void introGameB();
    void introGameC();
    void introGameD();

    void setAgeRelatedAnlayticsAndAds();
    void onEndIntroDo();
    void goToNextScene();
    void onOpenTermsAndConditions();

private:
    void readTermsAndAge();
    void lockLandscape();
    static void setActive(const engine::Ref<engine::GameObject>& object, bool on);

    std::unique_ptr<platform::VideoPlayer> player_;
};

} // namespace paw
