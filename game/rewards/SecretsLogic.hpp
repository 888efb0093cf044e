#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string_view>

namespace paw::engine {
class Animator;
class GameObject;
} // namespace paw::engine

namespace paw {

// The banner that announces a newly found secret with the new count of unlocked secrets.
class SecretsLogic : public engine::Component {
public:
    static constexpr float bannerSeconds = 6;

    // Set in the scene.
    engine::Ref<engine::GameObject> TextSecrets;
    engine::Ref<engine::Animator> animatorSecrets;

    // Unlocks a secret (its number as decimal text) the first time it is found, with the banner.
    void secretsOnCall(std::string_view secretNumber);
    // The banner for a bought secret, with the count its unlock is about to store.
    void showSecretUnlockedOnlyAnim();
    void setUnactiveObjects();

private:
    void showBanner(int count);
};

} // namespace paw
