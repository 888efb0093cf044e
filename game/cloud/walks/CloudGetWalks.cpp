// Walks with a friend: an invitation lands under the friend's walk node, the answer under the
// inviter's own party node; both sides learn of them through their listeners.
#include "game/cloud/CloudGet.hpp"

#include "engine/objects/Ref.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace paw {

namespace {
using Codes = CloudGet::SocialCodes;
constexpr std::string_view kPartyMark = "party";

bool holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

std::optional<std::int64_t> wholeNumber(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool hubExists() {
    return SocialAspectLogic::instance != nullptr;
}

// What both calls send first.
std::map<std::string, platform::Cloud::Value> callerArgs() {
    return {{"yourID", device::saveFile().loadString(CloudGet::userIdKey)}};
}
} // namespace

void CloudGet::handleOnNewWalkChildHost(const cloud::Snapshot& host) {
    if (!host.exists()) return;
    const std::string key = host.key();
    // The player's own party node sits beside the invitations; "deny all" would answer it, and
    // the server refuses an answer to oneself.
    if (key == yourId.get() || key.find(kPartyMark) != std::string::npos) return;
    hasInviteForWalk = true;
    if (!holds(walkHostsInvitors, key)) walkHostsInvitors->push_back(key);
    if (listenerMayDeliver()) SocialAspectLogic::instance->changeSocialStatus(Codes::walkInvite, {});
    // It waits as well, so the button comes back with the next replay until an answer is sent.
    addToSocialList(Codes::walkInvite);
}

void CloudGet::handleOnNewWalkChildParty(const cloud::Snapshot& member) {
    if (!member.exists()) return;
    const std::string id = member.key();
    const std::optional<std::int64_t> answer = wholeNumber(member.valueText());
    if (!answer) {
        spdlog::warn("CloudGet.handleOnNewWalkChildParty: an answer that is no number: {}", member.rawJson());
        return;
    }
    if (id == yourId.get()) return;
    const bool accepted = *answer == Codes::walkYes;
    if (!hubExists()) {
        socialList->push_back(accepted ? Codes::walkAcceptedByFriend : Codes::walkDeclined);
        if (accepted) partyMembers->push_back(id);
        return;
    }
    if (!isSignedIn()) return;
    if (accepted) partyMembers->push_back(id);
    SocialAspectLogic::instance->changeSocialStatus(accepted ? Codes::walkAcceptedByFriend : Codes::walkDeclined,
                                                    {});
}

void CloudGet::walkInviteSend(const std::string& friendID, std::function<void(bool)> done) {
    auto args = callerArgs();
    args.emplace("friendID", friendID);
    device::cloud().call("walkInvite", args, [done](platform::CloudResult r, std::string) {
        if (r.outcome == platform::CloudOutcome::Failure) spdlog::warn("CloudGet.walkInviteSend: {}", r.error);
        if (r.ok() && hubExists()) raiseSocial(Codes::walkSent, true);
        if (r.outcome == platform::CloudOutcome::Failure && hubExists()) raiseSocial(Codes::inviteFailed, true);
        if (done) done(r.ok());
    });
}

void CloudGet::walkInviteAccept(const std::string& inviterID, int accept, std::function<void(bool)> done) {
    auto args = callerArgs();
    args.emplace("inviterID", inviterID);
    args.emplace("accept", static_cast<std::int64_t>(accept));
    device::cloud().call("walkInviteAccept", args, [inviterID, accept, done](platform::CloudResult r, std::string) {
        if (r.ok()) {
            // An answered invitation waits no more: an accepted one listed again could only be
            // answered into a refusal, its node being gone.
            if (accept == Codes::walkNo || accept == Codes::walkYes) {
                std::vector<std::string>& hosts = walkHostsInvitors;
                hosts.erase(std::remove(hosts.begin(), hosts.end(), inviterID), hosts.end());
            }
            if (accept == Codes::walkYes) {
                if (inviterID != yourId.get()) partyMembers->push_back(inviterID);
                if (hubExists()) raiseSocial(Codes::walkAcceptedByPlayer, true);
            }
        } else if (r.outcome == platform::CloudOutcome::Failure) {
            spdlog::warn("CloudGet.walkInviteAccept: {}", r.error);
            if (hubExists()) raiseSocial(Codes::inviteFailed, true);
        }
        removeFromSocialList(Codes::walkInvite);
        if (done) done(r.ok());
    });
}

void CloudGet::deleteWalkNode(int returnCallback) {
    device::cloud().remove(cloud::Database::Main, yourId.get() + "/walk", [returnCallback](platform::CloudResult r) {
        if (!r.ok()) spdlog::warn("CloudGet.deleteWalkNode: {}", r.error);
        // The accepted windows show anyway; a stale node comes back with the next attachment.
        raiseSocial(returnCallback, true);
    });
}

} // namespace paw
