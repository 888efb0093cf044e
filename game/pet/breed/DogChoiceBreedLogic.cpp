/*
 * Runs the pet carousel and its one button. On release, setPositionOnUp picks the pet from the
 * content's x and sets the button, lerpToPositionGetData works out the slot and the ends of the
 * glide, and lateUpdate moves the content there until the next press. start goes through the same
 * release logic, so opening the scene and ending a drag lead to the same kind of state. A button
 * press then acts on playOrBuyOrDownloadButtonLogicset and currentChoice as the last selection
 * left them.
 */
#include "game/pet/breed/DogChoiceBreedLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/math/Mathf.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Time.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/talkers/ZaruTalksAboutPets.hpp"
#include "game/pet/breed/DownloadLogic.hpp"
#include "game/pet/breed/freeShibaHow.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/texts/widgets/WidgetTexts.hpp"
#include "game/texts/widgets/home/translateButtonLogic.hpp"
#include "platform/audio/AudioSourceComponent.hpp"

namespace paw {

namespace {
constexpr std::string_view kChoose = "choose", kDown = "down", kUp = "up";
constexpr std::string_view kIn = "in", kOut = "out";
constexpr std::string_view kCassy = "cassy", kPuppy = "puppy", kExtra = "extra";
// Only printed in the locked caption; whether the breed is unlocked is asked of ReturnInfo.
constexpr int kUnlockLevel = 20;

// A release between two slot centres, by the content's x.
bool within(float x, float low, float high) {
    // Both bounds are excluded, so an x exactly on a border such as 3873 belongs to neither
    // neighbouring slot.
    return x > low && x < high;
}

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
} // namespace

// Lists the references that the methods below use without a null check. Others, such as buttonPlay
// and downloadWindow, may be left unset because show tests them.
void DogChoiceBreedLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("PborderCollie", PborderCollie);
    needs.need("PshibInu", PshibInu);
    needs.need("Ppuppy", Ppuppy);
    needs.need("Extra1", Extra1);
    needs.need("Extra2", Extra2);
    needs.need("Extra3", Extra3);
    needs.need("backMemGetPosInfo", backMemGetPosInfo);
    needs.need("buttonCaption", buttonCaption);
    needs.need("confetti", confetti);
    needs.need("dropSfx", dropSfx);
    needs.need("confettiSfx", confettiSfx);
    needs.need("FadeInOutOura", FadeInOutOura);
    needs.need("extraPetInfoNotice", extraPetInfoNotice);
    needs.need("extraPetInfo", extraPetInfo);
    needs.need("zaruSayClass", zaruSayClass);
    needs.need("sceneChangeTuk", sceneChangeTuk);
}

std::array<engine::Animator*, 6> DogChoiceBreedLogic::pets() const {
    return {PborderCollie.get(), PshibInu.get(), Ppuppy.get(), Extra1.get(), Extra2.get(), Extra3.get()};
}

float DogChoiceBreedLogic::contentX() const {
    return backMemGetPosInfo->localPosition().x;
}

void DogChoiceBreedLogic::placeCarousel(float x) {
    backMemGetPosInfo->setLocalPosition({x, 0, 0});
}

void DogChoiceBreedLogic::start() {
    currentBreed = ReturnInfo::getBreed;
    if (ReturnInfo* info = ReturnInfo::Instance()) language = info->returnLanguage();
    if (ReturnInfo::E3getInt(bramzoGetKey, 0) == 1) {
        presentNewPet();
    } else {
        // The carousel has to be placed first, because the release logic reads the slot from the
        // content's x.
        setBreedOnStart();
        onScroolPointerUp();
        zaruSayClass->owlyistalkingaboutpets(position);
        if (DownloadLogic::calledDownload)
            if (const WidgetTexts texts = WidgetTexts::current())
                zaruSays(texts.extra->alreadydownloading(texts.code));
    }
    if (ReturnInfo::E3getInt(breedChoiceVisitKey, 0) == 0) ReturnInfo::E3saveInt(breedChoiceVisitKey, 1);
}

