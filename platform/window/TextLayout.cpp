/*
 * Lays out styled runs in two stages. lay() cuts the text at spaces and newlines and gathers the
 * pieces between them into words, which may span several runs. LineBreaker places each word on the
 * current line or a new one, and its finish() then sets the final positions and widths.
 */
#include "platform/window/TextLayout.hpp"

#include <algorithm>

namespace paw::platform {

namespace {

// The pieces of a word, each in its run's style: a word may change style halfway.
using Word = std::vector<StyledRun>;

// Takes words, spaces and breaks in text order, then one finish(), which moves the lines out. It
// holds the measure by reference, so that must outlive it.
class LineBreaker {
public:
    LineBreaker(int wrapWidth, const TextLayout::Measure& measure) : wrap_(wrapWidth), measure_(measure) {}

    void word(const Word& w) {
        int width = 0;
        for (const StyledRun& piece : w)
            width += measure_(piece.text, piece.style);
        int spaceWidth = spaces_.empty() ? 0 : measure_(spaces_, spaceStyle_);
        // With a wrap width of 100, a line at 60 and a space of 5, a word of 35 still fits and one
        // of 40 wraps. A line without segments never wraps, so a word that is too wide leaves no
        // empty line before it.
        if (wrap_ > 0 && !current().segments.empty() && width_ + spaceWidth + width > wrap_) {
            newLine();
            spaces_.clear();
            spaceWidth = 0;
        }
        if (!spaces_.empty()) append(spaces_, spaceStyle_);
        spaces_.clear();
        for (const StyledRun& piece : w)
            append(piece.text, piece.style);
        width_ += spaceWidth + width;
    }

    // Spaces wait for the next word: they vanish where the line wraps.
    void space(const TextStyle& style) {
        // A row of spaces takes the style of its first one, even when it crosses into another run.
        if (spaces_.empty()) spaceStyle_ = style;
        spaces_ += ' ';
    }

    void lineBreak() {
        // Spaces before a break stay where they were typed, at the end of the line.
        if (!spaces_.empty()) append(spaces_, spaceStyle_);
        spaces_.clear();
        newLine();
    }

    std::vector<LaidOutLine> finish() {
        if (!spaces_.empty()) append(spaces_, spaceStyle_);
        for (LaidOutLine& line : lines_) {
            int x = 0;
            for (LaidOutSegment& s : line.segments) {
                s.x = x;
                // Measured again on the joined text, whose width may differ from the sum of its
                // pieces.
                s.width = measure_(s.text, s.style);
                x += s.width;
            }
            line.width = x;
        }
        return std::move(lines_);
    }

private:
    LaidOutLine& current() { return lines_.back(); }
    void newLine() {
        lines_.emplace_back();
        width_ = 0;
    }
    void append(std::string_view text, const TextStyle& style) {
        auto& segments = current().segments;
        if (!segments.empty() && segments.back().style == style)
            segments.back().text += text;
        else
            segments.push_back({std::string(text), style});
    }

    int wrap_;
    const TextLayout::Measure& measure_;
    // Starts with one empty line, so current() is valid from the outset and empty text gives one
    // line of width 0.
    std::vector<LaidOutLine> lines_{1};
    int width_ = 0; // of the current line, as measured word by word
    std::string spaces_;
    TextStyle spaceStyle_;
};

} // namespace

std::vector<LaidOutLine> TextLayout::lay(const std::vector<StyledRun>& runs, int wrapWidth,
                                         const Measure& measure) {
    LineBreaker breaker(wrapWidth, measure);
    Word word;
    auto endWord = [&] {
        if (!word.empty()) breaker.word(word);
        word.clear();
    };
    for (const StyledRun& run : runs) {
        size_t start = 0;
        // Goes one step past the last character to collect the run's tail. The end of a run does
        // not end the word: "ab" followed by "c d" gives the words "abc" and "d".
        for (size_t i = 0; i <= run.text.size(); ++i) {
            bool end = i == run.text.size();
            char c = end ? '\0' : run.text[i];
            if (!end && c != ' ' && c != '\n') continue;
            if (i > start) word.push_back({run.text.substr(start, i - start), run.style});
            start = i + 1;
            if (end) break;
            endWord();
            if (c == ' ')
                breaker.space(run.style);
            else
                breaker.lineBreak();
        }
    }
    // No space or newline follows the last word, so it is handed over here.
    endWord();
    return breaker.finish();
}

int TextLayout::widest(const std::vector<LaidOutLine>& lines) {
    int widest = 0;
    for (const LaidOutLine& line : lines)
        widest = std::max(widest, line.width);
    return widest;
}

} // namespace paw::platform
