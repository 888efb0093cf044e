#pragma once

#include "tests/game/cloud/social/SocialHubFixture.hpp"

#include "cloud/SocialFunctions.hpp"
#include "cloud/SqliteStore.hpp"
#include "engine/objects/Transform.hpp"
#include "game/cloud/rewards/ReferralKeys.hpp"
#include "game/cloud/rewards/inviteLogicCloud.hpp"

#include <string>

namespace paw::test {

// A player past the tutorial in the home, signed in to a new cloud account; the server's own
// writes and records are played on the store directly.
struct ReferralFixture : SocialHubFixture {
    std::string uid;

    void SetUp() override {
        SocialHubFixture::SetUp();
        signedIn(true);
        uid = game.saveFile().loadString(CloudGet::userIdKey);
        ASSERT_FALSE(uid.empty());
    }
    std::unique_ptr<cloud::SqliteStore> store() {
        auto opened = cloud::SqliteStore::open(game.dataDir() / "cloud-store");
        EXPECT_TRUE(opened);
        return opened;
    }
    void serverWrites(const std::string& path, const cloud::Tree& value) {
        store()->write(cloud::Database::Main, *cloud::NodePath::parse(path), value);
    }
    cloud::Tree serverHas(const std::string& path) {
        return store()->read(cloud::Database::Main, *cloud::NodePath::parse(path));
    }
    // Another player with an account on the server.
    void accountOf(const std::string& id) {
        store()->insertRecord(cloud::SocialFunctions::kAccountsBorn, id,
                              std::to_string(game.clock().utcMilliseconds()));
    }
    engine::GameObject& windowNamed(const std::string& name) {
        return social().FriendsWindow_NOFF->transform().parent()->find(name)->gameObject();
    }
    inviteLogicCloud& invite() { return *windowNamed("inviteWindow_NOFF").getComponent<inviteLogicCloud>(); }
    bool noticeShown(const engine::Ref<engine::GameObject>& notice) { return notice && notice->activeSelf(); }
    void hideNotices() {
        for (auto* n : {&invite().newInvite, &invite().nothingNew, &invite().somethingWrong})
            (*n)->setActive(false);
    }
    int coins() { return game.saveFile().loadInt(keys::coins); }
    int saved(std::string_view key) { return game.saveFile().loadInt(key); }
    // Lets the cloud's answers arrive and the window handle them.
    void settle() { game.advance(1); }
};

} // namespace paw::test