// The second breed was just unlocked: the carousel settles on it (the release logic runs at once,
// after 0.25 s and after 0.5 s) while Zaru's congratulation stays for 8 s.
void DogChoiceBreedLogic::presentNewPet() {
    // Cleared right away, so the new pet is presented on one visit only.
    ReturnInfo::E3saveInt(bramzoGetKey, 0);
    currentChoice = breeds::shibaInu;
    // Keeps onScroolPointerUp from replacing the congratulation with the usual remark on the slot.
    pauseAbit = true;
    // 4273 - 800 = 3473, the centre of the second slot, so setPositionOnUp finds the Shiba Inu
    // there.
    placeCarousel(firstSlotX - widthDog);
    PshibInu->setBool(kChoose, true);
    setPositionOnUp();
    onScroolPointerUp();
    invoke("callAgain", 0.5f, [this] {
        setPositionOnUp();
        onScroolPointerUp();
        zaruSayClass->zaruCongratsNewPet();
    });
    invoke("callAgain2", 0.25f, [this] {
        setPositionOnUp();
        onScroolPointerUp();
    });
    invoke("resetBool", 8, [this] { pauseAbit = false; });
    zaruSayClass->zaruCongratsNewPet();
    setButtonLogicPlayDownload();
}

// Puts the current breed's slot in the middle: the third one, for example, at 4273 - 2 * 800 =
// 2673. A breed not named here leaves the content where the scene has it and position at its
// default of 1.
void DogChoiceBreedLogic::setBreedOnStart() {
    if (currentBreed == breeds::borderCollie) {
        placeCarousel(firstSlotX);
        position = 1;
    } else if (currentBreed == breeds::shibaInu) {
        placeCarousel(firstSlotX - widthDog);
        PshibInu->setBool(kChoose, true);
        position = 2;
    } else if (currentBreed == kCassy) {
        placeCarousel(firstSlotX - 2 * widthDog);
        position = 3;
    }
}

void DogChoiceBreedLogic::onScroolPointerDown() {
    moveScroolMyself = true;
    // Stops lateUpdate from writing the content's position while the finger drags it.
    movedToPositionTransform = true;
    for (engine::Animator* pet : pets()) {
        pet->setBool(kChoose, false);
        pet->setBool(kDown, false);
        pet->setBool(kUp, true);
    }
    FadeInOutOura->setTrigger(kOut);
}

void DogChoiceBreedLogic::onScroolPointerUp() {
    dropSfx->play();
    confettiSfx->play();
    // The glide's clock starts again from zero; with the old value the content would jump straight
    // to the new slot.
    currentLerpTime = 0;
    moveScroolMyself = false;
    movedToPositionTransform = false;
    // All flags are cleared before the choice, so a pet chosen earlier does not stay chosen beside
    // the new one.
    for (engine::Animator* pet : pets()) {
        pet->setBool(kChoose, false);
        pet->setBool(kDown, false);
        pet->setBool(kUp, false);
    }
    setPositionOnUp();
    // Relies on setPositionOnUp having just set the choose flag; the pets without it go down.
    for (engine::Animator* pet : pets())
        if (!pet->getBool(kChoose)) pet->setBool(kDown, true);
    lerpToPositionGetData();
    // Has to follow lerpToPositionGetData, which updates position for the slot being settled on.
    if (!pauseAbit) zaruSayClass->owlyistalkingaboutpets(position);
    // Quick releases in a row drop the earlier burst, so only the last one fires.
    cancelInvoke("setConfetti");
    invoke("setConfetti", 0.25f, [this] { setConfetti(); });
    FadeInOutOura->setTrigger(kIn);
}

