#pragma once

#include "tests/game/cloud/friends/TwoPlayersFixture.hpp"

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::test {

// This game's player and Ann, friends on the server, with the listeners attached.
struct Walks : TwoPlayers {
    using Codes = CloudGet::SocialCodes;

    void SetUp() override {
        TwoPlayers::SetUp();
        befriendOnServer(annUid, "Ann");
        serverWritesAt(annUid + "/friends/" + uid, "Bob");
        attachListeners();
        // Ann's friendship came in as code 1 before any hub.
        CloudGet::deleteListSocial();
    }
    // Ann's client calls one of the walk functions.
    bool annCalls(const std::string& name, std::map<std::string, platform::Cloud::Value> args) {
        args.emplace("yourID", annUid);
        std::optional<bool> ok;
        ann->call(name, args, [&](platform::CloudResult r, std::string) { ok = r.ok(); });
        runUntil([&] { return annAnswered(ok); }, 5);
        settle();
        return ok.value_or(false);
    }
    bool annInvitesThisPlayer() { return annCalls("walkInvite", {{"friendID", uid}}); }
    bool annAnswers(std::int64_t accept) { return annCalls("walkInviteAccept", {{"inviterID", uid}, {"accept", accept}}); }
    // The codes the hub was handed, in order, as its usage events tell.
    std::vector<int> delivered() {
        constexpr std::string_view prefix = "SocialAspectUsage_";
        std::vector<int> codes;
        for (const auto& logged : game.analytics().events()) {
            const std::string& name = logged.event.name;
            if (!name.starts_with(prefix)) continue;
            int code = 0;
            std::from_chars(name.data() + prefix.size(), name.data() + name.size(), code);
            codes.push_back(code);
        }
        return codes;
    }
    const std::vector<std::string>& hosts() { return CloudGet::walkHostsInvitors; }
    const std::vector<std::string>& party() { return CloudGet::partyMembers; }
};

} // namespace paw::test
