/*
 * Keeps the typed pet name within its length and stores it when confirmed. Edits arrive through
 * onValueChangedInputGetText() or, for the screen keyboard, through update(); both lead to
 * showGuarded(), which writes the shortened text to getText. onClickOk() reads the name from
 * there, so the label, not inputString, decides what is saved.
 */
#include "game/pet/newpet/applyButtonFirstLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "engine/math/Utf8.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/newpet/nameBoxShared.hpp"

#include <cstdint>

namespace paw {

std::string_view applyButtonFirstLogic::defaultName(std::string_view breed) {
    if (breed == breeds::borderCollie) return "Zevi";
    if (breed == breeds::shibaInu) return "Bramzo";
    return {};
}

// Invalid bytes are replaced first, so the count and the returned text refer to the same string.
// With a limit of 12, eleven letters and an emoji come to 13 units: the emoji is dropped whole and
// eleven letters remain.
std::string applyButtonFirstLogic::cutToUtf16Units(std::string_view text, int maxUnits, bool& cut) {
    const std::string valid = engine::validUtf8(text);
    int units = 0;
    cut = false;
    size_t at = 0;
    while (at < valid.size()) {
        char32_t point = 0;
        const size_t length = engine::decodeUtf8(valid, at, point);
        // Code points above U+FFFF take a surrogate pair in UTF-16.
        const int width = point > 0xFFFF ? 2 : 1;
        if (units + width > maxUnits) {
            cut = true;
            break;
        }
        units += width;
        at += length;
    }
    return valid.substr(0, at);
}

void applyButtonFirstLogic::start() {
    const std::string name(defaultName(ReturnInfo::getBreed));
    if (inputText) inputText->setText(name);
    if (textSet) textSet->setText(name);
}

void applyButtonFirstLogic::update() {
    if (nameBox::editConfirmed(world().input(), keyboard)) showGuarded();
}

void applyButtonFirstLogic::openKeyboardOnClick() {
    keyboard = nameBox::openKeyboard(world().input());
}

void applyButtonFirstLogic::onValueChangedInputGetText(const std::string& pass) {
    // Holds the text as it was passed in, before shortening.
    inputString = pass;
    showGuarded();
}

void applyButtonFirstLogic::showGuarded() {
    if (!getText) return;
    // The input box is the source when there is one; otherwise the label is shortened in place.
    const std::string shown = inputText ? inputText->text() : getText->text();
    const std::string guarded = safetyText(shown);
    getText->setText(guarded);
    // The box itself keeps no more than is shown, so the next key does not bring the cut part back.
    if (inputText && inputText->text() != guarded) inputText->setText(guarded);
}

std::string applyButtonFirstLogic::safetyText(std::string_view text) {
    bool cut = false;
    std::string guarded = cutToUtf16Units(text, textMaxLength, cut);
    // The notice belongs to a real cut; text that merely had invalid bytes replaced shows none.
    if (cut)
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showText(std::string(tooLongNotice), 3, 13, 1.5f, 1.5f, 2, 1, 5, "", {-12.5f, 6, 0},
                              false, 0, 1.5f);
    return guarded;
}

void applyButtonFirstLogic::onClickOk() {
    std::string name = getText ? getText->text() : std::string();
    // For a breed without a default name, an empty box leaves the name empty.
    if (name.empty()) name = defaultName(ReturnInfo::getBreed);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->stringHolder = name;
    callanimationWritey();
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        hub->saveBreedNameToSharedPref(ReturnInfo::getBreed, name);
        hub->setFirstRunHasBeenDone();
    }
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    StartTutorial* guide = StartTutorial::current();
    // Moves the guide on from step 3 or 4 only, so confirming at another step does not send it
    // back to 5.
    if (guide && (guide->position == namingStep || guide->position == namingStepAgain))
        guide->tutorialPositions(nameSaidStep);
}

void applyButtonFirstLogic::callanimationWritey() {
    nameBox::triggerOk(*this);
}

void applyButtonFirstLogic::changeSceneDelayed() {
    nameBox::goToHomeScene();
}

} // namespace paw