// Turns the content's x into a chosen pet. Each window between two numbers is one slot wide, 800,
// with the slot's centre in its middle: 3873 to 4673 surrounds 4273. A release at 3500 lies
// between 3073 and 3873 and so chooses the Shiba Inu, while dragging past 4673 ends in the last
// branch and gives the border collie.
void DogChoiceBreedLogic::setPositionOnUp() {
    const float x = contentX();
    if (within(x, 3873, 4673))
        choosePet(*PborderCollie, breeds::borderCollie);
    else if (within(x, 3073, 3873))
        choosePetWithNotice(*PshibInu, breeds::shibaInu);
    else if (within(x, 2273, 3073))
        choosePetWithNotice(*Ppuppy, kCassy);
    else if (within(x, 1473, 2273))
        choosePet(*Extra1, kPuppy);
    else if (within(x, 673, 1473))
        choosePet(*Extra2, kExtra);
    else if (x < 273)
        choosePet(*Extra3, kExtra);
    else
        choosePet(*PborderCollie, x > firstSlotX ? breeds::borderCollie : kExtra);
}

void DogChoiceBreedLogic::choosePet(engine::Animator& pet, std::string_view choice) {
    pet.setBool(kChoose, true);
    currentChoice = std::string(choice);
    // The notice is faded out, and the trailer switched, only if an earlier choice left the notice
    // showing.
    if (extraPetInfoNotice->gameObject().activeSelf()) {
        extraPetInfoNotice->setTrigger(kOut);
        extraPetInfo->watchPetTrailer(choice);
    }
    setButtonLogicPlayDownload();
}

void DogChoiceBreedLogic::choosePetWithNotice(engine::Animator& pet, std::string_view choice) {
    extraPetInfoNotice->gameObject().setActive(true);
    // A fade-out trigger still pending from choosePet would otherwise send the notice away as soon
    // as it came in.
    extraPetInfoNotice->resetTrigger(kOut);
    extraPetInfoNotice->setTrigger(kIn);
    pet.setBool(kChoose, true);
    currentChoice = std::string(choice);
    extraPetInfo->watchPetTrailer(choice);
    setButtonLogicPlayDownload();
}

void DogChoiceBreedLogic::lerpToPositionGetData() {
    startPos = backMemGetPosInfo->localPosition();
    const float x = startPos.x;
    // Slot k of the table, or the first slot for any x between or beyond the slots.
    int slot = 1;
    if (within(x, 3873, 4673))
        slot = 1;
    else if (within(x, 3073, 3873))
        slot = 2;
    else if (within(x, 2273, 3073))
        slot = 3;
    else if (within(x, 1473, 2273))
        slot = 4;
    else if (within(x, 673, 1473))
        slot = 5;
    else if (x < -127)
        slot = 6;
    position = slot;
    // A release at 3500 is slot 2, so the glide ends at 4273 - 800 * 1 = 3473; slot 6 ends at 4273
    // - 4000 = 273.
    endPos = {firstSlotX - widthDog * static_cast<float>(slot - 1), 0, 0};
}

void DogChoiceBreedLogic::lateUpdate() {
    if (movedToPositionTransform) return;
    // The time is capped at lerpTime, so t stops at 1 and the content is held on endPos until the
    // next press. With 0.5 s, a glide from 3500 to 3473 is at 3486.5 after 0.25 s.
    currentLerpTime = std::min(currentLerpTime + engine::Time::deltaTime(), lerpTime);
    const float t = engine::Mathf::clamp01(currentLerpTime / lerpTime);
    backMemGetPosInfo->setLocalPosition(startPos + (endPos - startPos) * t);
}

void DogChoiceBreedLogic::setConfetti() {
    if (confetti->isPlaying()) confetti->stop();
    confetti->play();
}

void DogChoiceBreedLogic::showButtonLabel(int label) {
    // The caption widget numbers the breed captions differently.
    constexpr int kCaptionOfLabel[] = {0, 2, 1, 7, 8};
    // label indexes the table directly and must be 0 to 4. Label 1, used for downloading, becomes
    // caption 2, and label 2, used for playing, becomes caption 1.
    buttonCaption->setTextOfButtonOnCall(kCaptionOfLabel[label]);
}

