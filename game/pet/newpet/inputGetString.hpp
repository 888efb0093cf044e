#pragma once

#include "engine/objects/Component.hpp"
#include "engine/objects/Ref.hpp"

#include <string>
#include <string_view>

namespace paw::engine {
class Text;
struct ScreenKeyboard;
} // namespace paw::engine

namespace paw {

// A name box without a length guard: the player's name in the arena, or a home box that mirrors
// what is typed.
class inputGetString : public engine::Component {
public:
    enum selectCurrentScene { multiplayerScene = 1, mainActivity = 2 };
    static constexpr std::string_view arenaCaption = "Player";
    static constexpr int arenaDigits = 3;

    int selectCurrentSceneGet = mainActivity;
    engine::Ref<engine::Text> setTextTuk;
    engine::Ref<engine::Text> getText;
    engine::ScreenKeyboard* keyboard = nullptr;
    engine::Ref<engine::Text> btnText;
    bool isQuibboGame = false;

    void start() override;
    void update() override;

    void openKeyboardOnClick();
    void onValueChangedInputGetText();
    void onClickOk();
    void callanimationWritey();
    void changeSceneDelayed();

private:
    std::string typed() const;
};

} // namespace paw
