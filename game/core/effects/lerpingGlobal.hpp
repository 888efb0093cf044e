#pragma once

#include "engine/objects/StateField.hpp"
#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/CoinsInTheAir.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Camera;
class Canvas;
class RectTransform;
} // namespace paw::engine

// Object names and tags the effects service looks for or gives.
namespace paw::effectNames {
inline constexpr std::string_view followingMotionTag = "Clouds";
inline constexpr std::string_view handHelperTag = "leafy";
inline constexpr std::string_view coinCounter = "CoinsAnimate";
inline constexpr std::string_view overlayCamera = "OverlayCamera";
// An objectParent of the XP panel that means the scene's camera.
inline constexpr std::string_view cameraParent = "CAMERA";
} // namespace paw::effectNames

namespace paw {

class AudioManipulatorSfx;
class audioManipulator;
class lerpObject;
class showSfxEffect;
class starsController;
class zaruTalksMain;

// The persistent effects service: timed motions, XP and coin popups, particle effects, floating
// texts, music and sound effects, the pointing hand and the way to the guide Zaru. One lives on an
// object of the first scene for the whole run; the game reaches it through Instance(). Its
// operations are spread over lerpingGlobal*.cpp by topic.
class lerpingGlobal : public engine::Component {
public:
    enum class uiPositions { Center = 0, Left = 1, Right = 2, Top = 3, Bottom = 4 };

    static lerpingGlobal* Instance() { return _instance; }

    // Templates and wired components, set in the scene.
    engine::Prefab lerpObjectPrefab;
    engine::Prefab XpFab_LargeFab;
    engine::Prefab XpFab_SmallFab;
    engine::Prefab coinFab;
    engine::Prefab attentionSfx;
    engine::Prefab starsGlobalFab;
    engine::Prefab TextShowFabOnce;
    engine::Prefab TextShowWorldFabOnce;
    engine::Prefab handHelperFab;
    engine::Prefab zaruMainFab;
    engine::Ref<audioManipulator> audioManipulatorS;
    engine::Ref<AudioManipulatorSfx> audioManipulatorSfx;
    engine::Ref<showSfxEffect> showSfxEffectS;
    engine::Ref<engine::GameObject> canvasRpgStatsGlobal_NOFF;
    engine::Ref<engine::Canvas> canvasRpgStatsGlobal_Canvas;

    // Objects made on first use or per call.
    engine::Ref<engine::GameObject> XpFab_Large;
    engine::Ref<engine::GameObject> XpFab_Small;
    engine::Ref<engine::GameObject> starsGlobal;
    engine::Ref<engine::GameObject> textShowFabOnceObject;
    engine::Ref<engine::GameObject> textShowWorldFabOnceObject;
    engine::Ref<engine::GameObject> handHelper;
    engine::Ref<engine::Animator> handHelperAnimator;
    float lifeSpanPrevious = 0;
    engine::Ref<engine::GameObject> zaruMainObject;

    float scaleForText = 0;
    float delayCoinsBetweenGen = 0.3f;
    float delayCoinsLerp = 0.25f;

    void awake() override;
    void onDestroy() override;

