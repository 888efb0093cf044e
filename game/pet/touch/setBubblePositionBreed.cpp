/*
 * Places the cloud once at start, from a lookup by breed name.
 */
#include "game/pet/touch/setBubblePositionBreed.hpp"

#include "engine/objects/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

namespace paw {

std::optional<engine::Vector2> setBubblePositionBreed::positionFor(std::string_view breed) {
    if (breed == petvideo::bordercolli) return borderCollieAt;
    if (breed == petvideo::shibainu) return shibaInuAt;
    return std::nullopt;
}

void setBubblePositionBreed::start() {
    const auto at = positionFor(ReturnInfo::getBreed);
    // The position is written only when the object has a rect and the breed is known; otherwise
    // the cloud stays where the scene put it.
    if (engine::RectTransform* rect = gameObject().rectTransform(); rect && at) rect->setAnchoredPosition(*at);
}

} // namespace paw
