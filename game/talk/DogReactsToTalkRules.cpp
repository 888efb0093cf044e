/*
 * Turns a heard or typed sentence into the pet's answer. dogReactsToTalk pauses the whines,
 * prepares the sentence in two forms and walks a fixed chain of keyword rules; the first rule that
 * holds decides between a line, a trick, the player's own words spelled or repeated, or the access
 * code. The replies are constants, shared by the chain and by the numbered list behind
 * secretReply. A sentence that fits no rule goes to missed while a result is awaited (onResultIs),
 * and the misses are counted in SpeechRecognizerVexa, outside this class.
 */
#include "engine/math/Random.hpp"
#include "engine/math/TextCase.hpp"
#include "engine/math/Utf8.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/ads/device/setPlatform.hpp"
#include "game/care/progress/loveYouClickLogic.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/settings/volumeSettingsDo.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "game/talk/SpeechRecognizerVexa.hpp"
#include "game/talk/TalkReply.hpp"
#include "game/talk/speakerCrossPlatform.hpp"
#include "game/texts/LanguageChangeClass.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/window/RichText.hpp"

#include <algorithm>
#include <array>

#ifndef PAW_DEBUG_ACCESS_CODE
#define PAW_DEBUG_ACCESS_CODE ""
#endif

namespace paw {

// Its rule searches the prepared keyword form, so a code has to be in lower case and free of
// commas, full stops and closing brackets to be found.
std::string DogReactsToTalk::debugAccessCode = PAW_DEBUG_ACCESS_CODE;

namespace {
constexpr int kOkTickMs = 4000;
constexpr float kAfterSpellSeconds = 11;
constexpr float kAfterVoiceLineSeconds = 6;
constexpr int kMissTickMs = 6300;
// The same span as kMissTickMs, in seconds: sayDontUnderstandU gives one to the line and the other
// to the timer, so change them together.
constexpr float kMissResetSeconds = 6.3f;
constexpr int kMissesBeforeVoiceLine = 3;
constexpr int kTalkBonusTask = 3;
constexpr int kNikaHeart = 2;

using Extra = TalkReply::Extra;
using Talk = DogReactsToTalk;

std::string replaced(std::string text, std::string_view what, std::string_view with) {
    // An empty word is found at every position, and with an empty replacement the loop below would
    // never end.
    if (what.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that holds the searched word
    // is not replaced again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string replacedChars(std::string text, std::string_view chars) {
    // Works byte by byte, which leaves accented letters whole as long as chars is plain ASCII: no
    // byte of a longer UTF-8 character equals one. With "[]" as chars, "[sit]" becomes " sit ".
    for (char& c : text)
        if (chars.find(c) != std::string_view::npos) c = ' ';
    return text;
}

// The sentence in its two forms and the keyword tests on it.
struct Heard {
    const Talk& talk;
    std::string A; // for spelling and repeating
    // Ends in a blank so that the last word of a sentence passes p as well: "Roll over." becomes
    // "roll over" and two blanks.
    std::string B; // for the keywords

    bool has(std::string_view text) const { return B.find(text) != std::string::npos; }
    // A word or phrase followed by one blank: a word ending with it matches too ("visit" sits).
    bool p(std::string_view phrase) const { return has(std::string(phrase) + " "); }
    // The key names a table entry and is not the word itself: the phrase for the player's language
    // is what gets searched.
    bool kw(std::string_view key) const { return p(talk.change().translatewords(key, talk.lang())); }
};

std::string s(std::string_view text) {
    return std::string(text);
}

// The answers; secrets with a replay list them again by number below.
#define PAW_LINE(getter) [](const Talk& t) { return s(t.change().getter(t.lang(), t.breed())); }
constexpr TalkReply loveYou{.line = PAW_LINE(loveyoutoo), .tickMs = 6500, .extra = Extra::loveHeart};
// A reply without a line is a trick: giveReply tells the two kinds apart by the missing line and
// hands the command to dogcommands, so the word must be one listed there.
constexpr TalkReply givePaw{.command = "paw"};
constexpr TalkReply roll{.command = "roll"};
constexpr TalkReply drink{.line = PAW_LINE(favoritedrink), .tickMs = 7000};
constexpr TalkReply sit{.command = "sit"};
constexpr TalkReply meaning{.line = PAW_LINE(meaningoflifedog), .tickMs = 6500};
constexpr TalkReply howAreYou{.line = PAW_LINE(howareyou), .tickMs = 6500, .extra = Extra::statistics};
constexpr TalkReply voice{.command = "voice"};
constexpr TalkReply loveMe{.line = PAW_LINE(dogloveu), .tickMs = 6500};
constexpr TalkReply name{.line =
                             [](const Talk& t) {
                                 // Without a hub the pet still answers; just the breed name is
                                 // left off.
                                 ReturnInfo* hub = ReturnInfo::Instance();
                                 return s(t.change().mynameis(t.lang(), t.breed())) +
                                        (hub ? hub->returnBreedName() : std::string());
                             },
                         .tickMs = 6500};
constexpr TalkReply rich{.line = PAW_LINE(getrichhow), .tickMs = 6500};
constexpr TalkReply ironMan{.line = PAW_LINE(ironmansay), .tickMs = 9000};
constexpr TalkReply colour{.line = PAW_LINE(collorsay), .tickMs = 9000};
constexpr TalkReply goodBoy{.line = PAW_LINE(goodboysay), .tickMs = 9000};
constexpr TalkReply theTime{.line = PAW_LINE(timeisitsaydoggy), .tickMs = 11000};
constexpr TalkReply whoAreYou{.line = PAW_LINE(whoareyoudogsay), .tickMs = 6500};
// The joke is drawn each time the line is asked for, so a replay can tell another one.
constexpr TalkReply joke{
    .line = [](const Talk& t) { return t.randomjoke(); }, .tickMs = 9000, .extra = Extra::joke};
constexpr TalkReply whatIsLove{.line = PAW_LINE(whatislove), .tickMs = 9000};
constexpr TalkReply goodNight{.line = PAW_LINE(goodnight), .tickMs = 10000};
constexpr TalkReply food{.line = PAW_LINE(favoritefood), .tickMs = 9000};
constexpr TalkReply howMuch{.line = PAW_LINE(howmuchis), .tickMs = 9000};
constexpr TalkReply song{.line = PAW_LINE(favoritesong), .tickMs = 9000};
constexpr TalkReply idiot{.line = PAW_LINE(notanidiot), .tickMs = 10000};
// This getter takes no breed, so PAW_LINE, which passes one, does not fit; nika below is the same
// case.
constexpr TalkReply meme{.line = [](const Talk& t) { return s(t.change().memesayWordTo(t.lang())); },
                         .tickMs = 7000};
constexpr TalkReply flatEarth{.line = PAW_LINE(flatearth), .tickMs = 6500};
constexpr TalkReply nika{.line = [](const Talk& t) { return s(t.change().nikasay(t.lang())); },
                         .tickMs = 6500};
constexpr TalkReply songTitle{.line = PAW_LINE(songTitleSay), .tickMs = 9000};
constexpr TalkReply hello{.line = PAW_LINE(hellohi), .tickMs = 9000};
constexpr TalkReply curse{.line = PAW_LINE(cursewords), .tickMs = 7000};
#undef PAW_LINE

// The order is the numbering: secret n sits at index n - 1, so 1 is loveYou and 24 is meme. Moving
// an entry changes what a number replays.
constexpr std::array<const TalkReply*, 24> replays{
    &loveYou, &givePaw,    &roll,      &drink,   &sit,     &meaning, &howAreYou, &voice,
    &loveMe,  &name,       &rich,      &ironMan, &colour,  &goodBoy, &theTime,   &whoAreYou,
    &joke,    &whatIsLove, &goodNight, &food,    &howMuch, &song,    &idiot,     &meme};

// Rules that have no ready reply; dogReactsToTalk handles them itself.
enum class Special : std::uint8_t { none, spell, repeat, accessCode };

// Either reply is set or special is not none, since dogReactsToTalk dereferences reply for every
// plain rule. A secret of 0 means there is none to report.
struct Rule {
    bool (*when)(const Heard&);
    const TalkReply* reply = nullptr;
    int secret = 0;
    Special special = Special::none;
};

// The chain, tested in this order; the first that holds answers.
const std::array<Rule, 33> rules{{
    {[](const Heard& h) { return (!h.kw("do") && h.kw("love") && h.kw("you")) || h.kw("iloveyou"); },
     &loveYou, 1},
    {[](const Heard& h) {
         // Reads A, and holds only while a result is awaited. A sentence that also has the repeat
         // phrase is left to the next rule, so repeating wins over spelling.
         const auto& c = h.talk.change();
         return h.A.find(c.spell(h.talk.lang())) != std::string::npos &&
                h.A.find(c.repeatafterme(h.talk.lang())) == std::string::npos && Talk::onResultIs;
     },
     nullptr, 0, Special::spell},
    {[](const Heard& h) {
         return h.A.find(h.talk.change().repeatafterme(h.talk.lang())) != std::string::npos &&
                Talk::onResultIs;
     },
     nullptr, 0, Special::repeat},
    {[](const Heard& h) { return h.kw("voice") || h.kw("bark") || h.kw("speak"); }, &voice, 8},
    {[](const Heard& h) { return (h.kw("sit") || h.kw("sick") || h.kw("suit")) && !h.kw("who"); }, &sit, 5},
    {[](const Heard& h) { return h.kw("roll") || h.kw("row") || h.kw("bro"); }, &roll, 3},
    {[](const Heard& h) {
         // "shake hands" is searched as it stands in every language, beside the translated words.
         return (h.kw("pool") && h.kw("give")) || h.kw("shake") || h.kw("paw") || h.kw("hand") ||
                h.has("shake hands");
     },
     &givePaw, 2},
    {[](const Heard& h) {
         // The first rule refuses a sentence with the "do" word. Where the keys translate to
         // themselves, "do you love me" therefore passes it by and is answered here.
         return (h.kw("love") && h.kw("me") && h.kw("do")) || (h.kw("loveme1") && h.kw("loveme2"));
     },
     &loveMe, 9},
    {[](const Heard& h) {
         return (h.kw("drink") && h.kw("favorite")) || (h.kw("favourite") && h.kw("drink"));
     },
     &drink, 4},
    {[](const Heard& h) {
         // The howru phrase is searched without a closing blank, so it also counts when the word
         // goes on behind it.
         return (h.kw("how") && h.kw("you") && h.kw("are") && !h.kw("who")) ||
                h.has(h.talk.change().translatewords("howru", h.talk.lang()));
     },
     &howAreYou, 7},
    {[](const Heard& h) { return h.kw("meaning") && h.kw("life"); }, &meaning, 6},
    {[](const Heard& h) { return h.kw("earth") && h.kw("flat"); }, &flatEarth, 22},
    {[](const Heard& h) {
         return (h.kw("your") && h.kw("name")) || (h.kw("whatname1") && h.kw("whatname2")) ||
                h.kw("whatnameg1") || h.kw("whatnameg2");
     },
     &name, 10},
    {[](const Heard& h) {
         return (h.kw("how") && h.kw("get") && h.kw("rich")) || (h.kw("rich") && h.kw("rich2")) ||
                (h.kw("rich") && h.kw("rich3"));
     },
     &rich, 11},
    {[](const Heard& h) { return h.kw("iron") && h.kw("man"); }, &ironMan, 12},
    {[](const Heard& h) {
         return (h.kw("color") && h.kw("favorite")) || (h.kw("favourite") && h.kw("colour")) ||
                h.kw("colorg");
     },
     &colour, 13},
    {[](const Heard& h) { return (h.kw("good") || h.kw("good2")) && h.kw("boy"); }, &goodBoy, 14},
    {[](const Heard& h) {
         // One phrase is enough, or two parts that may stand apart in the sentence; the whoAreYou
         // rule is built the same way.
         const auto& c = h.talk.change();
         const auto l = h.talk.lang();
         return h.p(c.timetrasnlation(l)) || (h.p(c.timetrasnlation2(l)) && h.p(c.timetrasnlation3(l)));
     },
     &theTime, 15},
    {[](const Heard& h) { return h.has("nika"); }, &nika, 30},
    {[](const Heard& h) {
         const auto& e = h.talk.extra();
         const auto l = h.talk.lang();
         return h.p(e.whoareyou(l)) || (h.p(e.whoareyou1(l)) && h.p(e.whoareyou2(l)));
     },
     &whoAreYou, 16},
    {[](const Heard& h) { return h.p(h.talk.extra().tellmeajoke(h.talk.lang())); }, &joke, 17},
    {[](const Heard& h) { return h.p(h.talk.change().songTitleWord(h.talk.lang())); }, &songTitle, 40},
    {[](const Heard& h) { return h.kw("hello") || h.kw("hi"); }, &hello, 41},
    {[](const Heard& h) {
         return (h.kw("what") && h.kw("love") && !h.kw("meaning")) ||
                (h.kw("whatlove1") && h.kw("whatlove2"));
     },
     &whatIsLove, 18},
    {[](const Heard& h) { return (h.kw("good") && h.kw("night")) || (h.kw("goodnight") && h.kw("night")); },
     &goodNight, 19},
    {[](const Heard& h) {
         return (h.kw("food") && h.kw("favorite")) || (h.kw("favourite") && h.kw("food")) ||
                h.kw("foodgerman");
     },
     &food, 20},
    {[](const Heard& h) { return h.kw("how") && h.kw("much"); }, &howMuch, 21},
    {[](const Heard& h) {
         return (h.kw("song") && h.kw("favorite")) || (h.kw("favourite") && h.kw("song")) ||
                (h.kw("favorite") && h.kw("music")) || h.kw("songgerman") || h.kw("songgermandva");
     },
     &song, 22},
    {[](const Heard& h) {
         return (h.kw("you") && (h.kw("idiot") || h.kw("stupid") || h.kw("dumb"))) || h.kw("neumn1") ||
                h.kw("neumn2");
     },
     &idiot, 23},
    {[](const Heard& h) { return h.has("*"); }, &curse, 0},
    {[](const Heard& h) { return h.kw("vodanemsk"); }, &drink, 4},
    {[](const Heard& h) { return h.p(h.talk.change().memesayReaction(h.talk.lang())); }, &meme, 24},
    // An empty code would be in every sentence: it switches the rule off.
    {[](const Heard& h) { return !Talk::debugAccessCode.empty() && h.has(Talk::debugAccessCode); }, nullptr,
     0, Special::accessCode},
}};
} // namespace

const TalkReply* secretReply(int secret) {
    // Numbers outside 1 to 24 give null, among them 30, 40 and 41, which rules report but which
    // have no replay. Callers have to test for it.
    if (secret < 1 || secret > static_cast<int>(replays.size())) return nullptr;
    return replays[static_cast<size_t>(secret - 1)];
}

void DogReactsToTalk::dogReactsToTalk(std::string array) {
    // The whine timers go first, so that none of them fires into the answer. whineEnabled then
    // stays false until something such as resetWhineSystem sets it again.
    cancelInvoke("resetWhineSystem");
    cancelInvoke("setWhineSystemNow");
    cancelInvoke("WhineSystem");
    whineEnabled = false;
    hashit = false;

    // A keeps its commas and full stops, since its text is given back to the player. B trades them
    // for blanks, so "sit, please" still holds "sit" with a blank behind it.
    Heard heard{*this, engine::lowerCase(replacedChars(array, "[]")),
                engine::lowerCase(replacedChars(array, ",].") + " ")};
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const Rule& r) { return r.when(heard); });
    if (rule == rules.end()) {
        // With no result awaited, an unmatched sentence gets no answer and is not counted.
        if (onResultIs) missed();
    } else if (rule->special == Special::accessCode) {
        hashit = true;
        ReturnInfo::E3saveInt("fortuneQreset", 0);
        if (testRateMe) testRateMe->inAppReviewAndroid();
    } else {
        hashit = true;
        gvoicechecktalk();
        const std::string_view spellWord = change().spell(lang());
        const std::string_view repeatWord = change().repeatafterme(lang());
        if (rule->special == Special::spell) {
            // By character, not by byte: an accented letter is one letter.
            const std::string rest = replaced(heard.A, spellWord, "");
            std::string spelled;
            for (size_t at = 0; at < rest.size();) {
                char32_t point = 0;
                // The byte length of one character; the minimum of 1 keeps the loop moving should
                // the decoder give 0.
                const size_t length = std::max<size_t>(engine::decodeUtf8(rest, at, point), 1);
                spelled += " " + rest.substr(at, length);
                at += length;
            }
            // Letters first, then the word: with "spell" as the spell word, "spell dog" gives "d o
            // g" and then "dog", with some extra blanks.
            spellOrRepeat(spelled + " " + " " + replaced(heard.A, spellWord, " "));
        } else if (rule->special == Special::repeat) {
            spellOrRepeat(replaced(heard.A, repeatWord, ""));
        } else {
            giveReply(*rule->reply, true);
            if (rule->secret != 0) secretlogic(std::to_string(rule->secret));
            // The reply is recognised by its address, so nika has to stay one shared constant.
            if (rule->reply == &nika) iloveyouanimnika();
        }
    }
    // Every path above gets here, a miss included, so trying to talk is enough for this task.
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->dailyBonusSetDone(kTalkBonusTask);
}

