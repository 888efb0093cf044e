#pragma once

#include "game/texts/LanguageCodes.hpp"
#include "game/texts/TextRow.hpp"

#include <array>
#include <cctype>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

inline bool hasMarkup(std::string_view text) {
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (next == '/' || std::isalpha(static_cast<unsigned char>(next))) return true;
    }
    return false;
}

inline bool hasPlaceholder(std::string_view text) {
    if (text.find_first_of("{}") != std::string_view::npos) return true;
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        const char next = at + 1 < text.size() ? text[at + 1] : '\0';
        if (std::string_view("sdif@").find(next) != std::string_view::npos ||
            std::isdigit(static_cast<unsigned char>(next)))
            return true;
    }
    return false;
}

// French sets "!", "?" and ";" off with a no-break space, so they never start a line.
inline bool hasPlainSpaceBeforeFrenchPunctuation(std::string_view text) {
    for (std::string_view bad : {" !", " ?", " ;"})
        if (text.find(bad) != std::string_view::npos) return true;
    return false;
}

// What is wrong with a row, one line per fault; nothing for a sound row.
inline std::vector<std::string> rowProblems(const TextRow& row) {
    static constexpr std::array<Untranslated, 4> marks{Untranslated::english, Untranslated::german,
                                                       Untranslated::french, Untranslated::spanish};
    std::vector<std::string> problems;
    const auto report = [&](std::string_view language, std::string_view what) {
        problems.push_back(std::string(row.getter) + " (" + std::string(language) +
                           "): " + std::string(what));
    };
    for (std::size_t i = 0; i < languages::all.size(); ++i) {
        const std::string_view text = row.text[i];
        const std::string_view language = languages::all[i];
        const bool marked = contains(row.untranslated, marks[i]);
        const bool ownText = !text.empty() && (i == 0 || text != row.text[0]);
        if (!marked && text.empty()) report(language, "no text");
        if (!marked && !ownText && !text.empty()) report(language, "the English text, not marked");
        if (marked && ownText) report(language, "a text of its own, marked untranslated");
        if (hasMarkup(text)) report(language, "markup");
        if (hasPlaceholder(text)) report(language, "a placeholder");
        if (language == languages::france && hasPlainSpaceBeforeFrenchPunctuation(text))
            report(language, "a plain space before ! ? or ;");
    }
    return problems;
}

// Faults across the rows of one table: a line given twice, a getter in two families.
inline std::vector<std::string> tableProblems(std::span<const std::span<const TextRow>> families) {
    std::vector<std::string> problems;
    for (std::size_t f = 0; f < families.size(); ++f)
        for (std::size_t r = 0; r < families[f].size(); ++r) {
            const TextRow& row = families[f][r];
            for (std::size_t g = f; g < families.size(); ++g)
                for (std::size_t s = g == f ? r + 1 : 0; s < families[g].size(); ++s) {
                    const TextRow& other = families[g][s];
                    if (other.getter != row.getter) continue;
                    if (g != f)
                        problems.push_back(std::string(row.getter) + ": in two families");
                    else if (other.pick == row.pick)
                        problems.push_back(std::string(row.getter) + ": one line given twice");
                }
        }
    return problems;
}

} // namespace paw::test
