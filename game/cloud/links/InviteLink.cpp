/*
 * Builds and takes apart the text of invitation links. The two builders join fixed parts around
 * the inviter's id, and parse goes the other way, letting the marker in the value decide the kind.
 * The name in a friend invite comes from outside, so parse passes it through shownName before
 * anyone can display it.
 */
#include "game/cloud/links/InviteLink.hpp"

#include "engine/math/Utf8.hpp"

namespace paw {

namespace {
std::string_view valueOf(std::string_view link) {
    const std::size_t equals = link.find('=');
    return equals == std::string_view::npos ? link : link.substr(equals + 1);
}

void eraseAll(std::string& text, std::string_view part) {
    // An empty part is found at every position and erasing it removes nothing, so without this
    // return the loop would never end.
    if (part.empty()) return;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

bool isControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F);
}
} // namespace

std::string InviteLink::friendInvite(std::string_view inviterId, std::string_view inviterName) {
    return std::string(domain) + std::string(prefix) + std::string(inviterId) + std::string(friendMarker) +
           std::string(inviterName);
}

std::string InviteLink::referral(std::string_view inviterId) {
    return std::string(domain) + std::string(prefix) + std::string(inviterId);
}

std::string InviteLink::inviterOf(std::string_view link) {
    const std::string_view value = valueOf(link);
    return std::string(value.substr(0, value.find(friendMarker)));
}

std::optional<InviteLink> InviteLink::parse(std::string_view link) {
    InviteLink got;
    got.value = std::string(valueOf(link));
    // With no marker the kind stays Referral and inviterId stays empty; the id is in value.
    if (got.value.find(friendMarker) == std::string::npos) return got;
    got.kind = Kind::FriendRequest;
    got.inviterId = inviterOf(link);
    if (got.inviterId.empty()) return std::nullopt;
    // What is left after both removals is the name: "abcfriendInviteAnna" becomes "abcAnna", then
    // "Anna".
    std::string name = got.value;
    eraseAll(name, friendMarker);
    eraseAll(name, got.inviterId);
    got.inviterName = shownName(name);
    return got;
}

std::string InviteLink::shownName(std::string_view name) {
    const std::string valid = engine::validUtf8(name);
    std::string kept;
    std::size_t characters = 0;
    char32_t point = 0;
    // Steps by whole decoded characters, so a multi-byte one is never cut in half. Dropped control
    // characters do not count towards the limit.
    for (std::size_t at = 0; at < valid.size() && characters < nameCharacters;) {
        const std::size_t length = engine::decodeUtf8(valid, at, point);
        if (!isControl(point)) {
            kept.append(valid, at, length);
            ++characters;
        }
        at += length;
    }
    return kept;
}

} // namespace paw