void DogReactsToTalk::giveReply(const TalkReply& reply, bool foundByTalking) {
    if (!reply.line) {
        dogcommands(reply.command);
        // A sentence gets "OK :)" along with the trick; a replay, with foundByTalking false, shows
        // the trick alone.
        if (foundByTalking) sayOK();
        return;
    }
    // The line comes before the extra, because iloveyouanim may follow it with the snack line.
    dogsaytext(reply.line(*this), false, reply.tickMs, true);
    switch (reply.extra) {
    case Extra::loveHeart:
        iloveyouanim();
        break;
    case Extra::statistics:
        if (statisticsInfo) statisticsInfo->setActive(true);
        break;
    case Extra::joke:
        if (jokeSfx) jokeSfx->setActive(true);
        break;
    case Extra::none:
        break;
    }
}

void DogReactsToTalk::spellOrRepeat(std::string line) {
    // The player's own words come back: they never style the cloud.
    dogsaytext(platform::RichText::escape(line), false, 0, false);
    // Cancelled after the line, so that timers pending by now are dropped as well and only the one
    // set below remains. Whining is allowed again after 11 seconds.
    cancelInvoke("resetWhineSystem");
    cancelInvoke("setWhineSystemNow");
    cancelInvoke("WhineSystem");
    invoke("resetWhineSystem", kAfterSpellSeconds, [this] { resetWhineSystem(); });
}

