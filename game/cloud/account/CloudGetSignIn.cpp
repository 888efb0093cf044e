// Signing in with the game service's account and binding its cloud id to this computer's save.
// One save never mixes two accounts: wherever a sign-in finds another account bound here, it is
// signed out again with 11 and nothing is restored or uploaded.
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/account/SignInCodes.hpp"

#include "engine/objects/Ref.hpp"
#include "game/core/effects/lerpingGlobal.hpp"
#include "game/core/hub/DeviceAccess.hpp"
#include "game/core/hub/ReturnInfo.hpp"
#include "game/core/hub/ReturnInfoKeys.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <spdlog/spdlog.h>

#include <optional>
#include <string>

namespace paw {

namespace {

using Database = platform::Cloud::Database;

using namespace signInCodes;
// No e-mail is ever read: the record's address only says whose it is.
constexpr std::string_view kEmailSuffix = "=Email";

platform::GameService& gameService() {
    return device::cloud().gameService();
}

// The flag lives in the preferences while the bound id lives in the save file, so the two are
// stored separately; this commits the preferences at once.
void setSignedIn(int value) {
    auto& prefs = device::preferences();
    prefs.setInt(CloudGet::signedInPreference, value);
    prefs.save();
}

// A save without the flag reads as 0. Both the player's sign-in and the silent ones then restore
// from the server instead of treating the local progress as current.
bool restored() {
    return ReturnInfo::E3getInt(keys::restored, 0) == 1;
}

// Does nothing while there is no lerpingGlobal instance.
void hideHand() {
    if (lerpingGlobal* fx = lerpingGlobal::Instance()) fx->hideHandHelperNow();
}

// Code 22 keeps a failed silent sign-in apart from the 2 that callToSignInGameService reports.
void silentSignInFailed() {
    CloudGet::signInSucces = silentFailed;
    setSignedIn(0);
}

// The cloud's user after a silent sign-in, kept as this player's id; none counts as a failure.
std::optional<std::string> silentlySignedIn() {
    const std::optional<std::string> uid = device::cloud().currentUserId();
    if (!uid) {
        silentSignInFailed();
        return std::nullopt;
    }
    // deleteAllGiftsTask builds its node path from this id, so it has to name the user who is
    // signed in now.
    CloudGet::yourId = *uid;
    return uid;
}

} // namespace

// cloudAppNull is tested first, so the game service is not asked without a cloud app. The answer
// comes from the live service, not from the stored preference, which may still hold 1 from an
// earlier session.
bool CloudGet::isSignedIn() const {
    return !cloudAppNull && gameService().isAuthenticated();
}

// May return kNoBoundId instead of an id, so test the result with isBoundId before using it as
// one.
std::string CloudGet::boundUserId() {
    return device::saveFile().loadString(userIdKey, std::string(kNoBoundId));
}

// An empty text and kNoBoundId both mean that no account is bound.
bool CloudGet::isBoundId(const std::string& stored) {
    return !stored.empty() && stored != kNoBoundId;
}

// True tells the caller to stop, because the sign-out has already been done here. With "A" bound,
// signing in as "B" gives true; signing in as "A", or as anyone while nothing is bound, gives
// false and changes nothing.
bool CloudGet::refuseAnotherAccount(const std::string& userId) {
    const std::string stored = boundUserId();
    if (!isBoundId(stored) || stored == userId) return false;
    spdlog::warn("CloudGet: another account is bound to this computer; signing out");
    setSignedIn(0);
    // Has to be set before the sign-out, which reads it to choose 11 over 3.
    differentAccountBool = true;
    callToSignOutGameService();
    return true;
}

// Works in three steps, each started from the answer to the one before: the game service
// authenticates, its auth code signs in to the cloud, then the account's record is looked up. The
// caller gets no return value; the result appears in signInSucces, as 2 if either of the first two
// steps fails.
void CloudGet::callToSignInGameService() {
    auto& service = gameService();
    service.activate();
    // The answer can arrive after this object is gone, so each callback holds a Ref and tests it
    // before touching members.
    service.authenticate([self = engine::Ref<CloudGet>(this)](bool authenticated) {
        if (!self) return;
        if (!authenticated) {
            signInSucces = failed;
            return;
        }
        device::cloud().signInWithAuthCode(gameService().serverAuthCode(), [self](platform::CloudResult r) {
            if (!self) return;
            const std::optional<std::string> uid = device::cloud().currentUserId();
            // A good result without a user id is still a failure, since there would be no id to
            // bind or to listen on.
            if (!r.ok() || !uid) {
                signInSucces = failed;
                return;
            }
            const std::string name = gameService().playerName();
            userNameGet = name;
            if (self->cloudAppNull) return;
            // The listeners start before the account check. If that check refuses the account,
            // callToSignOutGameService takes them off again.
            self->onDatabaseChangeListenerGiftsFriends(*uid);
            self->checkIfDatabaseExistsForUserAndFinishSignIn(*uid, name, *uid + std::string(kEmailSuffix));
        });
    });
    // Runs as soon as the request has been handed over and does not depend on how the sign-in
    // ends.
    hideHand();
}

// An existing node means a returning player, a missing one a new player whose record is written
// first.
void CloudGet::checkIfDatabaseExistsForUserAndFinishSignIn(const std::string& userId, const std::string& name,
                                                           const std::string& email) {
    device::cloud().read(
        Database::Main, userId,
        [self = engine::Ref<CloudGet>(this), userId, name, email](platform::CloudResult r, cloud::Snapshot node) {
            if (!self) return;
            // Tested before exists(), so an account that could not be read is not mistaken for a
            // new one and given a fresh record.
            if (!r.ok()) {
                spdlog::warn("CloudGet.checkIfDatabaseExistsForUserAndFinishSignIn: the account could not be read ({})",
                             r.error);
                setSignedIn(0);
                signInSucces = failed;
                return;
            }
            if (!node.exists()) {
                self->saveUserToDatabase(userId, name, email);
                ReturnInfo::E3saveInt(newUserKey, 1);
                return;
            }
            ReturnInfo::E3saveInt(newUserKey, 0);
            if (!self->refuseAnotherAccount(userId)) {
                // Only an unbound save takes on the id and name. One already bound to this account
                // keeps what it has stored.
                if (!isBoundId(boundUserId())) {
                    savePlayerIdAndNameToPrefs(name, userId);
                    userDataGenerated = true;
                }
                // With the flag at 1 the progress is already here, so marking the sign-in is
                // enough. Otherwise restoreProgressFromServer takes over, and no result code is
                // set on this branch.
                if (restored()) {
                    setSignedIn(1);
                    signInSucces = bound;
                } else {
                    self->restoreProgressFromServer(userId);
                }
            }
            saveiOSdefaultSign();
        });
}

// The id is bound and success reported in the write's callback, not before, so a failed write
// leaves the binding as it was and reports 2.
void CloudGet::saveUserToDatabase(const std::string& userId, const std::string& name, const std::string& email) {
    const User user{name, email};
    device::cloud().write(Database::Main, userId + "/GeneralData/name", user.username,
                          [userId, name](platform::CloudResult r) {
                              if (!r.ok()) {
                                  spdlog::warn("CloudGet.saveUserToDatabase: the new record was not written ({})",
                                               r.error);
                                  setSignedIn(0);
                                  signInSucces = failed;
                                  userDataGeneratedError = true;
                                  return;
                              }
                              setSignedIn(1);
                              signInSucces = bound;
                              savePlayerIdAndNameToPrefs(name, userId);
                              userDataGenerated = true;
                              saveiOSdefaultSign();
                          });
}

// This is the binding itself: once the id is stored, refuseAnotherAccount turns away any other id
// it is given.
void CloudGet::savePlayerIdAndNameToPrefs(const std::string& playerName, const std::string& userId) {
    ReturnInfo::E3saveString(playerNameKey, playerName);
    ReturnInfo::E3saveString(userIdKey, userId);
    ReturnInfo::E3saveInt(userMadeKey, 1);
}

void CloudGet::saveiOSdefaultSign() {
    ReturnInfo::E3saveInt(iOSdefaultKey, iOSchoiceLogin);
}

// Serves both an ordinary sign-out and a refused account. Removing the listeners also clears
// listenersAded; without that the next sign-in would return early and register none.
void CloudGet::callToSignOutGameService() {
    removeAllListenersOnSignOut();
    device::cloud().signOut();
    gameService().signOut();
    signInSucces = differentAccountBool ? anotherAccount : signedOut;
    hideHand();
}

// Unlike the player's own sign-in, this does not look up the record but goes straight to
// continueSilentSignIn, with the upload throttled.
void CloudGet::silentSignInAtStart() {
    auto& service = gameService();
    service.activate();
    service.authenticate([self = engine::Ref<CloudGet>(this)](bool authenticated) {
        // Offline this fails, and nothing is written, so no warning follows.
        if (!self || !authenticated) return;
        device::cloud().signInWithAuthCode(gameService().serverAuthCode(), [self](platform::CloudResult) {
            if (!self) return;
            const std::optional<std::string> uid = silentlySignedIn();
            if (!uid) return;
            self->onDatabaseChangeListenerGiftsFriends(*uid);
            ReturnInfo::E3saveString(playerNameKey, gameService().playerName());
            self->continueSilentSignIn(uid->empty() ? device::saveFile().loadString(userIdKey) : *uid, true);
        });
        // The scores go while the cloud sign-in is still on its way.
        self->postScoreHighScore();
    });
}

// Needs a cloud user from an earlier sign-in. Without one it returns quietly and sets no failure
// code.
void CloudGet::silentLoginAndSaveProgressToServerTask() {
    if (cloudAppNull) return;
    auto& service = gameService();
    service.activate();
    if (!device::cloud().currentUserId()) return;
    service.authenticate([self = engine::Ref<CloudGet>(this)](bool authenticated) {
        if (!self) return;
        if (!authenticated) {
            silentSignInFailed();
            return;
        }
        const std::string code = gameService().serverAuthCode();
        device::cloud().signInWithAuthCode(code, [self, code](platform::CloudResult) {
            if (!self) return;
            if (!device::cloud().currentUserId()) {
                silentSignInFailed();
                return;
            }
            device::cloud().signInWithAuthCode(code, [self](platform::CloudResult) {
                if (!self) return;
                const std::optional<std::string> uid = silentlySignedIn();
                if (!uid) return;
                // Fills in a missing name only, whereas the sign-in at start replaces the stored
                // one each time.
                if (device::saveFile().loadString(playerNameKey).empty())
                    ReturnInfo::E3saveString(playerNameKey, gameService().playerName());
                self->onDatabaseChangeListenerGiftsFriends(*uid);
                // False lifts the throttle, so restored progress is uploaded now.
                self->continueSilentSignIn(*uid, false);
            });
        });
    });
}

// Chooses between upload, restore and nothing. With "A" bound, "A" signed in and the progress
// restored, it uploads if due and otherwise just marks the sign-in. If the progress was not
// restored, it restores whether or not an id is bound.
void CloudGet::continueSilentSignIn(const std::string& userId, bool throttled) {
    if (refuseAnotherAccount(userId)) return;
    if (boundUserId() == userId) {
        setSignedIn(1);
        // An unthrottled call does not consult checkShouldSaveToServer at all.
        const bool due = !throttled || checkShouldSaveToServer();
        if (restored() && due) {
            saveProgressToCloud(userId);
            return;
        }
    }
    // Also reached when an upload was not due; the test keeps a restore from replacing progress
    // that is already here.
    if (!restored()) restoreProgressFromServer(userId);
}

// Reports 27 or 28 and nothing more: no id is bound and the signed-in preference stays as it was.
void CloudGet::signInAnonymously() {
    if (cloudAppNull) return;
    device::cloud().signInAnonymously(
        [](platform::CloudResult r) { signInSucces = r.ok() ? anonymousDone : anonymousFailed; });
}

} // namespace paw
