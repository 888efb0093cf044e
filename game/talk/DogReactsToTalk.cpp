/*
 * Lets the pet say a line, as speech or as a woof, together with a text cloud. Both public entry
 * points go through showLine, which cancels the pending whine and schedules speech and text as
 * named delayed calls; they then restart the whine timer if asked. The names matter, because a
 * newer line or an app pause cancels the pending calls by them. Language and breed come from the
 * ReturnInfo hub, with defaults when they are empty.
 */
#include "game/talk/DogReactsToTalk.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/audio/AudioSourceComponent.hpp"
#include "platform/save/PreferenceStore.hpp"

namespace paw {

namespace {
constexpr float kSpeakDelay = 0.2f;
constexpr float kTextDelay = 0.35f;
// The limit itself is old enough: a player aged 10 starts with woofs, one aged 11 keeps the voice
// setting.
constexpr int kYoungestWithVoice = 11;
constexpr std::string_view kDefaultLanguage = "USA";
constexpr std::string_view kDefaultBreed = "bordercolli";

// The tables live on the hub; a scene without one (a test of one component) gets empty copies.
const LanguageChangeClass& fallbackChange() {
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const LanguageChangeClass table;
    return table;
}
const LanguageClassExtra& fallbackExtra() {
    static const LanguageClassExtra table;
    return table;
}
std::string orDefault(std::string value, std::string_view fallback) {
    return value.empty() ? std::string(fallback) : value;
}
} // namespace

DogReactsToTalk::DogReactsToTalk() {
    talkIsOn = true;
    TalkOrFortune = 0;
    hashit = false;
    onResultIs = false;
    startWhineSystem = false;
    countWhine = 0;
}

// Looks the hub up on every call instead of caching the table, so a hub that appears later is
// picked up.
const LanguageChangeClass& DogReactsToTalk::change() const {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->languagechangeclass ? *hub->languagechangeclass : fallbackChange();
}

const LanguageClassExtra& DogReactsToTalk::extra() const {
    ReturnInfo* hub = ReturnInfo::Instance();
    return hub && hub->languageClassExtra ? *hub->languageClassExtra : fallbackExtra();
}

void DogReactsToTalk::requiredReferences(engine::RequiredReferences& needs) const {
    needs.need("speakCrossPlatform", speakCrossPlatform);
    needs.need("woofyPlay", woofyPlay);
    needs.need("bonusDailyAnimator", bonusDailyAnimator);
    needs.need("bonusDailyImg", bonusDailyImg);
    needs.need("dogSayCloudAnimator", dogSayCloudAnimator);
    needs.need("dogSayTextObject", dogSayTextObject);
    needs.need("randomEventsLogicS", randomEventsLogicS);
    needs.need("disciplineTimeGameS", disciplineTimeGameS);
    needs.need("timedTaskLogicS", timedTaskLogicS);
    needs.need("trashy", trashy);
    needs.need("timeDisciplineBtnParent", timeDisciplineBtnParent);
    needs.need("plane_NOFF", plane_NOFF);
}

void DogReactsToTalk::start() {
    // A value of 0 counts as not loaded yet, so numbers already set on the component win over the
    // stored ones. The last argument applies when nothing has been stored.
    if (dailyA == 0) dailyA = device::preferences().getInt("dailyA", 0);
    if (dailyB == 0) dailyB = device::preferences().getInt("dailyB", 4);
    if (dailyC == 0) dailyC = device::preferences().getInt("dailyC", 7);
    talkIsOn = ReturnInfo::getVoiceOnOff();
    ReturnInfo* hub = ReturnInfo::Instance();
    // Young players hear woofs until they switch the voice on themselves.
    if (hub && hub->getAgeDefined() < kYoungestWithVoice && ReturnInfo::E3getInt(keys::switchedOnce, 0) == 0)
        talkIsOn = false;
    // With the voice off, the woof player has to be active before showLine asks it to play.
    if (!talkIsOn) woofyPlay->gameObject().setActive(true);
    izberijezikan = orDefault(hub ? hub->returnLanguage() : "", kDefaultLanguage);
    breedchoicestring = orDefault(ReturnInfo::getBreed, kDefaultBreed);
}

// Pausing drops a line that is still waiting to be spoken or shown, and resuming does not schedule
// it again.
void DogReactsToTalk::onApplicationPause(bool paused) {
    if (!paused) return;
    cancelInvoke("resetWhineSystem");
    cancelInvoke("TalkWithSpeechForPlatform");
    cancelInvoke("setText");
}

// Shared path for both kinds of line. The whine is stopped first so that it can't cut into the new
// line; restarting it is left to the callers. woofWhenOff decides whether the pet woofs or stays
// silent when the voice is off.
void DogReactsToTalk::showLine(std::string sayThis, bool woofWhenOff) {
    cancelInvoke("WhineSystem");
    cancelInvoke("setWhineSystemNow");
    say = sayThis;
    if (talkIsOn) {
        passString = std::move(sayThis);
        // Drops a line still waiting for its delay: of two lines within 0.2 s, only the later one
        // is spoken.
        cancelInvoke("TalkWithSpeechForPlatform");
        invoke("TalkWithSpeechForPlatform", kSpeakDelay, [this] { TalkWithSpeechForPlatform(); });
    } else if (woofWhenOff) {
        woofyPlay->play();
    }
    // The tutorial reckons with the cloud gone (it skips ahead then): the pet's words wait for none.
    if (dogSayCloudAnimator) dogSayCloudAnimator->setTrigger("newsay");
    cancelInvoke("setText");
    // The cloud's trigger fires at once and the words follow 0.35 s later. setText reads say when
    // it runs, so it shows the latest line.
    invoke("setText", kTextDelay, [this] { setText(); });
}

// Speaks or woofs the line, then schedules the next whine if wanted. That has to come after
// showLine, which would cancel it. The unnamed flag has no effect.
void DogReactsToTalk::dogsaytext(std::string sayThis, bool, int awayTime, bool restartDogWhine) {
    showLine(std::move(sayThis), true);
    if (!restartDogWhine) return;
    cancelInvoke("WhineSystem");
    // Whole seconds: 6500 ms waits 6 s.
    invoke("WhineSystem", static_cast<float>(awayTime / 1000), [this] { WhineSystem(); });
}

// Differs from dogsaytext in staying silent when the voice is off and in restarting through
// delayedWhineSystem. The wait is cut to whole seconds here too, so 900 ms becomes 0.
void DogReactsToTalk::dogsaytextWhine(std::string sayThis, bool, int awayTime, bool restartDogWhine) {
    showLine(std::move(sayThis), false);
    if (restartDogWhine) delayedWhineSystem(static_cast<float>(awayTime / 1000));
}

void DogReactsToTalk::setText() {
    if (dogSayTextObject) dogSayTextObject->setText(say);
}

void DogReactsToTalk::TalkWithSpeechForPlatform() {
    // Reads passString, which is set only while the voice is on, whereas the cloud shows say.
    speakCrossPlatform->speakNow(passString);
}

// Reads both values from the hub's static fields, so it works without a hub instance, unlike the
// language lookup in start.
void DogReactsToTalk::setStringsIfnull() {
    izberijezikan = orDefault(ReturnInfo::getLanguageInfo, kDefaultLanguage);
    breedchoicestring = orDefault(ReturnInfo::getBreed, kDefaultBreed);
}

} // namespace paw
