#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
}

namespace paw {

class ProgressBar;

// The XP heart the pet's replies show: one tap gives its XP, then it goes.
class loveYouClickLogic : public engine::Component {
public:
    // XP of one tap: a declaration of love, the pet's own name.
    static constexpr int loveGive = 1, nameGive = 2;

    // Set in the scene.
    engine::Ref<ProgressBar> giveXpScript;
    engine::Ref<engine::Animator> heartAnimator;
    int setGive = loveGive;

    void requiredReferences(engine::RequiredReferences& needs) const override {
        needs.need("heartAnimator", heartAnimator);
        needs.need("giveXpScript", giveXpScript);
    }
    void onEnable() override { tapped_ = false; }
    void setNikaLove(int nikaLove) { setGive = nikaLove; }
    void onCLickHeart();

private:
    bool tapped_ = false;
};

} // namespace paw
