#pragma once

#include "engine/objects/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/objects/Ref.hpp"

#include <array>
#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
class ParticleSystem;
class Text;
class Transform;
} // namespace paw::engine

namespace paw::platform {
class AudioSourceComponent;
}

namespace paw {

class SceneTransitions;
class ZaruTalksAboutPets;
class freeShibaHow;
class translateButtonLogic;

// The breed choice: a carousel of six pet slots that glides to the nearest slot on release, Zaru's
// remark on the slot, and the one button that plays, downloads or announces the chosen pet.
class DogChoiceBreedLogic : public engine::Component {
public:
    // Save-file ints: the second breed was just unlocked; the scene was visited once.
    static constexpr std::string_view bramzoGetKey = "bramzoGet";
    static constexpr std::string_view breedChoiceVisitKey = "breedChoiceVisit";
    // Carousel slot k is centred at firstSlotX - widthDog * (k - 1).
    static constexpr float firstSlotX = 4273;
    // Button states.
    static constexpr int statePlay = 1, stateLocked = 2, stateDownload = 3, stateAnnounce = 11;

    std::string currentChoice;
    int playOrBuyOrDownloadButtonLogicset = 0;
    int position = 1;
    std::string currentBreed;
    std::string language;
    float widthDog = 800;
    float lerpTime = 0.5f;
    float currentLerpTime = 0;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    bool movedToPositionTransform = true;
    bool moveScroolMyself = false;
    bool pauseAbit = false;

    // Set in the scene.
    engine::Ref<engine::Animator> PborderCollie, PshibInu, Ppuppy, Extra1, Extra2, Extra3;
    engine::Ref<engine::Transform> backMemGetPosInfo;
    engine::Ref<engine::GameObject> buttonPlay;
    engine::Ref<translateButtonLogic> buttonCaption;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<platform::AudioSourceComponent> dropSfx, confettiSfx;
    engine::Ref<engine::Animator> FadeInOutOura;
    engine::Ref<engine::Animator> extraPetInfoNotice;
    engine::Ref<freeShibaHow> extraPetInfo;
    engine::Ref<engine::GameObject> comingSoon_NOFF;
    engine::Ref<engine::Text> comingSoonTxt;
    engine::Ref<engine::GameObject> pleaseSignInDownload;
    engine::Ref<engine::GameObject> noInternetSign;
    engine::Ref<engine::GameObject> downloadWindow;
    engine::Ref<engine::Text> ZaruSayText;
    engine::Ref<ZaruTalksAboutPets> zaruSayClass;
    engine::Ref<SceneTransitions> sceneChangeTuk;

    void requiredReferences(engine::RequiredReferences& needs) const override;
    void start() override;
    void lateUpdate() override;

    void onScroolPointerDown();
    void onScroolPointerUp();
    void onButtonClickDo();
    void onClickShowComingSoon();
    void setButtonLogicPlayDownload();

private:
    std::array<engine::Animator*, 6> pets() const;
    float contentX() const;
    void placeCarousel(float x);
    void setBreedOnStart();
    void setPositionOnUp();
    void choosePet(engine::Animator& pet, std::string_view choice);
    void choosePetWithNotice(engine::Animator& pet, std::string_view choice);
    void lerpToPositionGetData();
    void presentNewPet();
    void setConfetti();
    void playLogic();
    void downloadLogicBramzo();
    void onDownloadingDo();
    void zaruSays(std::string_view text);
    void showButtonLabel(int label);
};

} // namespace paw
