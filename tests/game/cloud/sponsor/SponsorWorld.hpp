#pragma once

#include "tests/game/minigames/PictureStore.hpp"
#include "tests/support/SponsorshipFiles.hpp"

#include "game/core/flow/GameManager.hpp"
#include "platform/cloud/HeadlessCloud.hpp"

#include <string>

namespace paw::test {

// The sponsorship node as the operators publish it, with the given version and text sizes.
inline std::string sponsorshipNode(const std::string& version, const std::string& minSize = "\"12\"",
                                   const std::string& maxSize = "40") {
    return R"("sponsorshipA":{"version":)" + version +
           R"(,"dogtext":"A parcel from Acorn Toys!","text":"<b>x</b> for you","url":"https://acorn.example/toys",)"
           R"("textMinSize":)" +
           minSize + R"(,"textMaxSize":)" + maxSize + "}";
}

// Both sponsor pictures in the cloud's storage, as the operators put them.
inline void publishSponsorPictures(TestGame& game) {
    for (const char* name : {"sponsorshipA.png", "sponsorshipAa.jpg"}) {
        const std::string file = (game.dataDir() / (std::string("upload-") + name)).string();
        writePicture(file, 60, 30);
        admin(game, {"put-object", std::string("Sponsorship/") + name, file});
    }
}

// The first scene with the cloud up on the given shared content.
struct CloudUp {
    TestGame game;
    explicit CloudUp(const std::string& world) {
        publishWorld(game, world);
        game.loadScene(sceneNames::SplashyFirstAsyncB);
        game.cloud().answerStartup(platform::Cloud::Status::Available);
        game.frame();
    }
    CloudGet& hub() { return *CloudGet::instance; }
    platform::SaveFile& save() { return game.saveFile(); }
};

} // namespace paw::test
