/*
 * Builds the unlock notice and the pop-up windows of the breed choice, hides them and stores them
 * in the logic. The simple windows come from one helper that gives them a text and an OK button;
 * the sign-in hint, the offline notice and the download window are then extended with components
 * of their own. The logic must already hold the play button and the scene transitions, because the
 * download window is tied to both.
 */
#include "scenes/breed/BreedChoiceWindows.hpp"

#include "scenes/common/Palette.hpp"
#include "scenes/common/SignInWindows.hpp"
#include "scenes/common/UiParts.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Button.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "game/top/flow/noInterntSign.hpp"
#include "game/cloud/screens/SignInGeneral.hpp"
#include "game/cloud/screens/signInLogicStart.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "game/pet/breed/DogChoiceBreedLogic.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/pet/breed/checkIfDownloading.hpp"
#include "game/pet/breed/destroyDownloadObjectIfCan.hpp"
#include "game/pet/breed/freeShibaHow.hpp"
#include "game/pet/breed/progressDownloadLogic.hpp"
#include "game/texts/widgets/account/translatePleaseSignIn.hpp"

namespace paw::scenes::breed {

namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::World;

constexpr Color kNoticeColor{1, 1, 1, 0.9f};
constexpr Color kCloseColor{0.75f, 0.3f, 0.3f, 1};
constexpr Color kTrailerColor{0.4f, 0.6f, 0.3f, 1};
constexpr Vector2 kWindowSize{760, 340};
constexpr Vector2 kWindowText{700, 200};
// Above the order 0 of the scene's own canvas, so an open window covers the carousel.
constexpr int kWindowsOrder = 10;

GameObject& hidden(GameObject& object) {
    object.setActive(false);
    return object;
}

// A window with its text and a close button; hidden until the breed choice opens it.
GameObject& window(World& world, std::string name, Transform& parent, engine::Text*& text) {
    GameObject& w = ui::withPicture(ui::box(world, std::move(name), parent, kWindowSize), "windowNaming");
    // Presses on the window stop at its picture instead of reaching what lies behind it.
    w.getComponent<engine::Image>()->setRaycastTarget(true);
    // Handed back through the parameter. buildBreedChoiceWindows passes the same variable for each
    // window, so the text must be stored before the next one is made.
    text = &ui::label(world, "text", w.transform(), kWindowText, {0, 40}, ui::kInkColor, 28);
    // This name is looked up again in signInFromHint and for the download window, and both use the
    // result at once, so it has to stay the same in all three places.
    GameObject& close = ui::withText(
        ui::pressable(world, "closeBtn", w.transform(), {160, 70}, {0, -120}, kCloseColor), "OK", 26);
    auto& button = close.addComponent<engine::Button>();
    button.onClick().addListener(button, [&w] { w.setActive(false); });
    return hidden(w);
}
// The hint gets a button beside its OK that opens the sign-in window.
void signInFromHint(World& world, GameObject& hint) {
    Transform& in = hint.transform();
    // OK moves aside for the second button: at 160 wide it now spans -210 to -50, while the
    // sign-in button, 220 wide, spans 20 to 240.
    in.find("closeBtn")->gameObject().rectTransform()->setAnchoredPosition({-130, -120});
    ReturnInfo* hub = ReturnInfo::Instance();
    // Without the hub or its texts the button has no caption but still opens the sign-in. The
    // language is read once, when the window is built.
    const std::string caption =
        hub && hub->languageClassExtra ? std::string(hub->languageClassExtra->loginbtnset(hub->returnLanguage())) : "";
    engine::Button& open = ui::button(world, "signInOpenBtn", in, {220, 70}, {130, -120}, ui::kBlueColor, caption, 26);
    auto& start = open.gameObject().addComponent<signInLogicStart>();
    open.onClick().addListener(start, [&start] { start.callSignInOnClick(); });
}
} // namespace

