#pragma once

#include "tests/game/minigames/PictureStore.hpp"
#include "tests/support/SponsorshipFiles.hpp"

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

} // namespace paw::test
