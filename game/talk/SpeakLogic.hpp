#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Sequence.hpp"

namespace paw {

class SpeechRecognizerVexa;

// The talk button: the internet and microphone checks, the first-use notice, and talk or fortune
// mode for the listening turn it starts.
class SpeakLogic : public engine::Component {
public:
    // ---- set in the scene ----
    engine::Ref<SpeechRecognizerVexa> recordingCanvas;
    engine::Ref<engine::GameObject> fortuneBall, noInternetSign, howToTalkShow, infoPermissionHow;
    bool isConnected = false;

    void onClickListen() { onSpeakStart(); }
    void onSpeakStart();
    void onClickListeFortune();
    void canceliOSsafety() { cancelInvoke("iOSsafetyCheck"); }
    void iOSsafetyCheck();
    void zaruTutorialSpeekDo();

private:
    engine::Sequence askMicrophone();
    void showNoInternet();
};

} // namespace paw
