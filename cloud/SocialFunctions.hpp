#pragma once

#include "cloud/Answer.hpp"
#include "cloud/GiftRules.hpp"
#include "cloud/Store.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace paw::cloud {

// The functions between players, run as the caller's uid inside the store's transaction: each
// checks what the caller names against the records (never trusting a name or a friendship it is
// told) and adds the writes to make; a refusal adds none.
class SocialFunctions {
public:
    // The record kind holding when each uid first signed in.
    static constexpr const char* kAccountsBorn = "born";
    static constexpr const char* kNoName = "friend";
    // The record kind of the players who have sent a friend invitation: their consent to be befriended.
    static constexpr const char* kFriendInvitations = "friend_invitation";

    SocialFunctions(Store& store, const GiftRules& gifts, std::int64_t now, std::string uid);

    static bool has(const std::string& name);
    Answer<std::string> run(const std::string& name, const Tree& args, std::vector<Write>& writes);

private:
    Answer<std::string> saveFriend(const Tree& args, std::vector<Write>& writes);
    Answer<std::string> deleteFriend(const Tree& args, std::vector<Write>& writes);
    Answer<std::string> sendGiftFriend(const Tree& args, std::vector<Write>& writes);
    Answer<std::string> walkInvite(const Tree& args, std::vector<Write>& writes);
    Answer<std::string> walkInviteAccept(const Tree& args, std::vector<Write>& writes);

    bool isAccount(const std::string& uid);
    bool areFriends(const std::string& a, const std::string& b);
    Tree read(const std::string& path);
    std::string nameOf(const std::string& uid);

    Store& store_;
    const GiftRules& gifts_;
    std::int64_t now_;
    std::string uid_;
};

} // namespace paw::cloud
