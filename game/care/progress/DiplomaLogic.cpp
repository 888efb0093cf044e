/*
 * Fills in the diploma, takes the player's name for it and shares a picture of it. Enabling builds
 * the text and asks for a name if none is saved; confirming a name saves it, rebuilds the text and
 * plays the stamp. Sharing renders the diploma through its own camera into a PNG in the temporary
 * folder, with dressForPicture called before and after. In the main scene Zaru also comes in, and
 * leaves after a delay or on closing.
 */
#include "game/care/progress/DiplomaLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/zaru/zaruTalksMain.hpp"
#include "game/shop/ItemTint.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/window/RichText.hpp"
#include "platform/window/ScreenCapture.hpp"

#include <spdlog/spdlog.h>

namespace paw {

namespace {
constexpr const char* kZaruOut = "zaruOutDelay";

// Null while lerpingGlobal has no instance, so callers test the result. The delayed exit asks
// again when it runs instead of holding on to an older pointer.
zaruTalksMain* zaru() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    return global ? &global->zaruScriptGet() : nullptr;
}

// Whole UTF-8 characters only, so a cut never splits one.
std::string_view cutToCharacters(std::string_view text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. With a limit of 2,
        // a one-byte, a two-byte and a one-byte character are cut at byte 3, where the third
        // begins. The result is a view into the given text, which must outlive it.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count++ == characters) return text.substr(0, i);
    }
    return text;
}
} // namespace

void DiplomaLogic::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("WriteInputField_NOFF", WriteInputField_NOFF);
    needs.need("approve", approve);
    needs.need("beltImage", beltImage);
    needs.need("stamp", stamp);
    needs.need("petStatsRpgShowS", petStatsRpgShowS);
}

std::string DiplomaLogic::shownName(std::string_view name) {
    // Cutting comes before escaping, so the limit counts the characters of the name itself and no
    // escape sequence is split.
    return platform::RichText::escape(cutToCharacters(name, maxNameCharacters));
}

void DiplomaLogic::onEnable() {
    createDiploma();
    ReturnInfo* info = ReturnInfo::Instance();
    if (info && info->getUserName().empty()) OnClickBtnSetYourNameShow();
    if (!isMainSceneZaru) return;
    if (zaruTalksMain* owl = zaru()) owl->zaruDiplomaComeIn();
    invoke(kZaruOut, zaruStays, [] {
        if (zaruTalksMain* owl = zaru()) owl->zaruGoOutAndDisable();
    });
}

void DiplomaLogic::createDiploma() {
    ReturnInfo* info = ReturnInfo::Instance();
    LanguageClassExtra* texts = info ? info->languageClassExtra.get() : nullptr;
    if (!info || !texts) return;
    const std::string saved = info->getUserName();
    const std::string name = saved.empty() ? std::string(noName) : shownName(saved);
    const std::string language = info->returnLanguage();
    const int level = info->currentLevelGet();
    // The name appears twice, before part 1 and between parts 2 and 3. No spaces are added around
    // it, so the translated texts must bring their own.
    if (txtMain)
        txtMain->setText(name + std::string(texts->diplomaText(language, 1, level)) + "\n\n" +
                         std::string(texts->diplomaText(language, 2, level)) + name +
                         std::string(texts->diplomaText(language, 3, level)));
    if (disciplineTxt) disciplineTxt->setText(std::string(texts->disciplineTranslate(language)));
    beltImage->setColor(shop::tintOf(ReturnInfo::getBeltColor(ReturnInfo::getRoutinesDone())));
}

void DiplomaLogic::setYourNameOnOKclick(std::string_view namePass) {
    nameHolder = std::string(namePass);
    // Saved before createDiploma, which reads the name back from the hub. The whole name is saved;
    // shortening and escaping happen only for display.
    if (ReturnInfo* info = ReturnInfo::Instance()) info->saveUserName(nameHolder);
    createDiploma();
    WriteInputField_NOFF->setActive(false);
    stamp->setTrigger("stamp");
}

void DiplomaLogic::onShareClick() {
    if (!Cam || !canvas) {
        spdlog::error("DiplomaLogic.onShareClick: no camera to take the picture with");
        return;
    }
    dressForPicture(true);
    std::optional<platform::Screenshot> picture = device::screenCapture().renderCamera(*Cam);
    // Undone before the picture is tested, so a failed capture also brings the hidden objects
    // back.
    dressForPicture(false);
    if (!picture) return;
    const std::filesystem::path file = device::temporaryFolder() / sharedPicture;
    if (picture->savePng(file)) device::shareFile(file);
}

// Calls must come in pairs, on and then off. The canvas mode is remembered only when switching on,
// so a second on would record the picture's own mode, and off would then restore that one.
void DiplomaLogic::dressForPicture(bool on) {
    using engine::Camera;
    if (isMainSceneZaru && videoCam) {
        videoCam->setClearFlags(on ? Camera::ClearFlags::Depth : Camera::ClearFlags::SolidColor);
        videoCam->setEnabled(!on);
    }
    if (on) {
        canvasMode_ = canvas->renderMode();
        canvas->setRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    }
    canvas->setWorldCamera(on ? Cam.get() : OverlayCam.get());
    if (!on) canvas->setRenderMode(canvasMode_);
    for (auto& object : hide)
        if (object) object->setActive(!on);
    // The stamp comes back with the others: the certificate keeps its seal.
    stamp->gameObject().setActive(!on);
    // Active both ways: approve is in the picture, where the stamp is hidden, and stays
    // afterwards.
    approve->setActive(true);
    Cam->setEnabled(on);
}

void DiplomaLogic::onClose() {
    if (!isMainSceneZaru) return;
    // Without this, closing early would leave the delayed exit to send Zaru out a second time.
    cancelInvoke(kZaruOut);
    if (zaruTalksMain* owl = zaru()) owl->zaruGoOutAndDisable();
    petStatsRpgShowS->onCloseRpgStats();
}

void DiplomaLogic::OnClickBtnSetYourNameShow() {
    WriteInputField_NOFF->setActive(true);
}

} // namespace paw
