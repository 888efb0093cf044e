/*
 * Shows a badge for a raised pet stat after a delay and adds the gain to the stats carried between
 * scenes. rpgStatShowAndSave only starts the wait; showAndSave then does both parts, so nothing is
 * saved before the delay is over.
 */
#include "game/care/progress/petStatsRpgIndicator.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/objects/Sequence.hpp"
#include "engine/ui/Text.hpp"
#include "engine/objects/Transform.hpp"
#include "game/care/progress/petStatsRpgShow.hpp"
#include "game/core/hub/BetweenScenesSave.hpp"

#include <array>

namespace paw {

// Stat ids start at 1: 1 gives "happyRPG", 5 gives "loyaltyRPG", and an id outside that range
// gives an empty name.
std::string petStatsRpgIndicator::statIcon(int statID) {
    static constexpr std::array<std::string_view, 5> icons{"happyRPG", "healthRPG", "weightRPG",
                                                           "disciplineRPG", "loyaltyRPG"};
    return statID >= 1 && statID <= 5 ? std::string(icons[static_cast<size_t>(statID - 1)]) : std::string();
}

void petStatsRpgIndicator::rpgStatShowAndSave(int statID, float delayA) {
    // The values are passed as parameters, not captured: a coroutine keeps its parameters across
    // the wait, while captures would go with the temporary lambda.
    startSequence([](petStatsRpgIndicator& self, int stat, float wait) -> engine::Sequence {
        co_await engine::wait(wait);
        self.showAndSave(stat);
    }(*this, statID, delayA));
}

void petStatsRpgIndicator::showAndSave(int statID) {
    if (StatRpgFab && canvasRpgStatsGlobal_NOFF) {
        engine::Transform& canvas = canvasRpgStatsGlobal_NOFF->transform();
        engine::GameObject& badge = world().instantiate(StatRpgFab, &canvas);
        badge.setActive(true);
        if (badge.childCount() > 0) {
            engine::GameObject& icon = badge.child(0);
            if (auto* image = icon.getComponent<engine::Image>()) image->setSprite(statIcon(statID));
            if (icon.childCount() > 0)
                if (auto* text = icon.child(0).getComponent<engine::Text>())
                    text->setText("+" + petStatsRpgShow::statText(gain));
        }
        badge.transform().setLocalScale(engine::Vector3::one());
        // The new badge is already among the canvas's children, so the first on an empty canvas
        // sits one badgeStep along and the second two.
        if (engine::RectTransform* rect = badge.rectTransform())
            rect->setAnchoredPosition({static_cast<float>(canvas.childCount()) * badgeStep, 0});
    }
    // Outside the badge's condition, so the gain counts even when no badge can be shown.
    if (BetweenScenesSave* carried = BetweenScenesSave::Instance())
        carried->RpgStatInDictionaryAddValue(statID, gain);
    if (canvasRpgStatsGlobal_NOFF) canvasRpgStatsGlobal_NOFF->setActive(true);
}

} // namespace paw