void buildBreedChoiceWindows(World& world, Transform& root, DogChoiceBreedLogic& logic) {
    // The unlock notice beside the carousel.
    GameObject& notice =
        ui::withPanel(ui::box(world, "extraPetInfoNotice", root, {340, 300}, {465, 20}), kNoticeColor);
    auto& how = notice.addComponent<freeShibaHow>();
    how.textObject =
        &ui::label(world, "textObject", notice.transform(), {320, 220}, {0, 30}, ui::kInkColor, 20);
    GameObject& trailer = ui::withText(
        ui::pressable(world, "trailerBtn", notice.transform(), {200, 60}, {0, -110}, kTrailerColor),
        "Trailer", 24);
    trailer.addComponent<engine::Button>().onClick().addListener(how, [&how] { how.onTrailerBtnClick(); });
    how.trailerBtn = &hidden(trailer);
    logic.extraPetInfoNotice = &ui::withFade(notice, 0.3f, true);
    logic.extraPetInfo = &how;
    hidden(notice);

    GameObject& windows = ui::canvas(world, "Windows", kWindowsOrder, &root);
    engine::Text* text = nullptr;
    logic.comingSoon_NOFF = &window(world, "comingSoon_NOFF", windows.transform(), text);
    logic.comingSoonTxt = text;
    text->gameObject().setName("comingSoonTxt");

    GameObject& signIn = window(world, "pleaseSignInDownload", windows.transform(), text);
    signIn.addComponent<translatePleaseSignIn>().textSetObject = text;
    logic.pleaseSignInDownload = &signIn;
    signInFromHint(world, signIn);

    // The sign-in window and the sign look the notice up by this name.
    GameObject& offlineHolder = world.createUIObject(std::string(sceneObjects::noInternetFind), &windows.transform());
    // The holder stays active while the window inside it is hidden.
    GameObject& offline = window(world, "noInternetSign", offlineHolder.transform(), text);
    offline.addComponent<noInterntSign>().textPresent = text;
    logic.noInternetSign = &offline;

    // The download window: the progress panel follows the transfer and finishes the adoption.
    GameObject& download = window(world, "downloadWindow", windows.transform(), text);
    GameObject& panel = ui::box(world, "progressPanel", download.transform(), {700, 120}, {0, -40});
    auto& progress = panel.addComponent<progressDownloadLogic>();
    progress.textDownloadSet = text;
    text->gameObject().setName("textDownloadSet");
    progress.progressBar = &ui::levelBar(world, "progressBar", panel.transform(), {600, 36}, {0, 0});
    // The scene's play button doubles as the retry button. At y = -270 it lies below the window,
    // whose lower edge is at -170, so the window does not cover it.
    progress.retryButton = logic.buttonPlay;
    // The OK button every window gets from the helper is switched off here, so the player cannot
    // dismiss a running download with it.
    download.transform().find("closeBtn")->gameObject().setActive(false);
    logic.downloadWindow = &download;
    // Placed on the canvas rather than on the window: the canvas stays active while the window is
    // hidden, so the check can run then too.
    windows.addComponent<checkIfDownloading>().downloadProgress = &download;
    // Going home without a download lets the download object go with the scene.
    auto& leave = download.addComponent<destroyDownloadObjectIfCan>();
    // Needs the transitions from buildBreedChoice and the button on the same object; with either
    // one null the listener is not added. Otherwise a press on home runs two listeners, goToMain
    // and this one.
    if (logic.sceneChangeTuk)
        if (auto* home = logic.sceneChangeTuk->gameObject().getComponent<engine::Button>())
            home->onClick().addListener(leave, [&leave] { leave.callOnClickDestroyDownload(); });

    // Made last, over the other windows: it opens from the sign-in hint.
    SignInGeneral& general = ui::signInWindow(world, windows.transform());
    general.signInBreed = true;
    general.infoSigninBreed = &signIn;
}

} // namespace paw::scenes::breed