void DogReactsToTalk::missed() {
    if (callVoidsSpeech) callVoidsSpeech->stopListening();
    // From 0, the first miss makes it 1 and the second 2, both answered with "don't understand".
    // The third makes it 3, falls through, and the count starts again at 0.
    if (++SpeechRecognizerVexa::countyHint < kMissesBeforeVoiceLine) {
        sayDontUnderstandU();
        return;
    }
    SpeechRecognizerVexa::countyHint = 0;
    gvoicechecktalk();
    dontknowWhatYouAreSayingButIlikeYourVoice();
    if (hintShow) hintShow->setActive(true);
    cancelInvoke("resetWhineSystem");
    // The voice line asks for no restart, so whining is allowed again from here.
    invoke("resetWhineSystem", kAfterVoiceLineSeconds, [this] { resetWhineSystem(); });
}

void DogReactsToTalk::textFromWriteReact(std::string passItNow) {
    // Typed text takes the same chain as speech. The added blank lands in A too, so a repeated
    // sentence carries it.
    dogReactsToTalk(passItNow + " ");
}

void DogReactsToTalk::dogcommands(std::string_view command) {
    // Without the video script, or with a word not listed below, nothing is played.
    if (!callVideoScript) return;
    if (command == "sit")
        callVideoScript->CommandReactionSit();
    else if (command == "voice")
        callVideoScript->CommandReactionVoice();
    else if (command == "roll")
        callVideoScript->CommandReactionRoll();
    else if (command == "paw")
        callVideoScript->CommandReactionPaw();
}

