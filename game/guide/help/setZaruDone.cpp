/*
 * Three small scene helpers: one stores the read mark and hides a loading indicator after a delay,
 * one shows an ad offer at a given stage of the intro, and one fills a text panel and destroys it
 * on close.
 */
#include "game/guide/help/setZaruDone.hpp"

#include "engine/ui/Text.hpp"
#include "engine/objects/World.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/guide/GuideTexts.hpp"

namespace paw {

namespace {
constexpr int moviesAndDrivingDone = 3;
}

void setZaruDone::start() {
    if (ReturnInfo* info = ReturnInfo::Instance()) info->saveSharedPrefInt(readFactKey);
}

void setZaruDone::onEnable() {
    // Each enable drops the old timer, so the indicator gets its full 5 seconds counted from the
    // latest one.
    cancelInvoke("dailyLoadingSafety");
    invoke("dailyLoadingSafety", loadingSafety, [this] { dailyLoadingSafety(); });
}

void setZaruDone::dailyLoadingSafety() {
    if (dailyLoading) dailyLoading->setActive(false);
}

void setZaruAdFirstLevel::start() {
    BetweenScenesSave* carried = BetweenScenesSave::Instance();
    if (carried && carried->startMorT == moviesAndDrivingDone && zaruShowAd) zaruShowAd->setActive(true);
}

void tutorialGeneralFab::start() {
    // Children 1 and 2 are read below, so the window must have at least three.
    if (!WindowC || WindowC->childCount() < 3) return;
    if (auto* title = WindowC->child(1).getComponent<engine::Text>()) title->setText("*SOCIAL*");
    if (auto* body = WindowC->child(2).getComponent<engine::Text>())
        if (const auto* texts = guideTexts::extra())
            body->setText(std::string(texts->socialTutorialTexts(guideTexts::language())));
}

void tutorialGeneralFab::onCloseClick() {
    world().destroy(gameObject());
}

} // namespace paw
