#pragma once

#include "tests/game/cloud/progress/ProgressFixture.hpp"

#include "cloud/SqliteStore.hpp"
#include "game/cloud/SocialAspectLogic.hpp"

#include <string>
#include <vector>

namespace paw::test {

// A signed-in player bound to its account, no social hub in the scene and an empty queue; the
// server's friend functions are played by writing the store directly.
struct FriendsFixture : ProgressFixture {
    void SetUp() override {
        ProgressFixture::SetUp();
        save().saveString(CloudGet::userIdKey, uid);
        CloudGet::deleteListSocial();
    }
    // As the server's functions write: past the access rules.
    void serverWrites(const std::string& below, const cloud::Tree& value) { serverWritesAt(uid + "/" + below, value); }
    void serverWritesAt(const std::string& path, const cloud::Tree& value) {
        auto store = cloud::SqliteStore::open(game.dataDir() / "cloud-store");
        ASSERT_TRUE(store);
        store->write(cloud::Database::Main, *cloud::NodePath::parse(path), value);
    }
    void befriendOnServer(const std::string& id, const std::string& name) { serverWrites("friends/" + id, name); }
    void attachListeners() {
        hub().onDatabaseChangeListenerGiftsFriends(uid);
        settle();
    }
    // Kept over the splash's scene changes.
    SocialAspectLogic& addSocialHub() {
        engine::GameObject& object = world().createObject(std::string(SocialAspectLogic::objectName));
        world().dontDestroyOnLoad(object);
        return object.addComponent<SocialAspectLogic>();
    }
    const std::vector<int>& queue() { return CloudGet::socialList; }
    platform::SaveFile::StringStringMap savedFriends() { return save().loadStringStringMap(CloudGet::friendsDictKey); }
};

} // namespace paw::test
