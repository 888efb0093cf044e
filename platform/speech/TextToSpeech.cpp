/*
 * Looks up voices by asking the backend's voices() anew on each call, so the order of that list
 * decides which match wins. Actions passed in before the backend reports ready are held and run in
 * order by becomeReady; later ones run inside whenReady. Nothing here takes a lock.
 */
#include "platform/speech/TextToSpeech.hpp"

#include <algorithm>

namespace paw::platform {

namespace {
bool matches(std::string_view have, std::string_view want, bool exact) {
    // As a prefix, "en" matches both "en-US" and "en-GB", and an empty `want` matches everything.
    return exact ? have == want : have.starts_with(want);
}
} // namespace

std::vector<std::string> TextToSpeech::cultures() const {
    std::vector<std::string> out;
    for (const TtsVoice& v : voices())
        if (std::find(out.begin(), out.end(), v.culture) == out.end()) out.push_back(v.culture);
    return out;
}

bool TextToSpeech::isVoiceForCultureAvailable(std::string_view culture) const {
    const auto all = voices();
    return std::any_of(all.begin(), all.end(), [&](const TtsVoice& v) { return v.culture == culture; });
}

std::optional<TtsVoice> TextToSpeech::voiceForCulture(std::string_view culture, size_t index,
                                                      std::string_view fallback, bool exact) const {
    std::vector<TtsVoice> found;
    for (const TtsVoice& v : voices())
        if (matches(v.culture, culture, exact)) found.push_back(v);
    // With two matches, index 1 gives the second; index 2 drops to the fallback, which goes by
    // prefix whatever `exact` says.
    if (index < found.size()) return found[index];
    for (const TtsVoice& v : voices())
        if (v.culture.starts_with(fallback)) return v;
    return std::nullopt;
}

std::optional<TtsVoice> TextToSpeech::voiceForName(std::string_view name, bool exact) const {
    for (const TtsVoice& v : voices())
        if (matches(v.name, name, exact)) return v;
    return std::nullopt;
}

void TextToSpeech::whenReady(std::function<void()> action) {
    if (ready_)
        action();
    else
        waiting_.push_back(std::move(action));
}

void TextToSpeech::becomeReady() {
    ready_ = true;
    // Moved out so the loop owns its list; ready_ is already set, so an action that calls
    // whenReady runs its new one at once.
    auto waiting = std::move(waiting_);
    for (auto& action : waiting)
        action();
}

std::string escapeSpeechMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One pass, so the entities written here are not escaped again.
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace paw::platform
