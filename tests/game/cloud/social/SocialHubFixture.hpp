/*
 * Brings the game to the home with a working social hub and gives tests short ways to set its
 * inputs and read its results. Friends, sign-in state and the code queue go in; list rows, usage
 * events, window visibility and the meter come out. The queue is static in CloudGet, so it is
 * emptied both before and after a test to keep one test's codes out of the next.
 */
#pragma once

#include "tests/game/pet/rooms/RoomsFixture.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/cloud/CloudGet.hpp"
#include "game/cloud/SocialAspectLogic.hpp"
#include "game/cloud/gifts/emojiKeyboardSocial.hpp"
#include "game/core/flow/GameManager.hpp"
#include "game/texts/LanguageClassExtra.hpp"
#include "platform/cloud/GameService.hpp"
#include "platform/cloud/HeadlessCloud.hpp"
#include "platform/save/PreferenceStore.hpp"

#include <string>
#include <vector>

namespace paw::test {

// A returning player past the tutorial in the home, its social hub with its windows, an empty queue.
struct SocialHubFixture : RoomsFixture {
    using Codes = CloudGet::SocialCodes;

    void SetUp() override {
        RoomsFixture::SetUp();
        harvested();
        game.preferences().setInt(keys::tutDoneN, 1);
        CloudGet::deleteListSocial();
    }
    void TearDown() override {
        // The friends belong to the instance, which may be gone by now; the queue is static and
        // can be emptied without one.
        if (CloudGet::instance) CloudGet::instance->friendsDict.reset();
        CloudGet::deleteListSocial();
        RoomsFixture::TearDown();
    }

    SocialAspectLogic& social() { return *hub().socialAspectLogicS; }
    // The keyboard or reader last opened on the hub.
    emojiKeyboardSocial* emojiWindow() {
        // Later children overwrite earlier ones, and those already marked destroyed are passed
        // over. Null when none is open.
        emojiKeyboardSocial* last = nullptr;
        for (engine::Transform* child : social().transform().children())
            if (auto* found = child->gameObject().getComponent<emojiKeyboardSocial>();
                found && !child->gameObject().isDestroyed())
                last = found;
        return last;
    }
    const std::vector<int>& queue() { return CloudGet::socialList; }
    // Replaces the whole map: 2 gives f101 as "Pal 1" and f102 as "Pal 2", and 0 gives an empty
    // map, not an absent one.
    void setFriends(int count) {
        platform::SaveFile::StringStringMap map;
        for (int n = 1; n <= count; ++n)
            map.insert_or_assign("f" + std::to_string(100 + n), "Pal " + std::to_string(n));
        CloudGet::instance->friendsDict = map;
    }
    // Does nothing if the state already matches, so loops can call it freely. Signing out ends the
    // game service session; signing in also opens the cloud account and saves its user id. A
    // failed ASSERT in here leaves this helper only, and the calling test runs on.
    void signedIn(bool on) {
        if (on == game.cloud().gameService().isAuthenticated()) return;
        if (!on) {
            game.cloud().gameService().signOut();
            return;
        }
        ASSERT_TRUE(game.signInGameService());
        // The cloud account too, which an invitation needs.
        bool done = false;
        game.cloud().signInWithAuthCode(game.cloud().gameService().serverAuthCode(),
                                        [&](platform::CloudResult) { done = true; });
        runUntil([&] { return done; }, 5);
        game.saveFile().saveString(CloudGet::userIdKey, game.cloud().currentUserId().value_or(""));
    }
    size_t rows() { return social().FriendFabParentSetTo->childCount(); }
    size_t usage(int code) {
        return game.analytics().count("SocialAspectUsage_" + std::to_string(code) +
                                      std::string(CloudGet::analyticsSuffix));
    }
    // An unset reference counts as not shown, so a window can be asked about before it exists.
    bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    const CloudSocialTextsExtra& texts() { return *ReturnInfo::Instance()->languageClassExtra; }
    std::string language() { return ReturnInfo::Instance()->returnLanguage(); }
    // The meter's parts are found by position: child 0 is the fill, child 1 the marker.
    float markerY() {
        return social().FriendsMeter->child(1).getComponent<engine::RectTransform>()->anchoredPosition().y;
    }
    float meterFill() { return social().FriendsMeter->child(0).getComponent<engine::Image>()->fillAmount(); }
};

} // namespace paw::test
