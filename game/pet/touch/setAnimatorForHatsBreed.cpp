/*
 * Holds an apparel animator to the frame the pet video shows. At start it picks the drift
 * tolerance for the breed and, for the second breed, swaps in that breed's controller. After each
 * frame's updates it compares the two positions and replays the head state only when they are too
 * far apart.
 */
#include "game/pet/touch/setAnimatorForHatsBreed.hpp"

#include "engine/animation/Animator.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/pet/video/DogVideoSegments.hpp"

#include <spdlog/spdlog.h>

namespace paw {

void setAnimatorForHatsBreed::start() {
    videoMainDuration = DogPlayLogic::mainDuration * videoFrameRate;
    if (!setHats && !setGlasses) return;
    const std::string& breed = ReturnInfo::getBreed;
    if (breed == petvideo::bordercolli) {
        differenceFactor = borderCollie;
    } else if (breed == petvideo::shibainu) {
        differenceFactor = bramzo;
        const auto found = controllers.find(setHats ? shibaHatController : shibaGlassesController);
        if (found == controllers.end())
            spdlog::error("setAnimatorForHatsBreed.start: no {} controller",
                          setHats ? shibaHatController : shibaGlassesController);
        else if (itemAnimator)
            itemAnimator->setController(found->second);
    }
}

float setAnimatorForHatsBreed::expectedTime() const {
    const int frame = dogPlayLogicS ? dogPlayLogicS->currentTimePluginget() : 0;
    // The frame rate stands in each term and cancels out, leaving frames past the loop's first
    // frame divided by the loop's length.
    return (static_cast<float>(frame) * videoFrameRate -
            DogPlayLogic::mainFramesStartRemove * videoFrameRate) /
           videoMainDuration;
}

void setAnimatorForHatsBreed::lateUpdate() {
    if ((!setHats && !setGlasses) || !itemAnimator || videoMainDuration <= 0) return;
    const float expected = expectedTime();
    const float drift = itemAnimator->normalizedTime() - expected;
    // With a tolerance of 0.0016, a drift of 0.001 is left alone and one of 0.002 is corrected.
    if (drift <= differenceFactor && drift >= -differenceFactor) return;
    // A jump or lowering in progress must not be cut off by a jump back to the head state.
    if (itemAnimator->getBool("jump") || itemAnimator->getBool("down") || !startUpdating) return;
    itemAnimator->play(headState, expected);
}

} // namespace paw