    // ---- timed motions and positions (lerpingGlobal.cpp) ----
    void startLerpingNewObject(engine::GameObject* objectToMove, engine::Vector3 startPos,
                               engine::Vector3 endPos, float xDispo, float yDispo, float lerpTime);
    void startLerpingNewObjectDestroy(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                      engine::Vector3 endPos, float xDispo, float yDispo, float lerpTime);
    void startLerpingNewObjectLocalPosition(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                            engine::Vector3 endPos, float xDispo, float yDispo,
                                            float lerpTime);
    void startLerpingNewObjectContinous(engine::GameObject* objectToMove, engine::Vector3 startPos,
                                        engine::Transform* transThis, float xDispo, float yDispo,
                                        bool destroyLerp, float lerpTime);
    // In these four the speed is the duration in seconds.
    void goToThisPositionWithWorldOffset(engine::GameObject* objectToLerp, engine::GameObject* passIT,
                                         float offsetX, float offsetY, float lerpSpeed);
    void goToThisPositionVectorWithWorldOffset(engine::GameObject* objectToLerp, engine::Vector3 passIT,
                                               float offsetX, float offsetY, float lerpSpeed);
    // Slides in again from 1.5 times the object's position.
    void goToThisPositionVectorWithWorldOffsetStartOffsetToo(engine::GameObject* objectToLerp,
                                                             engine::Vector3 passIT, float offsetX,
                                                             float offsetY, float lerpSpeed);
    void goToThisPositionVectorWithWorldOffsetContinous(engine::GameObject* objectToLerp,
                                                        engine::Vector3 passIT, engine::Transform* transThis,
                                                        float offsetX, float offsetY, bool destroyLerp,
                                                        float lerpSpeed);
    void destroyAllContinousLerps();
    void destroyAllLerpsBeCarefull();
    engine::Vector3 convertUiToWorldValues(const engine::Canvas& canvas,
                                           const engine::RectTransform& UItransform, uiPositions position,
                                           uiPositions position2, float extraX, float extraY) const;
    engine::Vector3 getUiWorldPosition(const engine::Canvas& canvas, uiPositions position,
                                       uiPositions position2, float extraX, float extraY, float WorldSizeX,
                                       float WorldSizeY, float scaleObject) const;
    engine::Vector3 convertUiToWorldPosition(const engine::GameObject& uiObject) const;
    engine::Camera* getCameraForCurrentScene() const;
    void enableCanvas();
    void disableCanvas();

    // ---- XP, coin and particle popups (lerpingGlobalPopups.cpp) ----
    void showLargeXp(int xpSet, engine::Vector3 position, float scale, std::string objectParent);
    void showLargeXpDelayed(float delay, int xpSet, engine::Vector3 position, float scale,
                            std::string objectParent);
    void showSmallXp(int xpSet, engine::Vector3 position, float scale, bool isShortAnim,
                     std::string_view objectParent, bool transPosition, bool saveXpNow);
    void rpgStatShowAndSave(int statID, float delayA);
    // The coins are paid at the call, in the action that earned them, when the home's coin counter is
    // there to take them; each shows on the balance as it lands.
    void showCoinsLerp(engine::Transform* transformCoinStart, int Amount, float delay);
    // Pays `amount` coins for flights to the home's coin counter; outside the home (or with no
    // counter) a flight pays nothing, its coins only play "out".
    CoinsInTheAir::Flight payCoinsToLand(int amount);
    // One coin of `coins` from the template on the effects overlay, over `start` as it is seen on
    // screen; after `lerpDelay` it flies to the coin counter in the home, where it shows on the
    // balance, or else only plays "out".
    void launchCoin(const engine::Prefab& fab, const engine::GameObject& start, float lerpDelay,
                    CoinsInTheAir::Flight coins);
    void showAttentionSfx(float scale, engine::Transform* startPosition, engine::Transform* endPosition,
                          float time, bool destroyLerp);
    void showAttentionSfxOffesetStart(float scale, engine::Transform* startPosition,
                                      engine::Transform* endPosition, float time, float offsetX,
                                      float offsetY, bool destroyLerp);
    void showSfxEffectVoid(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                           engine::Vector3 position);
    void showSfxEffectVoidVolume(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                                 engine::Vector3 position, float Volume);
    void showSfxEffectVoidDelayed(int sfxIdPass, engine::Transform* setParent, engine::Vector3 scaleSfx,
                                  engine::Vector3 position, float delay);
    starsController* starsControllerS();

