#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"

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

    void requiredReferences(engine::RequiredReferences& needs) const override;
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
