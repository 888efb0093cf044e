#pragma once

#include "game/texts/TextRow.hpp"

#include <span>
#include <string_view>

namespace paw {

// The words the pet listens for, one per key and language, and the labels of the voice-settings
// window.
class SpeechVocabularyChange {
public:
    // What translatewords gives for a key the language has no word for, or that it does not know.
    static constexpr std::string_view noWord = "default";

    static std::span<const TextRow> textRows();

    std::string_view translatewords(std::string_view word, std::string_view Language) const;
    // The empty text for another option or another code.
    std::string_view voiceSettings(std::string_view izberijezikan, std::string_view option) const;
};

} // namespace paw
