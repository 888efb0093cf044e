/*
 * Offers one feature with a picture, a pointing hand and a click that leads to it. onEnable copies
 * the id from BetweenScenesSave into newFeature, sets the picture and times the hand;
 * onClickTryFeature clears the carried id and passes the copy on to the main buttons.
 */
#include "game/guide/help/featureTryLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/objects/World.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/pet/hub/MainButtonsLogic.hpp"

namespace paw {

std::string_view featureTryLogic::featurePicture(int feature) {
    switch (feature) {
    case 4:
        return "TranslatorBtn";
    case 7:
        return "parrotIcon";
    case 10:
        return "fortuneicon";
    case 18:
        return "cattoyicon";
    default:
        return "bonedog";
    }
}

void featureTryLogic::onEnable() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    newFeature = carried ? carried->newFeatureToTry : 0;
    if (featureImage) featureImage->setSprite(std::string(featurePicture(newFeature)));
    // Enabling again within handDelay would otherwise leave two hand timers running.
    cancelInvoke();
    invoke("delayHandHelper", handDelay, [this] { delayHandHelper(); });
}

void featureTryLogic::delayHandHelper() {
    lerpingGlobal* global = lerpingGlobal::Instance();
    if (global && featureImage)
        global->showHandHelperIn(nullptr, &featureImage->gameObject(), false, 0, false, true, 0.55f, -0.5f);
}

void featureTryLogic::onClickTryFeature() {
    // With the carried id at 0 the next onEnable does not pick the same feature up again;
    // newFeature still holds it for the call below.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance()) carried->newFeatureToTry = 0;
    if (lerpingGlobal* global = lerpingGlobal::Instance()) global->hideHandHelper();
    if (engine::GameObject* buttons = world().find("ButtonsScript"))
        if (auto* hub = buttons->getComponent<MainButtonsLogic>()) hub->onHelperFeatureTryClick(newFeature);
    if (auto* animator = getComponent<engine::Animator>()) animator->setTrigger("out");
    // A click within handDelay comes before the hand, which would otherwise still appear over the
    // closing prompt.
    cancelInvoke();
}

} // namespace paw
