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

// The words the pet listens for are matched against what the player says or types, so they keep
// a keyboard's plain forms ("je t'aime", "votre", "wie heißen sie"), and so do the hints that show
// them: these rows may hold a straight apostrophe or a formal pronoun. A line of noLine stands for
// every line of the getter.
struct ListenedFor {
    std::string_view getter;
    int line = TextPick::noLine;
};

inline constexpr ListenedFor listenedFor[] = {
    {"translatewords"},
    {"trySayingHintWORD"},
    {"whoareyou"},
    {"whoareyou1"},
    {"whoareyou2"},
    {"tellmeajoke"},
    {"spell"},
    {"repeatafterme"},
    {"secretSetTextHint", 1},
    {"secretSetTextHint", 9},
    {"secretSetTextHint", 10},
    {"secretSetTextHint", 18},
    {"talkToYourPet"},
};

inline bool isListenedFor(const TextRow& row) {
    for (const ListenedFor& l : listenedFor)
        if (l.getter == row.getter && (l.line == TextPick::noLine || l.line == row.pick.line)) return true;
    return false;
}

// The code point that starts at `at`, and the one that ends just before it (0 at either end).
inline char32_t codePointAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra && at + i < text.size(); ++i)
        cp = (cp << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return cp;
}

inline std::size_t startBefore(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    std::size_t start = at - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    return start;
}

inline char32_t codePointBefore(std::string_view text, std::size_t at) {
    return at == 0 ? 0 : codePointAt(text, startBefore(text, at));
}

inline bool isLetter(char32_t cp) {
    if (cp < 0x80) return std::isalnum(static_cast<unsigned char>(cp)) != 0;
    return cp >= 0xC0 && cp < 0x2000 && cp != 0xD7 && cp != 0xF7;
}

inline bool isNoBreakSpace(char32_t cp) {
    return cp == 0xA0 || cp == 0x202F;
}

// The places where `word` stands as a whole word; `sentenceStart` tells whether only blanks and
// quotes stand between it and the start of its sentence.
struct WordAt {
    std::size_t at;
    bool sentenceStart;
};

inline std::vector<WordAt> wordsIn(std::string_view text, std::string_view word) {
    std::vector<WordAt> found;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        if (isLetter(codePointBefore(text, at)) || isLetter(codePointAt(text, at + word.size()))) continue;
        std::size_t back = at;
        char32_t before = 0;
        while (back > 0) {
            before = codePointBefore(text, back);
            back = startBefore(text, back);
            if (before != ' ' && !isNoBreakSpace(before) && before != 0x201E && before != 0xAB &&
                before != 0xA1 && before != 0xBF)
                break;
            before = 0;
        }
        const bool start = before == 0 || before == '.' || before == '!' || before == '?' || before == '\n' ||
                           before == ':' || before == 0x2026;
        found.push_back({at, start});
    }
    return found;
}

// French sets ; : ! ? off with a no-break space and « » hold one inside. Emoticons (":)", ": )"), times
// ("10:30"), links ("://") and a run of marks ("?!") need none.
inline bool lacksFrenchNoBreakSpace(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == ':' || c == ';') {
            const char next = at + 1 < text.size() ? text[at + 1] : '\0';
            if (std::string_view(")(DPpOo3*-/").find(next) != std::string_view::npos && next != '\0')
                continue;
            if (text.substr(at + 1).starts_with(" )")) continue;
            if (c == ':' && at > 0 && std::isdigit(static_cast<unsigned char>(text[at - 1])) &&
                std::isdigit(static_cast<unsigned char>(next)))
                continue;
        } else if (c != '!' && c != '?') {
            continue;
        }
        const char32_t before = codePointBefore(text, at);
        if (isNoBreakSpace(before) || before == '!' || before == '?') continue;
        return true;
    }
    for (std::size_t at = text.find("«"); at != std::string_view::npos; at = text.find("«", at + 1))
        if (!isNoBreakSpace(codePointAt(text, at + std::string_view("«").size()))) return true;
    for (std::size_t at = text.find("»"); at != std::string_view::npos; at = text.find("»", at + 1))
        if (!isNoBreakSpace(codePointBefore(text, at))) return true;
    return false;
}

// Spanish opens every exclamation and question with ¡ or ¿ in the same sentence. A full stop before
// a blank or at the end ends a sentence; an ellipsis, a decimal point or a line break does not. A
// part that starts with a blank follows the part before it, where its sentence may open.
inline bool lacksSpanishOpeningMark(std::string_view text) {
    bool opened = !text.empty() && text.front() == ' ';
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
        const char32_t cp = codePointAt(text, at);
        if (cp == 0xA1 || cp == 0xBF) {
            opened = true;
        } else if (cp == '!' || cp == '?') {
            const char32_t before = codePointBefore(text, at);
            if (before != '!' && before != '?' && !opened) return true;
            const char32_t next = codePointAt(text, at + 1);
            if (next != '!' && next != '?') opened = false;
        } else if (cp == '.' && codePointBefore(text, at) != '.' &&
                   (at + 1 == text.size() || text[at + 1] == ' ')) {
            opened = false;
        }
    }
    return false;
}

// The game speaks to the player as a friend: du, tu, tú. In German a capital "Sie" or "Ihr" at a
// sentence start may well be "they" or "their", so only the ones inside a sentence count there.
inline bool hasFormalAddress(std::string_view language, std::string_view text) {
    if (language == languages::german) {
        for (std::string_view word : {"Sie", "Ihnen", "Ihr", "Ihre", "Ihren", "Ihrem", "Ihrer", "Ihres"})
            for (const WordAt& w : wordsIn(text, word))
                if (!w.sentenceStart) return true;
        return false;
    }
    static constexpr std::string_view french[] = {"vous",  "Vous", "VOUS", "votre", "Votre",
                                                  "VOTRE", "vos",  "Vos",  "VOS"};
    static constexpr std::string_view spanish[] = {"usted", "Usted", "USTED", "ustedes", "Ustedes"};
    std::span<const std::string_view> words;
    if (language == languages::france) words = french;
    if (language == languages::mexico) words = spanish;
    for (std::string_view word : words)
        if (!wordsIn(text, word).empty()) return true;
    return false;
}

// Quotes of another language: the straight ones, the talk box's "¨", and curly ones that this
// language does not use („…“ in German, « … » in French, «…» in Spanish).
inline bool hasForeignQuotes(std::string_view language, std::string_view text) {
    if (language == languages::usa) return false;
    // The last one is German's closing quote.
    static constexpr std::string_view foreign[] = {"\"", "¨", "”", "“"};
    const std::size_t count = language == languages::german ? 3 : 4;
    for (std::string_view q : std::span(foreign).first(count))
        if (text.find(q) != std::string_view::npos) return true;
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
        if (marked) continue;
        if (language == languages::france && lacksFrenchNoBreakSpace(text))
            report(language, "no no-break space before ; : ! ? or inside « »");
        if (language == languages::mexico && lacksSpanishOpeningMark(text))
            report(language, "! or ? without its opening ¡ or ¿");
        if (hasForeignQuotes(language, text)) report(language, "quotes of another language");
        if (isListenedFor(row)) continue;
        if (language == languages::france && text.find('\'') != std::string_view::npos)
            report(language, "a straight apostrophe");
        if (hasFormalAddress(language, text)) report(language, "a formal form of address");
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
