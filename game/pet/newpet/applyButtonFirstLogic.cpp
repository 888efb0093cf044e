#include "game/pet/newpet/applyButtonFirstLogic.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/objects/Input.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "game/guide/tutorial/StartTutorial.hpp"
#include "game/pet/newpet/nameBoxShared.hpp"

#include <cstdint>

namespace paw {

namespace {
// Length in bytes of the UTF-8 sequence at `at` and its code point, or 0 when it is not one.
int decode(std::string_view text, size_t at, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[at]);
    int length = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        point = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        point = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (at + static_cast<size_t>(length) > text.size()) return 0;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return 0;
    return length;
}

} // namespace

std::string_view applyButtonFirstLogic::defaultName(std::string_view breed) {
    if (breed == breeds::borderCollie) return "Zevi";
    if (breed == breeds::shibaInu) return "Bramzo";
    return {};
}

std::string applyButtonFirstLogic::cutToUtf16Units(std::string_view text, int maxUnits, bool& cut) {
    std::string kept;
    int units = 0;
    cut = false;
    for (size_t at = 0; at < text.size();) {
        char32_t point = 0;
        const int length = decode(text, at, point);
        if (length == 0) {
            ++at;
            continue;
        }
        const int width = point > 0xFFFF ? 2 : 1;
        if (units + width > maxUnits) {
            cut = true;
            break;
        }
        units += width;
        kept.append(text.substr(at, static_cast<size_t>(length)));
        at += static_cast<size_t>(length);
    }
    return kept;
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
    inputString = pass;
    showGuarded();
}

void applyButtonFirstLogic::showGuarded() {
    if (!getText) return;
    const std::string shown = inputText ? inputText->text() : getText->text();
    const std::string guarded = safetyText(shown);
    getText->setText(guarded);
    // The box itself keeps no more than is shown, so the next key does not bring the cut part back.
    if (inputText && inputText->text() != guarded) inputText->setText(guarded);
}

std::string applyButtonFirstLogic::safetyText(std::string_view text) {
    bool cut = false;
    std::string guarded = cutToUtf16Units(text, textMaxLength, cut);
    if (cut)
        if (lerpingGlobal* effects = lerpingGlobal::Instance())
            effects->showText(std::string(tooLongNotice), 3, 13, 1.5f, 1.5f, 2, 1, 5, "", {-12.5f, 6, 0},
                              false, 0, 1.5f);
    return guarded;
}

void applyButtonFirstLogic::onClickOk() {
    std::string name = getText ? getText->text() : std::string();
    if (name.empty()) name = defaultName(ReturnInfo::getBreed);
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->stringHolder = name;
    callanimationWritey();
    if (ReturnInfo* hub = ReturnInfo::Instance()) {
        hub->saveBreedNameToSharedPref(ReturnInfo::getBreed, name);
        hub->setFirstRunHasBeenDone();
    }
    if (lerpingGlobal* effects = lerpingGlobal::Instance()) effects->hideHandHelper();
    StartTutorial* guide = StartTutorial::current();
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