void DogReactsToTalk::sayOK() {
    dogsaytext("OK :)", false, kOkTickMs, true);
}

std::string DogReactsToTalk::randomjoke() const {
    const auto& e = extra();
    switch (engine::Random::range(0, 6)) {
    case 0:
        return s(e.barkjoke(lang()));
    case 1:
        return s(e.wooferjoke(lang()));
    case 2:
        return s(e.bulljoke(lang()));
    case 3:
        return s(e.watchjoke(lang()));
    case 4:
        return s(e.hotdogjoke(lang()));
    // Takes 5 and any other value, so there is always a joke.
    default:
        return s(e.catjoke(lang()));
    }
}

void DogReactsToTalk::gvoicechecktalk() {
    if (ReturnInfo* hub = ReturnInfo::Instance()) hub->saveSharedPrefInt("talkwithyourpetch");
}

void DogReactsToTalk::iloveyouanim() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // A refusal or a missing hub leads to the snack line below. If the hub agrees but loveYouCall
    // is not set, neither follows.
    if (hub && hub->loveYouSaidResetOnSnack()) {
        if (loveYouCall) {
            // Set before the object is switched on, so that the value is in place when it wakes.
            loveYouCall->setGive = loveYouClickLogic::loveGive;
            loveYouCall->gameObject().setActive(true);
        }
        return;
    }
    sayLoveYouButSnacks();
}

