/*
 * Shows the XP gained in a minigame and saves it. addToProgress draws the state before the gain,
 * saves the new total and leaves the bar's movement to a delayed animateGain. When the gain
 * reaches a new level, the level is noted in GameManager at once, and a second delay leads to
 * goHomeForNewLevel, which leaves by the way the current scene needs. The panel can therefore go
 * away early without losing the gain.
 */
#include "game/care/progress/progressXpFab.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/Transform.hpp"
#include "engine/objects/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/arena/ManuUIlogic.hpp"
#include "game/care/progress/ProgressBar.hpp"
#include "game/core/effects/ClipNames.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/core/flow/SceneTransitions.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/layout/OrientationChange.hpp"

namespace paw {

namespace {
using S = GameManager::sceneName;
constexpr float kCountVolume = 0.8f;
// What the match game keeps across its loads; gone before the home comes.
constexpr std::string_view kMatchGameKeeps[] = {"NetworkManager", "Music", "LocalizationManager"};

// Gives null when no object has that name, so callers test the result.
template <class T> T* componentOn(std::string_view objectName) {
    engine::GameObject* object = engine::World::current().find(objectName);
    return object ? object->getComponent<T>() : nullptr;
}
} // namespace

// levelProgress is left out because the code tests it before each use; a panel without a bar still
// shows its texts.
void progressXpFab::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("levelIntText", levelIntText);
    needs.need("levelText", levelText);
    needs.need("petImg", petImg);
    needs.need("amountXp", amountXp);
}

void progressXpFab::setObjectParent(engine::GameObject& CameraObject, engine::Vector3 position) {
    transform().setParent(&CameraObject.transform(), false);
    transform().setLocalPosition(position);
}

// valueInLevel counts from the start of the level, not from zero XP. The range is set before the
// value so that the value is placed within the new level's span.
void progressXpFab::drawLevel(int level, int valueInLevel) {
    levelIntText->setText(std::to_string(level));
    if (levelProgress) {
        levelProgress->setMinValue(0);
        levelProgress->setMaxValue(static_cast<float>(ProgressBar::levelSpan(level)));
        levelProgress->setValue(static_cast<float>(valueInLevel));
    }
    levelText->setText(ProgressBar::levelLine(level, dogName, getLanguage));
}

void progressXpFab::SetBeforeAdding() {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    getLanguage = info->returnLanguage();
    dogName = info->returnBreedName();
    const int total = info->getCurrentXpInt();
    const int level = info->getcurrentlevel(total);
    // The total less the XP at which the level starts: if a level started at 100, a total of 130
    // would draw 30.
    drawLevel(level, total - info->getlvlset(level));
    petImg->setSprite(ProgressBar::petPicture());
}

void progressXpFab::addToProgress(int xpAmount, float scale) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    // Must come before the save below: it reads the stored XP, and the bar has to start from the
    // total without the gain.
    SetBeforeAdding();
    amountXp->setText("+" + std::to_string(xpAmount));
    transform().setLocalScale({scale, scale, 1});
    xpToGive = xpAmount;
    const int before = info->getCurrentXpInt();
    const int after = before + xpAmount;
    // The gain is the player's: it is saved at once, whatever the panel shows or the player leaves.
    ReturnInfo::E3saveInt(keys::forBreed(keys::currentxp, ReturnInfo::getBreed), after);
    // Compares levels rather than XP, so a gain that crosses several levels counts once and leaves
    // the last one reached pending.
    const bool newLevel = info->getcurrentlevel(after) > info->getcurrentlevel(before);
    if (newLevel)
        if (GameManager* manager = GameManager::Instance()) manager->newLevel = info->getcurrentlevel(after);
    invoke("animateGain", animationDelay, [this, after, newLevel] { animateGain(after, newLevel); });
}

// Runs 0.85 s after addToProgress, with the total and the level decision handed over from there,
// so it need not work them out from the XP already saved.
void progressXpFab::animateGain(int totalAfter, bool newLevel) {
    ReturnInfo* info = ReturnInfo::Instance();
    if (!info) return;
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->playOneShotSfx(sfx::countXp, kCountVolume);
    const int level = info->getcurrentlevel(totalAfter);
    if (newLevel) {
        // Leaves the new level in view for 1.5 s, about 2.35 s after addToProgress in all.
        invoke("goHomeForNewLevel", homeDelay, [this] { goHomeForNewLevel(); });
        // A new level changes the number, the span and the line of text, so the whole panel is
        // redrawn. Within the same level only the bar moves, by xpToGive from where it stands.
        drawLevel(level, totalAfter - info->getlvlset(level));
    } else if (levelProgress) {
        levelProgress->setMaxValue(static_cast<float>(ProgressBar::levelSpan(level)));
        levelProgress->setValue(levelProgress->value() + static_cast<float>(xpToGive));
    }
    refreshXpOnMain();
    if (auto* animator =
            levelProgress ? levelProgress->gameObject().getComponent<engine::Animator>() : nullptr)
        animator->setTrigger("bounce");
}

// The home's own bar is looked up only in the home scene; elsewhere this does nothing.
void progressXpFab::refreshXpOnMain() {
    if (GameManager::getCurrentScene() != static_cast<int>(S::MainActivity)) return;
    if (auto* bar = componentOn<ProgressBar>(sceneObjects::LevelSystem)) bar->refreshXpBar();
}

void progressXpFab::goHomeForNewLevel() {
    GameManager* manager = GameManager::Instance();
    if (!manager) return;
    // The home checks the pending level directly, since no scene has to be left. The other cases
    // go home first.
    switch (static_cast<S>(GameManager::getCurrentScene())) {
    case S::MainActivity:
        manager->NewLevelCheck();
        return;
    case S::MatchGame: {
        // The kept objects are removed before the scene change is asked for; a name that is not
        // found is skipped.
        for (std::string_view name : kMatchGameKeeps)
            if (engine::GameObject* kept = world().find(name)) world().destroy(*kept);
        if (lerpingGlobal* global = lerpingGlobal::Instance()) global->stopAudioSourceNow();
        if (engine::GameObject* music = world().find("MusicMain")) world().destroy(*music);
        if (auto* transitions = world().findObjectOfType<SceneTransitions>()) transitions->goToMain();
        return;
    }
    case S::WalkReal:
        if (auto* orientation = componentOn<OrientationChange>("Main_Canvas"))
            orientation->realWalkGoToMain();
        return;
    case S::Quibbo:
        if (auto* menu = componentOn<ManuUIlogic>("CanvasUI")) menu->goBackHome();
        return;
    default:
        // Starts the load only when the loading object is missing or inactive, so a load already
        // on show is not started again.
        if (!manager->Loading_NOFF || !manager->Loading_NOFF->activeSelf())
            manager->goToScene(static_cast<int>(S::MainActivity));
    }
}

} // namespace paw
