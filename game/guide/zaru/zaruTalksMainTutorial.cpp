/*
 * Brings Zaru in beside a feature's window and keeps the tutorial's step machine and skip
 * controls. An appearance may set the bubble's words from guideTexts, then finds its target in the
 * world by name and hands the flight to goToThisUiObjectWithExtraXY(). The play-games and shop
 * appearances first wait on a named invoke. The step machine and skip objects are created on
 * demand and kept in Refs for later calls.
 */
#include "game/guide/zaru/zaruTalksMain.hpp"

#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/guide/GuideTexts.hpp"

namespace paw {

using engine::GameObject;

namespace {
constexpr float uiFlight = 0.35f;
constexpr float diplomaFlight = 0.5f;
constexpr float playGamesDelay = 0.65f;
constexpr float shopDelay = 0.6f;
constexpr int center = 0;
constexpr int left = 1;
} // namespace

std::string zaruTalksMain::language() const {
    return guideTexts::language();
}

// The target is looked up before activation(), so when the window is absent Zaru is left as he
// was, with any pending disable still running.
void zaruTalksMain::flyNextToUi(std::string_view objectName, float extraX, float extraY) {
    GameObject* target = world().find(objectName);
    if (!target) return;
    activation();
    goToThisUiObjectWithExtraXY(target, left, center, extraX, extraY, uiFlight);
}

// ---- feature appearances ----

void zaruTalksMain::zaruDiplomaComeIn() {
    // Zaru appears with his words even when ShareDiplomaBtn is not found; only the flight depends
    // on it.
    activation();
    if (textZaruSay)
        if (auto* texts = guideTexts::extra())
            textZaruSay->setText(std::string(texts->zaruSayDiploma(language())));
    if (GameObject* share = world().find("ShareDiplomaBtn"))
        goToThisUiObjectWithExtraXY(share, center, center, 0, 0, diplomaFlight);
}

void zaruTalksMain::zaruSayPlayGames() {
    if (textZaruSay)
        if (auto* texts = guideTexts::extra())
            textZaruSay->setText(std::string(texts->zaruMiniGames(language())));
    // Cancelling by name first keeps one arrival pending: calls at 0 and 0.4 bring Zaru in once,
    // at 1.05.
    cancelInvoke("zaruComeInPlayGames");
    invoke("zaruComeInPlayGames", playGamesDelay, [this] { zaruComeInPlayGames(); });
}

void zaruTalksMain::zaruComeInPlayGames() {
    cancelInvoke(disableTimer);
    GameObject* choice = world().find("MiniGameChoice_NOFF");
    if (!choice) return;
    gameObject().setActive(true);
    goToThisUiObjectWithExtraXY(choice, left, center, -3.5f, 0, uiFlight);
}

void zaruTalksMain::zaruInLogicSchedule() {
    cancelInvoke(disableTimer);
    gameObject().setActive(true);
    if (textZaruSay)
        if (auto* texts = guideTexts::extra())
            textZaruSay->setText(std::string(texts->scheduleZaruSay(language())));
}

void zaruTalksMain::onClickShopZaru() {
    cancelInvoke("onClickShopZaruDelay");
    invoke("onClickShopZaruDelay", shopDelay, [this] { onClickShopZaruDelay(); });
}

void zaruTalksMain::onClickShopZaruDelay() {
    flyNextToUi("BuyStuff_NOFF", -4.5f, -1);
}

void zaruTalksMain::zaruGoInToToilet() {
    flyNextToUi("ToiletWindow_NOFF", -1, -2);
}

// ---- tutorial link ----

StartTutorial& zaruTalksMain::startTutorialGet() {
    // A set Ref is not enough: its object may already be destroyed, and then a new machine
    // replaces it. Without tutorialFab a bare object is made, and a machine lacking StartTutorial
    // has one added, so there is a component to return.
    if (startTutorialS && !startTutorialS->gameObject().isDestroyed()) return *startTutorialS;
    engine::Transform* parent = zaruCanvas ? &zaruCanvas->transform() : &transform();
    GameObject& machine =
        tutorialFab ? world().instantiate(tutorialFab, parent) : world().createObject("tutorialFab", parent);
    StartTutorial* tutorial = machine.getComponent<StartTutorial>();
    if (!tutorial) tutorial = &machine.addComponent<StartTutorial>();
    startTutorialS = tutorial;
    world().dontDestroyOnLoad(gameObject());
    return *tutorial;
}

bool zaruTalksMain::checkIfTutorialIsRunning() const {
    // Asks without creating: unlike startTutorialGet(), a missing machine just means no tutorial
    // is running.
    return startTutorialS && !startTutorialS->gameObject().isDestroyed() &&
           startTutorialS->isTutorialActive();
}

// ---- skip controls ----

void zaruTalksMain::showSkipTutorialBtn() {
    if (!skipTutorialBtn) return;
    GameObject& button = world().instantiate(skipTutorialBtn, &transform());
    if (auto* rect = button.getComponent<engine::RectTransform>()) {
        // Both anchors at (0, 1) pin the button to its parent's top left corner; the position
        // counts from there, 875 to the right and 80 down.
        rect->setAnchorMin({0, 1});
        rect->setAnchorMax({0, 1});
        rect->setAnchoredPosition({875, -80});
    }
    button.setActive(true);
    skipTutorialBtnReference = &button;
}

GameObject& zaruTalksMain::skipTutorialBtnReferenceGet() {
    if (!skipTutorialBtnReference) {
        GameObject& button = skipTutorialBtn ? world().instantiate(skipTutorialBtn, &transform())
                                             : world().createUIObject("skipTutorialBtn", &transform());
        button.setActive(true);
        skipTutorialBtnReference = &button;
    }
    return *skipTutorialBtnReference;
}

void zaruTalksMain::showConfirmSkipWindow() {
    // The window is made once and shown again on later calls until deleteConfirmSkipWindow() drops
    // it.
    if (!ConfirmSkip && ConfirmSkipFab) {
        GameObject& window = world().instantiate(ConfirmSkipFab, &transform());
        window.transform().setLocalScale(engine::Vector3::one());
        window.transform().setLocalPosition({});
        ConfirmSkip = &window;
    }
    if (ConfirmSkip) ConfirmSkip->setActive(true);
}

void zaruTalksMain::deleteSkipBtn() {
    if (skipTutorialBtnReference) world().destroy(*skipTutorialBtnReference);
    // Resetting at once makes the next skipTutorialBtnReferenceGet() create a new button rather
    // than return the destroyed one.
    skipTutorialBtnReference.reset();
}

void zaruTalksMain::deleteConfirmSkipWindow() {
    if (ConfirmSkip) world().destroy(*ConfirmSkip);
    ConfirmSkip.reset();
}

} // namespace paw
