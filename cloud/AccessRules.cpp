/*
 * Decides whether a client may read or write a path, from its session's uid, the database and the
 * path alone, keeping no state of its own. A write must first be to the main database and under
 * the client's own uid; a null value then goes to the removal rules and any other value to the
 * setting rules. Only rules that depend on stored data call the reader passed in.
 */
#include "cloud/AccessRules.hpp"

#include <string_view>

namespace paw::cloud {

namespace {

constexpr std::string_view kGeneralData = "GeneralData";
constexpr std::string_view kSaveData = "SaveData";
constexpr std::string_view kSnackGiven = "snackgiven";
constexpr std::string_view kReferredBy = "referred_by";
constexpr std::string_view kReferralsDone = "referalsDone";
constexpr std::string_view kReferrals = "referal";
constexpr std::string_view kGifts = "gifts";
constexpr std::string_view kWalk = "walk";

// The first key of a path is the uid that owns it. An empty path, the root, belongs to nobody.
bool ownNode(const std::optional<std::string>& uid, const NodePath& path) {
    return uid && !path.keys.empty() && path.keys[0] == *uid;
}

// A missing or non-integer value counts as 0.
std::int64_t countAt(const AccessRules::Current& current, const NodePath& path) {
    const Tree v = current(path);
    return v.is_number_integer() ? v.get<std::int64_t>() : 0;
}

// The whole node (deleting the saved data), a handled gift entry, the answered walk invitations.
bool mayRemove(const NodePath& path) {
    // Depth matters: uid/gifts/g1 may be removed, but uid/gifts or anything below g1 may not.
    const auto& k = path.keys;
    return k.size() == 1 || (k.size() == 2 && k[1] == kWalk) || (k.size() == 3 && k[1] == kGifts);
}

bool maySet(const NodePath& path, const Tree& value, const AccessRules::Current& current) {
    const auto& k = path.keys;
    if (k.size() < 2) return false;
    // Tested before the depth limit below, so these two nodes may be written at any depth.
    if (k[1] == kGeneralData || k[1] == kSaveData) return true;
    if (k.size() != 2) return false;
    if (k[1] == kSnackGiven) return !value.is_object();
    NodePath own;
    own.keys = {k[0]};
    // Can be set once: a second write finds a value and is refused.
    if (k[1] == kReferredBy) return value.is_string() && current(path).is_null();
    if (k[1] == kReferralsDone) {
        if (!value.is_number_integer()) return false;
        const std::int64_t next = value.get<std::int64_t>();
        // The count may not fall, nor pass the referrals on record. With 2 done and 5 referrals, 2
        // to 5 are accepted, 1 and 6 refused.
        return next >= countAt(current, path) && next <= countAt(current, own.child(std::string(kReferrals)));
    }
    return false;
}

} // namespace

bool AccessRules::mayRead(const std::optional<std::string>& uid, Database db, const NodePath& path) {
    return db == Database::World || ownNode(uid, path);
}

bool AccessRules::mayWrite(const std::optional<std::string>& uid, Database db, const NodePath& path,
                           const Tree& value, const Current& current) {
    if (db != Database::Main || !ownNode(uid, path)) return false;
    return value.is_null() ? mayRemove(path) : maySet(path, value, current);
}

} // namespace paw::cloud
