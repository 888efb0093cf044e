#include "platform/window/RichText.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace paw::platform {

namespace {

enum class Tag { Bold, Italic, Color, Size };

constexpr std::string_view kNoParse = "<noparse>";
constexpr std::string_view kNoParseEnd = "</noparse>";

struct OpenTag {
    Tag tag;
    std::optional<engine::Color> color;
};

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", 0x00ffffff},   {"black", 0x000000ff},     {"blue", 0x0000ffff},    {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},   {"darkblue", 0x0000a0ff},  {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},    {"magenta", 0xff00ffff},
    {"maroon", 0x800000ff}, {"navy", 0x000080ff},      {"olive", 0x808000ff},   {"orange", 0xffa500ff},
    {"purple", 0x800080ff}, {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},  {"teal", 0x008080ff},
    {"white", 0xffffffff},  {"yellow", 0xffff00ff},
};

engine::Color fromRgba(std::uint32_t v) {
    auto channel = [v](int shift) { return static_cast<float>((v >> shift) & 0xff) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::optional<std::uint32_t> parseHex(std::string_view digits) {
    std::uint32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<Tag> closingTag(std::string_view name) {
    if (name == "b") return Tag::Bold;
    if (name == "i") return Tag::Italic;
    if (name == "color") return Tag::Color;
    if (name == "size") return Tag::Size;
    return std::nullopt;
}

bool isWholeNumber(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Applies the tag between '<' and '>' to the open tags; false when it is not a tag we know.
bool applyTag(std::string_view tag, std::vector<OpenTag>& open) {
    if (tag.starts_with('/')) {
        std::optional<Tag> kind = closingTag(tag.substr(1));
        if (!kind) return false;
        auto it = std::find_if(open.rbegin(), open.rend(), [&](const OpenTag& o) { return o.tag == *kind; });
        if (it == open.rend()) return false;
        open.erase(std::next(it).base());
        return true;
    }
    if (tag == "b" || tag == "i") {
        open.push_back({tag == "b" ? Tag::Bold : Tag::Italic, std::nullopt});
        return true;
    }
    if (tag.starts_with("color=")) {
        std::optional<engine::Color> color = RichText::parseColor(tag.substr(6));
        if (!color) return false;
        open.push_back({Tag::Color, color});
        return true;
    }
    if (tag.starts_with("size=") && isWholeNumber(tag.substr(5))) {
        open.push_back({Tag::Size, std::nullopt});
        return true;
    }
    return false;
}

TextStyle styleOf(const std::vector<OpenTag>& open) {
    TextStyle style;
    for (const OpenTag& o : open) {
        if (o.tag == Tag::Bold) style.bold = true;
        if (o.tag == Tag::Italic) style.italic = true;
        if (o.tag == Tag::Color) style.color = o.color;
    }
    return style;
}

} // namespace

std::optional<engine::Color> RichText::parseColor(std::string_view value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.starts_with('#')) {
        std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        std::optional<std::uint32_t> v = parseHex(digits);
        if (!v) return std::nullopt;
        return fromRgba(digits.size() == 6 ? (*v << 8) | 0xff : *v);
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == value) return fromRgba(named.rgba);
    return std::nullopt;
}

std::string RichText::escape(std::string_view typed) {
    // Each '<' on its own, so that no typed text can end the raw stretch early.
    std::string out;
    for (char c : typed) {
        if (c == '<') {
            out += kNoParse;
            out += c;
            out += kNoParseEnd;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<StyledRun> RichText::parse(std::string_view text) {
    std::vector<StyledRun> runs;
    std::vector<OpenTag> open;
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextStyle style = styleOf(open);
        if (!runs.empty() && runs.back().style == style)
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), style});
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t lt = text.find('<', i);
        if (lt != std::string_view::npos && text.substr(lt).starts_with(kNoParse)) {
            append(text.substr(i, lt - i));
            const size_t from = lt + kNoParse.size();
            const size_t end = text.find(kNoParseEnd, from);
            append(text.substr(from, end == std::string_view::npos ? end : end - from));
            if (end == std::string_view::npos) break;
            i = end + kNoParseEnd.size();
            continue;
        }
        size_t gt = lt == std::string_view::npos ? lt : text.find('>', lt);
        if (gt == std::string_view::npos) {
            append(text.substr(i));
            break;
        }
        append(text.substr(i, lt - i));
        if (applyTag(text.substr(lt + 1, gt - lt - 1), open)) {
            i = gt + 1;
        } else {
            append("<");
            i = lt + 1;
        }
    }
    return runs;
}

} // namespace paw::platform
