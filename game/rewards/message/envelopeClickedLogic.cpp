/*
 * Shows the world message in the pet's cloud when the envelope is tapped, and converts text
 * between UTF-8 and backslash-u escapes. A tap takes the saved message or the cloud's copy,
 * decodes it, escapes its rich text and hands it to the talk component; a delayed call then clears
 * the unread marks. Decoder and encoder are static and share no state; both walk the text by
 * index, one escape or code point at a time.
 */
#include "game/rewards/message/envelopeClickedLogic.hpp"

#include "engine/animation/Animator.hpp"
#include "engine/objects/GameObject.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SponsorKeys.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/lifecycle/DayKeys.hpp"
#include "game/pet/video/DogPlayLogic.hpp"
#include "game/talk/DogReactsToTalk.hpp"
#include "platform/save/SaveFile.hpp"
#include "platform/window/RichText.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace paw {

namespace {
constexpr std::size_t kEscapeLength = 6;

std::optional<std::uint32_t> escapedUnit(std::string_view text, std::size_t at) {
    // The size is tested first, so `at` may lie past the end, as when the decoder looks for a low
    // surrogate after the last escape.
    if (text.size() < at + kEscapeLength || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
    std::uint32_t unit = 0;
    for (std::size_t i = at + 2; i < at + kEscapeLength; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return std::nullopt;
        unit = unit * 16 + static_cast<std::uint32_t>(digit);
    }
    return unit;
}

bool isHighSurrogate(std::uint32_t unit) {
    return unit >= 0xd800 && unit <= 0xdbff;
}
bool isLowSurrogate(std::uint32_t unit) {
    return unit >= 0xdc00 && unit <= 0xdfff;
}

// Writes one to four bytes, by the size of the code. For 0xe9 the two-byte branch gives 0xc0 | 3 =
// 0xc3 and 0x80 | 0x29 = 0xa9.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

// The code point starting at `at` and its length in bytes; a byte that does not start a valid
// sequence is taken alone, as its own value.
std::pair<std::uint32_t, std::size_t> codePoint(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const std::size_t length = first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    // A sequence cut off by the end of the text also counts as a single byte, so nothing is read
    // past the end.
    if (length == 1 || at + length > text.size()) return {first, 1};
    // The shift leaves just the payload bits of the lead byte: 0x1f for length 2, 0x0f for 3, 0x07
    // for 4.
    std::uint32_t code = first & (0x7f >> length);
    for (std::size_t i = at + 1; i < at + length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return {first, 1};
        code = (code << 6) | (byte(i) & 0x3f);
    }
    return {code, length};
}

void appendEscape(std::string& out, std::uint32_t unit) {
    // Six characters and the terminator need 7 bytes; the encoder passes units of at most four
    // digits.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(unit));
    out += buffer;
}
} // namespace

void envelopeClickedLogic::onEnvelopeClickDo() {
    // While the pet sleeps or that game runs, the tap ends here and the message stays unread.
    if (dogPlayLogic && (dogPlayLogic->getIsSleeping() || dogPlayLogic->isPooLooGameRunning())) {
        if (fartFx) fartFx->setActive(true);
        return;
    }
    const std::string saved = device::saveFile().loadString(keys::worldMessage);
    const std::string text = saved.empty() ? CloudGet::worldMessageString.get() : saved;
    if (dogReactsToTalk) {
        dogReactsToTalk->stopWhineSystem();
        dogReactsToTalk->exclusiveStopWhine();
        // The operators' text is shown as typed: it never styles the pet's cloud.
        dogReactsToTalk->dogsaytext(platform::RichText::escape(DecodeEncodedNonAsciiCharacters(text)), false,
                                    sayMilliseconds, true);
    }
    // The marks are cleared only after the delay, so a game that ends sooner still has the message
    // as unread.
    invoke("setMessageRead", readDelay, [this] { setMessageRead(); });
    if (WorldMessageShade_NOFF) WorldMessageShade_NOFF->setActive(true);
    if (envelopeAnimator) envelopeAnimator->setTrigger("out");
    if (FullStatsReward_NOFF) FullStatsReward_NOFF->setActive(true);
}

void envelopeClickedLogic::setMessageRead() {
    device::saveFile().saveInt(keys::haveNewMessage, 0);
    device::saveFile().saveInt(keys::messageToRead, 0);
}

std::string envelopeClickedLogic::DecodeEncodedNonAsciiCharacters(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        const std::optional<std::uint32_t> unit = escapedUnit(value, i);
        if (!unit) {
            out += value[i++];
            continue;
        }
        // A surrogate pair is one character; a lone surrogate is no character and stays as typed.
        if (isHighSurrogate(*unit)) {
            // The low half must follow directly, six bytes on.
            const std::optional<std::uint32_t> low = escapedUnit(value, i + kEscapeLength);
            if (low && isLowSurrogate(*low)) {
                appendUtf8(out, 0x10000 + ((*unit - 0xd800) << 10) + (*low - 0xdc00));
                i += 2 * kEscapeLength;
                continue;
            }
        }
        // A high half without its partner lands here too. Only its own six bytes are passed over,
        // so whatever follows is still examined by itself.
        if (isHighSurrogate(*unit) || isLowSurrogate(*unit)) {
            out += value.substr(i, kEscapeLength);
        } else {
            appendUtf8(out, *unit);
        }
        i += kEscapeLength;
    }
    return out;
}

std::string envelopeClickedLogic::EncodeNonAsciiCharacters(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size();) {
        const auto [code, length] = codePoint(value, i);
        i += length;
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x10000) {
            appendEscape(out, code);
        } else {
            // The reverse of the decoder's sum: 0x1f600 less 0x10000 is 0xf600, which splits into
            // 0x3d and 0x200, giving d83d and de00.
            appendEscape(out, 0xd800 + ((code - 0x10000) >> 10));
            appendEscape(out, 0xdc00 + ((code - 0x10000) & 0x3ff));
        }
    }
    return out;
}

} // namespace paw