// Sets the button's state and caption together from currentChoice, so it has to run after each
// change of choice. A choice that matches no branch leaves both as they were.
void DogChoiceBreedLogic::setButtonLogicPlayDownload() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (currentChoice == kExtra || currentChoice == kPuppy) {
        playOrBuyOrDownloadButtonLogicset = stateAnnounce;
        showButtonLabel(4);
    } else if (currentChoice == breeds::shibaInu) {
        // Without a ReturnInfo the breed counts as locked. An unlocked breed can be played only
        // once it is downloaded; until then the button offers the download.
        if (info && info->isBreedBoughtUnlocked(breeds::shibaInu)) {
            const bool downloaded = info->isBreedDownloaded(breeds::shibaInu);
            playOrBuyOrDownloadButtonLogicset = downloaded ? statePlay : stateDownload;
            showButtonLabel(downloaded ? 2 : 1);
        } else {
            playOrBuyOrDownloadButtonLogicset = stateLocked;
            // This caption ends in the level number, so it is written straight into the button's
            // text instead of being picked by label.
            if (const WidgetTexts texts = WidgetTexts::current(); texts)
                putText(buttonCaption->buttonText,
                        std::string(texts.extra->lockedFeatureTranslate(texts.code, 2)) +
                            std::to_string(kUnlockLevel));
        }
    } else if (currentChoice == breeds::borderCollie) {
        playOrBuyOrDownloadButtonLogicset = statePlay;
        showButtonLabel(2);
    } else if (currentChoice == kCassy) {
        playOrBuyOrDownloadButtonLogicset = stateAnnounce;
        showButtonLabel(3);
    }
}

void DogChoiceBreedLogic::onButtonClickDo() {
    if (playOrBuyOrDownloadButtonLogicset == statePlay)
        playLogic();
    else if (playOrBuyOrDownloadButtonLogicset == stateDownload && currentChoice == breeds::shibaInu)
        downloadLogicBramzo();
    // This choice has the announce state, so neither branch above runs and the press only opens
    // the notice.
    if (currentChoice == kCassy) onClickShowComingSoon();
}

void DogChoiceBreedLogic::onClickShowComingSoon() {
    if (const WidgetTexts texts = WidgetTexts::current())
        putText(comingSoonTxt, texts.extra->comingSoonSay(language));
    show(comingSoon_NOFF, true);
}

void DogChoiceBreedLogic::playLogic() {
    ReturnInfo* info = ReturnInfo::Instance();
    // The choice is stored before the scene change is requested, so the next scene can already
    // read it.
    if (info) info->setDefaultBreed(currentChoice);
    sceneChangeTuk->goToMain();
    BetweenScenesSave* between = BetweenScenesSave::Instance();
    if (between) between->hasChangedPet = true;
    if (info) {
        info->setDefaultBreed(currentChoice);
        info->onChangedPetSetDo(currentChoice);
    }
    if (between) between->onPetChangeDo(currentChoice);
}

// Checks the connection first and the sign-in second; the first check that fails shows its own
// sign and nothing is downloaded.
void DogChoiceBreedLogic::downloadLogicBramzo() {
    if (!ReturnInfo::checkForInternet()) {
        if (noInternetSign && !noInternetSign->activeSelf()) noInternetSign->setActive(true);
        return;
    }
    if (!CloudGet::instance || !CloudGet::instance->isSignedIn()) {
        show(pleaseSignInDownload, true);
        return;
    }
    onDownloadingDo();
}

void DogChoiceBreedLogic::onDownloadingDo() {
    const WidgetTexts texts = WidgetTexts::current();
    // startDownloadBramzo cancels the transfer it finds, so a second press must stop here or it
    // would throw away the progress made.
    if (DownloadLogic::calledDownload) {
        if (texts) zaruSays(texts.extra->alreadydownloading(texts.code));
        return;
    }
    DownloadLogic::startDownloadBramzo();
    show(downloadWindow, true);
    if (texts) zaruSays(texts.extra->downloadingpetsayowly(texts.code));
    show(buttonPlay, false);
}

void DogChoiceBreedLogic::zaruSays(std::string_view text) {
    putText(ZaruSayText, text);
}

} // namespace paw
