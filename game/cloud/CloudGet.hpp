#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/StateField.hpp"
#include "platform/ads/ConsentService.hpp"
#include "platform/cloud/Cloud.hpp"
#include "platform/save/SaveFile.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw {

struct ProgressRestore;

// The cloud hub, one for the whole run. It starts the cloud backend and, once that is up, opens
// the splash scene; every cloud call returns at once while the backend is not available.
class CloudGet : public engine::Component {
public:
    // What each game keeps of its own under the class-wide names below.
    // A date-time as the cloud time is kept: an instant and the offset it is shown at.
    struct DateTimeOffset {
        std::int64_t unixMilliseconds = 0;
        int offsetMinutes = 0;
    };
    // What the cloud time reads as before any has been converted: 1970-01-01 01:01:01 at +01:00.
    static constexpr DateTimeOffset dateTimePlaceholder{61'000, 60};

    struct PerGame {
        CloudGet* instance = nullptr;
        bool cloudAppNull = true;
        bool analyEnable = false;
        std::int64_t unixTime = 0;
        bool unixTimeGot = false;
        bool recievedTime = false;
        DateTimeOffset dateTimeCloud = dateTimePlaceholder;
        int restoreSuccess = 0;
        bool spinReward = false;
        std::vector<int> socialList;
        bool differentAccountBool = false;
        bool userDataGenerated = false;
        bool userDataGeneratedError = false;
        std::string userNameGet;
        std::string yourId;
        int adsNetOneTwo = 1;
        int signInSucces = 0;
        bool listenersAdedSponsorshipVersion = false;
        platform::Cloud::ListenerId sponsorshipVersionListener = 0;
        int messageStatus = 0;
        std::string worldMessageString = "null";
        std::optional<platform::SaveFile::StringIntArrayMap> giftsRetrieve;
        std::optional<platform::SaveFile::StringIntArrayMap> messagesRetrieve;
        std::vector<std::string> walkHostsInvitors;
        std::vector<std::string> partyMembers;
        bool hasInviteForWalk = false;
        int connectionWorkRuns = 0;
        bool saveNow = false;
        int givenSnack = 0;
        std::string friendReqID;
        std::string friendReqName;
        std::string deleteFriendId;
        int deepLinkStatus = 0;
        std::string deepLinkUrl;
        std::string dynamicUrlSaved;
        int inviteCheck = 0;
        int referalsDoneServerIntPass = 0;
    };
    static inline engine::StateField<&PerGame::instance> instance;
    // True from launch until the start-up check succeeds, and for the whole run when it fails.
    static inline engine::StateField<&PerGame::cloudAppNull> cloudAppNull;
    // Analytics collection was switched on in this run.
    static inline engine::StateField<&PerGame::analyEnable> analyEnable;
    // The last server time, Unix milliseconds; 0 until one has arrived.
    static inline engine::StateField<&PerGame::unixTime> unixTime;
    // A server time has arrived since the last ask and no listener has taken it yet.
    static inline engine::StateField<&PerGame::unixTimeGot> unixTimeGot;
    // A server time has been converted to a date at least once.
    static inline engine::StateField<&PerGame::recievedTime> recievedTime;
    // The last server time converted, at offset zero.
    static inline engine::StateField<&PerGame::dateTimeCloud> dateTimeCloud;
    // The outcome of the last sign-in; 22 is a silent sign-in that failed.
    static inline engine::StateField<&PerGame::signInSucces> signInSucces;
    // Progress of a cloud restore: 11 when it starts, 11 more for each of the garden's two lists and
    // the stock, 33 three seconds after the read.
    static inline engine::StateField<&PerGame::restoreSuccess> restoreSuccess;
    // One prize-wheel spin a watched ad has paid for and the wheel has not used yet.
    static inline engine::StateField<&PerGame::spinReward> spinReward;
    // Social status codes waiting for the social hub; 4 is a friend request from an invitation link.
    static inline engine::StateField<&PerGame::socialList> socialList;

    // A suffix every event name gets, so the events of this build are told apart.
    static constexpr std::string_view analyticsSuffix = "_Android";
    // The match game's star keys have three digits: levels 0 to 999 have one.
    static constexpr int mostStarredLevels = 1000;
    static constexpr std::string_view timeSpentEvent = "MiniGamesTimeSpentInScene";
    static constexpr std::string_view timeSpentParameter = "TimeSpent";
    // 1: the player signed in on this computer before, so the silent sign-ins run.
    static constexpr std::string_view signedInPreference = "SignedIn";

    // The walk invitations waiting and the party of the shared walk.
    static inline engine::StateField<&PerGame::walkHostsInvitors> walkHostsInvitors;
    static inline engine::StateField<&PerGame::partyMembers> partyMembers;
    static inline engine::StateField<&PerGame::hasInviteForWalk> hasInviteForWalk;
    // How often the connection work ran in this run, for the state dump.
    static inline engine::StateField<&PerGame::connectionWorkRuns> connectionWorkRuns;

    // While set (paused, and 2 s after the resume) the social results wait in socialList.
    bool listenerPauseServerCloud = false;
    bool haveInternetOnLostFocus = true;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

    void onSuccesCloudDependency();
    void onFailedCloudDependency();
    // After a successful start: the walk lists cleared, the sponsor checked, and probing while offline.
    void checkOnlineStuffB();
    // One probe; online, it ends every probing and does the connection work.
    void checkInternetUntilHaveIt();
    void doStuffOnConnectionEstablished();
    void delayedSetBoolUnpause();
    void closePartyDown();
    // The system is short of memory: the assets nothing uses go.
    void onLowMemory();

    void sendAnalyticsEvent(std::string_view logThis, std::string_view extra1, int level);
    void sendAnalyticsEventTimeScene(std::string_view sceneName, int timeSpent);
    void enableAnalytics();

    // Signed in to the game service, with the cloud up.
    bool isSignedIn() const;
    // The game service's name of the player who last signed in here.
    std::string getPlayerName() const { return userNameGet; }
    // Asks the cloud for its time and clears unixTimeGot; the answer sets unixTime and unixTimeGot
    // (CloudGetTime.cpp). A failed ask leaves both as they are.
    void getCloudUnixTime();
    // Each conversion keeps the time in dateTimeCloud; server dates are UTC dates.
    static std::string convertUnixToDate(std::int64_t unixMilliseconds);
    // "MM/dd"
    static std::string convertUnixToDateMMDD(std::int64_t unixMilliseconds);
    // 1 on 1 January.
    static int convertUnixToDayOfTheYear(std::int64_t unixMilliseconds);
    // The text form of a date-time: "1970-01-01 01:01:01 +01:00".
    static std::string dateTimeText(const DateTimeOffset& time);
    // The device clock, which the player can move.
    static std::int64_t getLocalUnixTime();
    static int hourOfTheDayLocalTime();
    static int dayOfTheYearLocalTime();
    // The remote value "Ads": above 1 switches the second ad network on.
    static inline engine::StateField<&PerGame::adsNetOneTwo> adsNetOneTwo;
    // The ad-event report of the interstitials: nothing is sent.
    void sendAnalyticsForAdsMetrics(std::string_view /*event*/, std::string_view /*kind*/,
                                    std::string_view /*placement*/, std::string_view /*what*/) {}

    // The ad consent form (CloudGetConsent.cpp).
    platform::ConsentService::Form consentForm = 0;
    bool isConsentFormAvaliable = false;
    static bool consentAllowsAds();
    static bool consentRequired();
    void startConsentCheck();
    void consentLoadOnInternetConnection();
    bool isSupposeToCheckConsent() const;
    bool showConsentForm();
    void resetConsentCheck();
    void OnConsentInfoUpdated(const std::string& error);
    void LoadForm();
    void OnLoadConsentForm(platform::ConsentService::Form form, const std::string& error);
    void repeatCheckConsent();
    void OnShowForm(const std::string& error);

    // 1 once the current sponsorship was claimed or declined (CloudGetSponsorship.cpp).
    void setSponsorshipClaimedA(int claimed);
    int getIsSponsorshipClaimedA() const;

    // ---- the daily picture (CloudGetPuzzle.cpp) ----
    struct PuzzleState {
        bool retrivedPuzzleVersion = false;
        int puzzleFinishedDownload = 0;
    };
    // A version read succeeded in this run; never cleared.
    static inline engine::StateField<&PuzzleState::retrivedPuzzleVersion> retrivedPuzzleVersion;
    // 0 idle or downloading, 1 downloaded, 2 seen by the download object.
    static inline engine::StateField<&PuzzleState::puzzleFinishedDownload> puzzleFinishedDownload;
    static constexpr std::string_view puzzleStorageObject = "Puzzle/POT.jpg";
    static constexpr std::string_view fileAddressPrefix = "file://";
    // False until a version read succeeded today.
    bool shouldCheckPuzzle() const;
    // Reads the picture's version and link from the shared content.
    void checkPuzzleVersion();
    // local_url: "file://" and a path inside the data folder.
    void downloadPuzzle(const std::string& local_url);
    static std::string pathForDocumentsFilePuzzleJpg(std::string_view filename);
    // Moves the file; false with a log line when the source is missing, the destination exists or
    // the move fails, the source then left where it was.
    static bool RenameFile(const std::string& sourceFilePath, const std::string& destFilePath);

    // ---- the sponsor's visit data (CloudGetSponsorship.cpp) ----
    // File ids of the sponsorship's pictures.
    static constexpr int sponsorshipA = 1, sponsorshipB = 2, sponsorshipAa = 3;
    static constexpr std::string_view sponsorshipNode = "sponsorshipA";
    static constexpr std::string_view sponsorshipStorageFolder = "Sponsorship/";
    // The version listener is attached.
    static inline engine::StateField<&PerGame::listenersAdedSponsorshipVersion> listenersAdedSponsorshipVersion;
    static inline engine::StateField<&PerGame::sponsorshipVersionListener> sponsorshipVersionListener;
    // Fetches while no update was stored since start-up or a regained connection, and attaches the
    // version listener once per run.
    void checkSponsorshipDelayed();
    void setSponsorshipVersionListener();
    void onSponsorshipVersionChanged(const cloud::Snapshot& version);
    // Reads the shared content and stores a new sponsorship with its two pictures.
    void checkSponsorships(bool setImageNowCall);
    void downloadSponsorshipImageFromServer(const std::string& localStorageSavePath, int sponsorship,
                                            const std::string& version, bool setImageNowCall);
    static std::string getNameSponsorshipID(int sponsorship);
    static std::string pathForDocumentsFile(std::string_view filename);
    // A version is stored (not empty, not "0") and both pictures are there and decode.
    bool sponsorshipIsPrepared() const;
    std::string getPathForImageFileSponsorshipA() const;
    std::string getPathForImageFileSponsorshipAa() const;
    bool fileExists(const std::string& fileFullPath) const;
    // The picture at `path` held for the window under "picture:" and its file name; that sprite
    // name, or empty (logged) when the file does not decode.
    static std::string sponsorshipSprite(const std::string& path);
    // 1 the pet's line, 3 the link; anything else is empty.
    static std::string sponsorshipStringsGet(int which);

    // ---- the world message (CloudGetWorldMessage.cpp) ----
    struct MessageCodes {
        static constexpr int none = 0, stored = 1, missing = 2, notNewer = 3;
    };
    // What the last check found (MessageCodes); the home's listener waits for it.
    static inline engine::StateField<&PerGame::messageStatus> messageStatus;
    // The message text received in this run, with its escapes.
    static inline engine::StateField<&PerGame::worldMessageString> worldMessageString;
    // Fetches the message node once a day while the cloud is up.
    void checkForWorldMessage();
    // Stores a fetched message node by its version and the player's language.
    static void storeWorldMessage(const cloud::Snapshot& node);
    // The preference "Language"; empty gives "USA".
    static std::string getLanguage();

    // A path's part below the data folder, "/"-separated; none for a path outside it.
    static std::optional<std::string> insideDataFolder(const std::string& path);
    // A file of the app's persistent data folder.
    static std::string pathForLocalDownloadedFilesGeneral(std::string_view name);
    // Friends by id and received gifts by entry key, as last saved.
    std::optional<platform::SaveFile::StringStringMap> friendsDict;
    static inline engine::StateField<&PerGame::giftsRetrieve> giftsRetrieve;

    // ---- gifts, pranks and messages (gifts/CloudGetGifts.cpp) ----
    static constexpr std::string_view giftsKey = "giftsRetrieve";
    static constexpr std::string_view messagesKey = "messagesRetrieve";
    // The emoji of each received message, by the same entry keys as giftsRetrieve.
    static inline engine::StateField<&PerGame::messagesRetrieve> messagesRetrieve;
    // Removes a received prank from the local gift list; the server let go of it on arrival.
    void deleteNaughtyItemServerAndLocal(const std::string& key);
    static void saveGiftsDictNow();
    // Takes a received entry off the server: 9 when done, 10 when not.
    void deleteAllGiftsTask(const std::string& key);
    // Sends a friend an item; a delivered catalogue item leaves the stock at once. `done` gets
    // whether the server took it.
    void sendGiftToFriendsTask(const std::string& giftSendID, const std::string& friendID,
                               const std::string& extraInfo, std::function<void(bool)> done = {});

    // ---- invitation links (links/CloudGetLinks.cpp) ----
    struct LinkStatus {
        static constexpr int idle = 0, cancelled = 1, failed = 2, ready = 11, referralReceived = 90;
    };
    static constexpr std::string_view dynamicLinkKey = "dynamicLinkUrl";
    // A handled request leaves this mark in place of a link.
    static constexpr std::string_view handledLink = "NO";
    // The referral link being built (LinkStatus).
    static inline engine::StateField<&PerGame::deepLinkStatus> deepLinkStatus;
    // The last short link built, of either kind.
    static inline engine::StateField<&PerGame::deepLinkUrl> deepLinkUrl;
    // The value of the last friend invite received; handledLink once it was answered.
    static inline engine::StateField<&PerGame::dynamicUrlSaved> dynamicUrlSaved;
    // The inviter of the last friend invite received.
    static inline engine::StateField<&PerGame::friendReqID> friendReqID;
    static inline engine::StateField<&PerGame::friendReqName> friendReqName;
    bool dynamicLinkListenerAdded = false;
    // Raises 5 with the link in deepLinkUrl, or 6.
    void createInviteDynLinkSendFriendInviteTask();
    void createInviteDynLink();
    void setDynamicLinkListener();
    void OnDynamicLink(const std::string& link);
    bool checkIfFriendIsAdded(const std::string& link) const;
    void resetdynamicUrlSavedString();

    // ---- referral rewards (rewards/CloudGetReferrals.cpp) ----
    struct InviteCheck {
        static constexpr int idle = 0, cancelled = 1, failed = 2, noRecord = 3, newReferrals = 11,
                             written = 9, nothingNew = 44;
    };
    // What the last referral check found (InviteCheck); the invite window polls it.
    static inline engine::StateField<&PerGame::inviteCheck> inviteCheck;
    // The referral count to write back once it is paid.
    static inline engine::StateField<&PerGame::referalsDoneServerIntPass> referalsDoneServerIntPass;
    void checkReferalInt();
    void writeClaimedRewardToServer();
    // Names the inviter of "dynamicLinkUrl" as the player's referred_by.
    void saveRefferalIdReward();
    void saveRefferId(const std::string& savedID);

    // ---- the account (account/CloudGetSignIn.cpp, CloudGetDelete.cpp) ----
    // A new player's record; only its name is written.
    struct User {
        std::string username;
        std::string email;
    };
    // This build offers one way to sign in; the save file keeps its number.
    static constexpr int iOSchoiceLogin = 0;
    static constexpr std::string_view playerNameKey = "playerName";
    static constexpr std::string_view userMadeKey = "userMade";
    static constexpr std::string_view newUserKey = "NewUser";
    static constexpr std::string_view iOSdefaultKey = "iOSdefault";
    // Another account is bound to this computer: every sign-out of the run reports 11.
    static inline engine::StateField<&PerGame::differentAccountBool> differentAccountBool;
    // A cloud record is bound to this computer.
    static inline engine::StateField<&PerGame::userDataGenerated> userDataGenerated;
    static inline engine::StateField<&PerGame::userDataGeneratedError> userDataGeneratedError;
    static inline engine::StateField<&PerGame::userNameGet> userNameGet;
    // The cloud id of the player signed in by a silent sign-in.
    static inline engine::StateField<&PerGame::yourId> yourId;
    void callToSignInGameService();
    void callToSignOutGameService();
    // Detaches the listeners on the player's friends, gifts and walks.
    void removeAllListenersOnSignOut();
    void checkIfDatabaseExistsForUserAndFinishSignIn(const std::string& userId, const std::string& name,
                                                     const std::string& email);
    void saveUserToDatabase(const std::string& userId, const std::string& name, const std::string& email);
    static void savePlayerIdAndNameToPrefs(const std::string& playerName, const std::string& userId);
    static void saveiOSdefaultSign();
    // The silent sign-in of a player who signed in before, at start-up.
    void silentSignInAtStart();
    // The silent sign-in that then uploads or restores the progress.
    void silentLoginAndSaveProgressToServerTask();
    void signInAnonymously();
    // The save's bound cloud id; "null" when none is.
    static std::string boundUserId();
    static bool isBoundId(const std::string& stored);
    static constexpr std::string_view kNoBoundId = "null";
    // The player's cloud node first; only once it is gone do the save file and the preferences go,
    // in one commit, and the game starts again from its first scene. `failed` runs when the node
    // could not be removed, and then nothing is deleted.
    void deleteAllSavedData(std::function<void()> failed);

    // ---- the progress in the cloud (progress/CloudGetProgress.cpp, CloudGetRestore.cpp) ----
    using IntArray = std::vector<std::int32_t>;
    // The bound cloud user id, in the save file.
    static constexpr std::string_view userIdKey = "userId";
    static constexpr std::string_view friendsDictKey = "friendSocialIdDict";
    // Set when the player sends a gift or a message item: the next throttle check lets an upload through.
    static inline engine::StateField<&PerGame::saveNow> saveNow;
    // 1 once the snack mark's write has finished.
    static inline engine::StateField<&PerGame::givenSnack> givenSnack;
    // True when a breed gained more than 10 XP or the coins changed since the last upload, or one is forced.
    bool checkShouldSaveToServer();
    void saveProgressToCloud(const std::string& userId);
    void saveDoggoXpProgress(const std::string& userId);
    static void saveDoggoXpProgressP01(const std::string& userId, int value, platform::Cloud::Done done);
    static void saveDoggoXpProgressP02(const std::string& userId, int value, platform::Cloud::Done done);
    static void saveLastSavedProgressServer1();
    static void saveLastSavedProgressServer2();
    // Uploads the progress when an upload is due.
    void saveProgressOnPause();
    void writeSnackGiven();
    void saveSnackToDatabase(const std::string& userId);
    void postScoreHighScore();
    void showLEaderboards();

    void restoreProgressFromServer(const std::string& userId);
    static void delayedSendSuccessRestore();
    // "progress01" or "progress02": the breed's XP, never lowered.
    static void saveIntProgressToLocal(int value, std::string_view key);
    // Each value under key; "coins" only rises, "maxLevelMatchy" also stars every level below it.
    static void saveIntArrayToLocal(const IntArray& values, std::string_view key);
    // Value i under keyOf(i).
    static void saveIntArrayToLocalExtraDescriptor(const IntArray& values,
                                                   const std::function<std::string(int)>& keyOf);
    static void savefloatToLocal(float value, std::string_view key);
    static void SaveLevelStarsCount(int level, int stars);
    // "Level.{0:000}.StarsCount": at least three digits.
    static std::string GetLevelKey(int number);

    // Raw JSON of database values (progress/CloudGetRawJson.cpp); nullopt when the text does not parse whole.
    static std::string removeQoutationMarks(std::string_view text);
    static std::optional<std::int32_t> convertJsonToIntWithoutBrackets(std::string_view text);
    // An integer or a list of them, as the single-value and plain-list members are read.
    static std::optional<IntArray> intPieces(std::string_view text);
    static std::optional<IntArray> convertJsonToIntArray(std::string_view text);
    static std::optional<IntArray> convertJsonToIntArrayAchivements(std::string_view text);
    static std::optional<float> convertJsonToFloat(std::string_view text);

    // The local friend map (friends/CloudGetFriends.cpp): a known id keeps its name.
    void saveFriendID(const std::string& id, const std::string& name);
    void saveFriendsDictNOW();
    void deleteLocalFriendID(const std::string& id);

    // ---- friends on the server (friends/CloudGetFriendListeners.cpp, CloudGetFriendCalls.cpp) ----
    // The last friend removed, by either side.
    static inline engine::StateField<&PerGame::deleteFriendId> deleteFriendId;
    bool listenersAded = false;
    // Attaches the listeners on the player's friends, gifts and walks; once attached, only yourId changes.
    void onDatabaseChangeListenerGiftsFriends(const std::string& userId);
    void handleOnNewFriendsChild(const cloud::Snapshot& friendNode);
    void handleOnRemovedFriendsChild(const cloud::Snapshot& friendNode);
    // Keeps a received entry in the local maps and takes it off the server.
    void handleOnNewGiftChild(const cloud::Snapshot& gift);
    void onNewFriendAdd(const std::string& friendName, const std::string& friendID);
    // The player accepted a friend request; the friend itself arrives through the listener.
    void saveFriendToDatabaseTask(const std::string& inviterID, const std::string& inviterName);
    void deleteFriend(const std::string& friendID);
    // The player's name for friends: the game service's, the stored one, or a numbered "friend".
    std::string returnUserName();
    // "friend" and the next number of the preference "playerint".
    static std::string numberedFriendName();

    // ---- walks with a friend (walks/CloudGetWalks.cpp) ----
    // A friend's answer to the player's invitation, under {yourId}/walk/{yourId}.
    void handleOnNewWalkChildParty(const cloud::Snapshot& member);
    // An invitation from a friend, under {yourId}/walk.
    void handleOnNewWalkChildHost(const cloud::Snapshot& host);
    // Raises 11 or 6; `done` gets whether the server took it.
    void walkInviteSend(const std::string& friendID, std::function<void(bool)> done = {});
    // accept 1 joins the inviter's party (18), 2 declines; a failure raises 6.
    void walkInviteAccept(const std::string& inviterID, int accept, std::function<void(bool)> done = {});
    // Removes the player's walk node, then raises `returnCallback`, whether or not it went.
    void deleteWalkNode(int returnCallback);

    // ---- the social queue (friends/CloudGetSocialQueue.cpp) ----
    // The outcomes the social hub shows.
    struct SocialCodes {
        static constexpr int newFriend = 1, accepted = 2, acceptFailed = 3, friendRequest = 4, inviteReady = 5,
                             inviteFailed = 6, walkSent = 11, walkAcceptedByFriend = 12, walkDeclined = 14,
                             walkInvite = 15, walkReadyPlayer = 16, walkReadyFriend = 17,
                             walkAcceptedByPlayer = 18, friendRemoved = 19;
        static constexpr int walkYes = 1, walkNo = 2;
    };
    // Adds the code unless it waits already.
    static void addToSocialList(int code, const std::string& info = {});
    static void removeFromSocialList(int code, const std::string& info = {});
    static void deleteListSocial();
    // A checked restore, written in one save batch.
    void applyRestore(const ProgressRestore& restore);

private:
    // A social hub to deliver to now, when `deliverable`; otherwise the code waits in socialList.
    static void raiseSocial(int code, bool deliverable, const std::string& info = {});
    // The hub exists, the player is signed in and the game is not paused.
    bool listenerMayDeliver() const;
    std::vector<platform::Cloud::ListenerId> userListeners;

    // True, after signing out with 11, when another account than `userId` is bound here.
    bool refuseAnotherAccount(const std::string& userId);
    // Where both silent sign-ins end: the bound account uploads (the start-up's when the throttle
    // lets it) or restores; a computer bound to no account restores.
    void continueSilentSignIn(const std::string& userId, bool throttled);
    void onProgressRead(const platform::CloudResult& result, const cloud::Snapshot& node);
};

} // namespace paw