    // ---- music and sound effects (lerpingGlobalAudio.cpp) ----
    void playOneShotSfx(std::string_view source, float volume);
    void playOneShotWithPitchSfx(std::string_view source, float volume, float pitch);
    void playPitchSfx(std::string_view source, float volume, float pitch);
    void playMainAudio(std::string_view source, bool looping, float volumeToLerpTo, float lerpTime);
    void loadAudioSource(std::string_view source);
    void playAudioSource(float volumeToLerpTo, float lerpTime);
    void setAudioVolumeLerping(float volumeToLerpTo, float lerpTime);
    void setLoopingAudio(bool Booly);
    void stopAudioSourceNow();
    std::string getCurrentMusicPlaying() const;

    // ---- floating texts (lerpingGlobalTexts.cpp) ----
    void showText(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                  float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                  std::string extraPass, engine::Vector3 position, bool backingShow, int fontMaxSize,
                  float scale);
    void showTextWorldPos(std::string textSet, int animation, int loopAnimation, float animationSpeed,
                          float readTextPauseSpeedFactor, int sfxShow, int txtColorFace, int txtColorOut,
                          std::string extraPass, engine::Vector3 position, bool backingShow, int fontMaxSize,
                          float scale);
    float scaleTextGet();
    float scaleTextGetWorld() { return scaleTextGet(); }

    // ---- pointing hand and guide (lerpingGlobalHand.cpp) ----
    void showHandHelperIn(engine::GameObject* CanvasSet, engine::GameObject* lerpToThis, bool isUI,
                          float lifeSpan, bool flipToRight, bool toCenter, float worldOffsetX,
                          float worldOffsetY);
    void showHandHelperLerpToWspeed(engine::GameObject* CanvasSet, engine::GameObject* lerpToThis, bool isUI,
                                    float lifeSpan, bool flipToRight, bool toCenter, float worldOffsetX,
                                    float worldOffsetY, float lerpSpeed);
    void showHandHelperInContinous(engine::GameObject* CanvasSet, engine::GameObject* lerpToThis, bool isUI,
                                   float lifeSpan, bool flipToRight, bool toCenter, float worldOffsetX,
                                   float worldOffsetY, bool destroyLerp, engine::Transform* transThis);
    void hideHandHelper();
    void hideHandHelperNow();
    engine::GameObject& handHelperGet();
    void handHelpersetTriggerAnim(std::string_view trigger);
    zaruTalksMain& zaruScriptGet();
    // Where Zaru is drawn; null while Zaru does not exist.
    engine::Transform* getZaruTransform() const;
    bool isZaruPresent() const;
    void zaruEnableGameObject();
    void zaruForceDisable();
    void moveZaruAwayIfActive();
    bool checkIfTutorialIsRunning();

private:
    lerpObject* newMotion(bool following);
    engine::Sequence coinFlight(engine::Ref<engine::Transform> start, float wait, CoinsInTheAir::Flight coins);
    engine::Sequence coinLanding(engine::Ref<engine::GameObject> coin, float lerpDelay,
                                 CoinsInTheAir::Flight coins);
    // The home's coin counter; null in any other scene or when it is missing.
    engine::GameObject* homeCoinCounter() const;
    // Where a coin on the effects overlay stands over an object, UI or world.
    engine::Vector3 coinPlaceOf(const engine::GameObject& target) const;
    engine::Sequence attentionOut(engine::Ref<engine::GameObject> effect, float wait);
    engine::Sequence hideHandAfter(float lifeSpan);
    void prepareHand(engine::GameObject* CanvasSet);
    // The holder offset and the UI hand's turn of a showing on a UI element.
    void pointUiHand(bool flipToRight);
    // Turns the UI hand and flies it to `target`; false, with the hand left hidden, when there is none.
    bool flyUiHand(engine::GameObject* target, bool flipToRight, float speed);
    void startHandHideTimer(float lifeSpan);
    engine::GameObject& handPart(size_t index) const;

    engine::SequenceHandle handHideTimer_;
    // What each game keeps of its own under the class-wide names below.
    struct PerGame {
        lerpingGlobal* _instance = nullptr;
    };
    static inline engine::StateField<&PerGame::_instance> _instance;
};

} // namespace paw
