/*
 * Keeps Zaru talking during the match game by cycling through numbered lines on a repeating timer,
 * until a tutorial line stops the cycle.
 */
#include "game/guide/talkers/ZaruTalksMatchy.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/math/Random.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/guide/GuideTexts.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

void ZaruTalksMatchy::start() {
    countIt = engine::Random::range(0, 3);
    // Speaks at once, since the timer first fires after a full talkPeriod.
    talk1();
    invokeRepeating("talk1", talkPeriod, talkPeriod, [this] { talk1(); });
}

void ZaruTalksMatchy::say(int line) {
    if (zaruAnim) zaruAnim->setTrigger("newsay");
    if (setZaruSaying)
        if (const auto* texts = guideTexts::extra())
            setZaruSaying->setText(std::string(texts->zaruMatchyTalk(guideTexts::language(), line)));
    // Read again for each line, so a changed setting counts from the next one.
    sfxOn = device::preferences().getInt("Sound", 1);
    if (sfxOn == 1 && brrPlay) brrPlay->play();
}

void ZaruTalksMatchy::talk1() {
    // Only the starting point is random; then lines run in order. With maxCount 3, a count of 3
    // becomes 4 and wraps to 1.
    if (++countIt > maxCount) countIt = 1;
    say(countIt);
}

void ZaruTalksMatchy::zaruTutorialSay(int position) {
    // Otherwise the next timed talk would replace the tutorial line.
    cancelInvoke("talk1");
    say(position);
}

void ZaruTalksMatchy::zaruSetNormalOrFly(bool normal) {
    for (auto* shown : {indicator.get(), levaRoka.get()})
        if (shown) shown->setActive(normal);
    if (levaRokaFly) levaRokaFly->setActive(!normal);
}

} // namespace paw