void DogReactsToTalk::iloveyouanimnika() {
    ReturnInfo* hub = ReturnInfo::Instance();
    // Unlike iloveyouanim, a refusal here stays silent, because the nika line has already been
    // said.
    if (!hub || !hub->loveYouSaidResetOnSnack() || !loveYouCall) return;
    loveYouCall->setGive = kNikaHeart;
    loveYouCall->gameObject().setActive(true);
}

void DogReactsToTalk::sayDontUnderstandU() {
    if (volumeSetCall) volumeSetCall->setVolumeBackSaved();
    stopWhineSystem();
    cancelInvoke("setWhineSystemNow");
    cancelInvoke("resetWhineSystem");
    // Ends the wait: until it is set again, further unmatched sentences are not counted as misses.
    onResultIs = false;
    dogsaytext(s(change().gvoiceunderstand(lang())), false, kMissTickMs, true);
    invoke("resetWhineSystem", kMissResetSeconds, [this] { resetWhineSystem(); });
}

void DogReactsToTalk::dontknowWhatYouAreSayingButIlikeYourVoice() {
    cancelInvoke("WhineSystem");
    cancelInvoke("resetWhineSystem");
    dogsaytext(s(extra().iLikeYourVoiceMaster(lang())), false, 0, false);
}

void DogReactsToTalk::prepareEverythingForListening() {
    stopWhineSystem();
    exclusiveStopWhine();
    // Delayed speech and text are dropped before the voice is stopped; otherwise one of them could
    // start after stopSpeaking and talk into the listening.
    cancelInvoke("TalkWithSpeechForPlatform");
    cancelInvoke("setText");
    speakCrossPlatform->stopSpeaking();
}

} // namespace paw
