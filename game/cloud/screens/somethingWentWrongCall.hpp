#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/GameObject.hpp"
#include "engine/objects/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <string_view>

namespace paw {

// The sign-in's waiting window, which then tells the outcome. Its animator, when it has one, gets
// "wrong", "ok" and "out".
class somethingWentWrongCall : public engine::Component {
public:
    static constexpr std::string_view triggerWrong = "wrong";
    static constexpr std::string_view triggerOk = "ok";
    static constexpr std::string_view triggerOut = "out";

    // Set in the scene.
    engine::Ref<engine::Text> transText;
    bool safetyShowClose = false;
    engine::Ref<engine::GameObject> safetyClose;
    bool hasBeenPaused = false;

    // Each showing starts a new attempt: the last outcome is forgotten.
    void onEnable() override;
    // A way out when the outcome never arrives: once the game was paused, the close shows.
    void onApplicationPause(bool paused) override;

    void setLoadingAgainReset();
    void callSomethingWrong();
    void signInWithTheRightAccount();
    void signInSuccess();
    void setPleaseWaitLoadingAgain();
    void trigger(std::string_view name);

    // Two lines in the language of the preference "Language" (empty is "USA", unknown English).
    static std::string failureText(std::string_view language);
    // The warning that names the account bound to this computer.
    static std::string rightAccountText(std::string_view language);

private:
    void showResult(std::string text, int minFontSize);
};

} // namespace paw
