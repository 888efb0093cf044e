#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The once-in-a-lifetime window that asks the player to like the makers' social page; the app going
// to the background after the visit button pays the like's coins.
class facebookLikeReward : public engine::Component {
public:
    static constexpr float harpAfter = 0.5f, soundVolume = 0.5f;
    static constexpr int likeRewardID = 10;

    bool hasClickedVisitFacebook = false;
    engine::Ref<engine::Animator> animy;
    engine::Ref<engine::Text> textTitle, text1, text2, text3;

    void onEnable() override;
    void start() override;
    void onApplicationPause(bool paused) override;

    void onClickGoToFacebookAndLike();
    void onClickCancel();

private:
    void out();
};

} // namespace paw
