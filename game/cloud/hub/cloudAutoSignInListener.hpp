#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class GameObject;
}

namespace paw {

// Warns once a player who has played a while (a flower harvested) that the progress is not kept
// in the cloud: nobody signed in on this computer, or the silent sign-in failed.
class cloudAutoSignInListener : public engine::Component {
public:
    static constexpr int silentSignInFailed = 22;

    engine::Ref<engine::GameObject> warningNotSignedIn; // set in the scene
    int signedIn = 0;
    bool onceDo = false;

    void start() override;
    void lateUpdate() override;
};

} // namespace paw
