#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Animator;
class Text;
} // namespace paw::engine

namespace paw {

// The caption of a generic button, chosen by the flags set in its scene.
class translateButtonLogic : public engine::Component {
public:
    // What setTextButton holds while no caption was chosen.
    static constexpr std::string_view noCaption = "Ya";

    engine::Ref<engine::Text> buttonText;         // set in the scene
    engine::Ref<engine::Animator> buttonAnimator; // set in the scene
    bool comeInOnAwake = false;

    // Caption flags, set in the scene; when several are set, the last in this order wins.
    bool Play_Text = false;
    bool Download_Text = false;
    bool Ok_Text = false;
    bool Confirm_Text = false;
    bool Yes_Text = false;
    bool No_Text = false;
    bool Buy_Text = false;
    bool SkipTut_Text = false;
    bool watchAd_text = false;
    bool Restart_Text = false;
    bool backToLevelSelect_text = false;
    bool SkipOnly_text = false;
    bool startNextLevel_text = false;
    bool walkRewardCoins_text = false;
    bool walkRewardLife_text = false;
    bool BackToHouse_Text = false;
    bool unlockNow_text = false;
    bool claim_text = false;

    std::string language;
    std::string setTextButton{noCaption};

    void onEnable() override;
    void start() override;

    // 1 play, 2 download, 3 OK, 4 confirm, 5 yes, 6 no, 7 buy, 8 coming soon; any other number
    // leaves the caption.
    void setTextOfButtonOnCall(int setText);
};

} // namespace paw
